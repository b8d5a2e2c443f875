#include "CliWords.h"

#include <Console.h>
#include <TextConversion.h>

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
        u"                   [--list | --json] [--report] FILE...",
        u"       jobsift-cli [--json] [--report] --compare OLD NEW",
        u"       jobsift-cli [--save-active] [--with-missing] [--list | --json] [--report]",
        u"                   --restore-from OLDER... FILE",
        u"       jobsift-cli --save-active --from-offset N FILE",
        u"       jobsift-cli --help | --version",
        u"A FILE may be a folder: every .pgs file in it and below it is checked.",
        u"  --save-active  also write each good program as NAME.pga in the current folder",
        u"  --salvage      take back every intact program, also behind damage",
        u"  --past-end     with --salvage: also intact programs behind the end mark",
        u"  --test         check only; write no file but the --report",
        u"  --list         list every examined record: offset, size, state, verdict, checksums",
        u"  --json         one JSON object per file (JSON Lines) instead of the text",
        u"  --report       write NAME__.html beside each file: the check, with a map of the memory",
        u"  --compare      what became of each program between two backups: changed, added,",
        u"                 removed, damaged; --report writes NEW__compared.html beside NEW",
        u"  --restore-from PATH  an older backup (a folder: every .pgs file below it), as often",
        u"                 as wanted; FILE's salvage is written with each damaged program taken",
        u"                 from the newest older backup that holds it intact, the same version",
        u"                 first; programs only older backups hold are listed, not taken",
        u"  --with-missing with --restore-from: take the programs only older backups hold too",
        u"  --from-offset N  with --save-active: write the intact program that starts at",
        u"                 offset N (as --list shows it) as NAME@N.pga, wherever it lies",
        u"Exit status: 0 no damage, 1 damage found (or, comparing, any change; restoring,",
        u"something may still be lost), 2 a check failed, 7 wrong words, 130 interrupted.",
    });
}

std::u16string Summary(unsigned clean, unsigned damaged, unsigned failed)
{
    return platform::Decimal(clean + damaged + failed) + u" files checked: " + platform::Decimal(clean) +
           u" without damage, " + platform::Decimal(damaged) + u" with damage, " + platform::Decimal(failed) + u" failed";
}


std::u16string RestoredDoNotFit()
{
    return u"The restored programs do not fit in the memory.";
}
