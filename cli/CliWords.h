#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The command's usage, as --help prints it and a wrong word recalls it.
std::u16string Usage();

// The files of one kind that the last line names: at most ten, or none when --brief lists them.
struct NamedFiles
{
    static constexpr unsigned kMostNamed = 10;
    unsigned count = 0;
    std::vector<std::u16string> names; // as shown
};

// The last line of a command that checked more than one file; `named` false leaves the names out.
std::u16string Summary(unsigned clean, const NamedFiles& damaged, const NamedFiles& failed, bool named);

// The verdict of one file in a --brief line.
enum class BriefVerdict
{
    Ok,
    Incomplete, // no damage, but the cleaned file leaves out intact programs
    Damaged,
    Failed,
};
// "DAMAGED line3.pgs: 2 bad, 3 intact behind damage"
std::u16string BriefLine(BriefVerdict verdict, const std::u16string& shownPath, const std::u16string& reason);

// "3 bad"; and the reasons of a --brief line, or the names of the last line, joined into one.
std::u16string Counted(std::uint64_t count, const char16_t* what);
std::u16string Reasons(const std::vector<std::u16string>& reasons);

// An output of one file would replace a source or another output of the same command.
std::u16string ReplacesSource(const std::u16string& output, const std::u16string& source);
std::u16string SharedOutput(const std::u16string& output, const std::u16string& otherSource);
std::u16string NotChecked(const std::u16string& shownPath, const std::u16string& why);
