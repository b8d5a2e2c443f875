#!/bin/sh
# ./test.sh builds everything and runs every test, as CI does: the native tests, the Windows tests
# under Wine, the 32-bit builds, the sanitizer and fuzz runs, and the packages, made twice.
# ./test.sh quick builds and runs the native and the Windows tests only, for the daily loop.
set -eu
cd "$(dirname "$0")"
case ${1:-all} in
quick) quick=yes ;;
all) quick=no ;;
*) echo "usage: ./test.sh [quick]" >&2; exit 7 ;;
esac
started=$(date +%s)
# Says how long each stage took, for whoever has to keep the whole run short.
stage() {
    now=$(date +%s)
    echo "test.sh: $1 done after $((now - started)) s"
}
# Builds a preset and runs its tests.
build_and_test() { # PRESET
    cmake --preset "$1" >/dev/null
    nice -n 10 cmake --build --preset "$1"
    ctest --preset "$1"
    stage "$1"
}
# Shows the log of the N-th making of the packages and stops when it failed.
packages_made() { # N STATUS
    [ "$2" = 0 ] && return 0
    cat "build/release-$1.log"
    echo "test.sh: making the packages failed" >&2
    exit 1
}
scripts/setup.sh
stage "set-up"

# The packages are made twice, each from scratch in folders of its own, and must be the same bytes.
# The first making compiles at the lowest priority from the start, on what the other stages leave
# over; the second, at the end, finds every compiled file in the first one's cache and links and
# packs anew.
if [ "$quick" = no ]; then
    mkdir -p build
    rm -rf build/dist-1 build/dist-2 build/release-cache
    JOBSIFT_RELEASE_CACHE=build/release-cache nice -n 19 \
        scripts/release.sh build/dist-1 build/release-1 >build/release-1.log 2>&1 &
    first_release=$!
fi

cmake --preset native >/dev/null
cmake --build --preset native
ctest --preset native
stage "native"

cmake --preset windows >/dev/null
cmake --build --preset windows
stage "windows build"

# The Windows tests spend most of their time waiting on windows under Wine, so they run while the
# other builds compile, which yield the processors to them.
ctest --preset windows >build/windows/ctest.log 2>&1 &
windows_tests=$!

if [ "$quick" = no ]; then
    # The 32-bit builds. Wine here cannot start 32-bit programs, so the Windows one checks its
    # programs' imports; the Linux one runs the core and command line tests under qemu-i386.
    # Then the core tests under AddressSanitizer with UndefinedBehaviorSanitizer, and under
    # ThreadSanitizer.
    for preset in windows32 native32 asan tsan; do
        build_and_test "$preset"
    done
fi

if ! wait "$windows_tests"; then
    cat build/windows/ctest.log
    echo "test.sh: the Windows tests failed" >&2
    exit 1
fi
grep -E 'tests passed|Test +#' build/windows/ctest.log
stage "windows tests"
[ "$quick" = no ] || exit 0

# A short fuzz run of a whole check from the seed corpus, which takes its processor from the first
# making of the packages; then the second making of the packages.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
fuzz/run.sh 60
stage "fuzz"
status=0
wait "$first_release" || status=$?
packages_made 1 "$status"
JOBSIFT_RELEASE_CACHE=build/release-cache scripts/release.sh build/dist-2 build/release-2 \
    >build/release-2.log 2>&1 || status=$?
packages_made 2 "$status"
diff -r build/dist-1 build/dist-2
tests/check-packages.sh build/dist-1
stage "packages"
