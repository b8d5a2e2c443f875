# Warnings for our own targets only; third-party code keeps its own settings.
function(jobsift_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion)
    # GCC 12 warns of overlapping copies inside std::basic_string's own operator+ once it is
    # inlined at -O3 for 32-bit targets: a known false warning about the library, not about our code.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
endfunction()
