#include "CliWords.h"

#include <Console.h>
#include <TextConversion.h>

#include <cstdint>
#include <initializer_list>

namespace
{
std::u16string Lines(std::initializer_list<const char16_t*> lines)
{
    std::u16string text;
    for (const char16_t* line : lines)
        text += std::u16string(line) + platform::kNewLine;
    return text;
}
}

std::u16string Usage()
{
    return Lines({
        u"usage: jobsift-cli [--save-active] [--salvage [--past-end]] [--test]",
        u"                   [--list | --json | --brief] [--report] [--out DIR] FILE...",
        u"       jobsift-cli [--json] [--report] [--out DIR] --compare OLD NEW",
        u"       jobsift-cli [--save-active] [--with-missing] [--list | --json] [--report]",
        u"                   [--out DIR] --restore-from OLDER... FILE",
        u"       jobsift-cli --save-active --from-offset N FILE",
        u"       jobsift-cli --help | --version",
        u"A FILE may be a folder: every .pgs file in it and below it is checked.",
        u"  --save-active  also write each good program as NAME.pga in the current folder",
        u"                 (of several files, each file's into a folder NAME__ beside its cleaned file)",
        u"  --salvage      take back every intact program, also behind damage",
        u"  --past-end     with --salvage: also intact programs behind the end mark",
        u"  --test         check only; write no file but the --report",
        u"  --list         list every examined record: offset, size, state, verdict, checksums",
        u"  --json         one JSON object per file (JSON Lines) instead of the text",
        u"  --brief        one line per file: OK, INCOMPLETE, DAMAGED or FAILED, the file, why",
        u"  --report       write NAME__.html beside each file: the check, with a map of the memory",
        u"  --out DIR      put every output under DIR (made if missing), none beside the files",
        u"  --compare      what became of each program between two backups: changed, added,",
        u"                 removed, damaged; --report writes NEW__compared.html beside NEW",
        u"  --restore-from PATH  an older backup (a folder: every .pgs file below it), as often",
        u"                 as wanted; FILE's salvage is written with each damaged program taken",
        u"                 from the newest older backup that holds it intact, the same version",
        u"                 first; programs only older backups hold are listed, not taken",
        u"  --with-missing with --restore-from: take the programs only older backups hold too",
        u"  --from-offset N  with --save-active: write the intact program that starts at",
        u"                 offset N (as --list shows it) as NAME@N.pga, wherever it lies",
        u"Exit status: 0 no damage, 1 damage found (or intact programs left out; comparing,",
        u"any change; restoring, something may still be lost), 2 a file could not be checked",
        u"or an output not written, 7 wrong words, 130 stopped.",
    });
}

namespace
{
std::u16string Kind(const NamedFiles& files, const char16_t* kind, bool named)
{
    std::u16string text = platform::Decimal(files.count) + kind;
    if (!named || files.count == 0)
        return text;
    if (files.count > NamedFiles::kMostNamed)
        return text + u" (--brief lists them)";
    return text + u" (" + Reasons(files.names) + u")";
}
}

std::u16string Summary(unsigned clean, const NamedFiles& damaged, const NamedFiles& failed, bool named)
{
    return platform::Decimal(clean + damaged.count + failed.count) + u" files checked: " + platform::Decimal(clean) +
           u" without damage, " + Kind(damaged, u" with damage", named) + u", " + Kind(failed, u" failed", named);
}

std::u16string BriefLine(BriefVerdict verdict, const std::u16string& shownPath, const std::u16string& reason)
{
    constexpr const char16_t* kWords[] = {u"OK", u"INCOMPLETE", u"DAMAGED", u"FAILED"};
    return kWords[static_cast<int>(verdict)] + (u" " + shownPath) + (reason.empty() ? u"" : u": " + reason) +
           platform::kNewLine;
}

std::u16string Counted(std::uint64_t count, const char16_t* what)
{
    return platform::Decimal(count) + u" " + what;
}

std::u16string Reasons(const std::vector<std::u16string>& reasons)
{
    std::u16string text;
    for (const std::u16string& reason : reasons)
        text += (text.empty() ? u"" : u", ") + reason;
    return text;
}

std::u16string ReplacesSource(const std::u16string& output, const std::u16string& source)
{
    return u"its output " + output + u" would replace the source " + source;
}

std::u16string SharedOutput(const std::u16string& output, const std::u16string& otherSource)
{
    return u"its output " + output + u" is an output of " + otherSource + u" too";
}

std::u16string NotChecked(const std::u16string& shownPath, const std::u16string& why)
{
    return shownPath + u": not checked: " + why;
}
