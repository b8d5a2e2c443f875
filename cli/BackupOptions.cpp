#include "BackupOptions.h"

#include <limits>
#include <optional>

namespace
{
// The value of `option` written as "option=VALUE" or as the next argument; none when the word
// is not the option.
std::optional<std::u16string> ValueOf(const std::u16string& option, const std::vector<std::u16string>& arguments,
                                      std::size_t& i, std::u16string& problem)
{
    const std::u16string& word = arguments[i];
    if (word.starts_with(option + u"="))
        return word.substr(option.size() + 1);
    if (word != option)
        return std::nullopt;
    if (i + 1 < arguments.size())
        return arguments[++i];
    if (problem.empty())
        problem = option + u" needs a value";
    return std::u16string();
}

std::optional<std::uint64_t> Offset(const std::u16string& text)
{
    if (text.empty() || text.size() > 19 || text.find_first_not_of(u"0123456789") != std::u16string::npos)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char16_t digit : text)
        value = value * 10 + static_cast<std::uint64_t>(digit - u'0');
    return value;
}
}

bool SetBackupOption(CommandLine& line, const std::vector<std::u16string>& arguments, std::size_t& i)
{
    if (arguments[i] == u"--compare" || arguments[i] == u"--with-missing")
    {
        (arguments[i] == u"--compare" ? line.compare : line.withMissing) = true;
        return true;
    }
    if (const std::optional<std::u16string> path = ValueOf(u"--restore-from", arguments, i, line.problem))
    {
        line.restoreFrom.push_back(*path);
        return true;
    }
    const std::optional<std::u16string> offset = ValueOf(u"--from-offset", arguments, i, line.problem);
    if (!offset)
        return false;
    line.fromOffset = Offset(*offset);
    if (!line.fromOffset && line.problem.empty())
        line.problem = u"--from-offset takes an offset in decimal, as --list shows it";
    return true;
}

std::u16string BackupConflict(const CommandLine& line)
{
    const bool restore = !line.restoreFrom.empty();
    if (line.compare && restore)
        return u"--compare and --restore-from are two tasks; choose one";
    if (line.compare && line.files.size() != 2)
        return u"--compare takes two files: OLD and NEW";
    if (line.compare && (line.saveActive || line.testOnly || line.list || line.pastEnd))
        return u"--compare only reads the two files; it goes with --json and --report";
    if (restore && line.files.size() != 1)
        return u"--restore-from mends one FILE";
    if (restore && (line.testOnly || line.pastEnd))
        return u"--restore-from writes the mended file from a salvage up to the end mark; it cannot go with --test "
               u"or --past-end";
    if (line.brief && (line.compare || restore || line.fromOffset))
        return u"--brief goes with checks only";
    if (line.withMissing && !restore)
        return u"--with-missing needs --restore-from";
    if (line.fromOffset && (!line.saveActive || line.files.size() != 1 || line.compare || restore))
        return u"--from-offset goes with --save-active and one FILE";
    return {};
}
