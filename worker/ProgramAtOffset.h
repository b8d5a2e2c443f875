#pragma once

#include <cstdint>
#include <string>

// Writes the intact program that starts at `offset` of a stored-program file as an active
// program file "NAME@OFFSET.pga" in the current folder, wherever a walk would put it (behind the
// end mark too): so an older copy of a program can be taken back.
enum class ProgramAtOffset
{
    Saved,
    SourceNotRead, // the file could not be opened or read
    NoProgram,     // no intact program starts at the offset
    NotSaved,      // the active program file could not be written
};

ProgramAtOffset SaveProgramAt(const std::u16string& path, std::uint64_t offset, const std::u16string& folder,
                              std::u16string& savedAs);
