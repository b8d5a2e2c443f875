#include "CommandLine.h"
#include "BackupOptions.h"

namespace
{
constexpr char16_t kOutNeedsFolder[] = u"--out needs a folder";

bool SetFlag(CommandLine& line, const std::u16string& word)
{
    struct Flag
    {
        const char16_t* word;
        bool CommandLine::*member;
    };
    static constexpr Flag kFlags[] = {
        {u"--save-active", &CommandLine::saveActive}, {u"--salvage", &CommandLine::salvage},
        {u"--past-end", &CommandLine::pastEnd},       {u"--test", &CommandLine::testOnly},
        {u"--list", &CommandLine::list},              {u"--json", &CommandLine::json},
        {u"--report", &CommandLine::report},          {u"--brief", &CommandLine::brief},
        {u"--help", &CommandLine::help},              {u"-h", &CommandLine::help},
        {u"--version", &CommandLine::version},
    };
    for (const Flag& flag : kFlags)
    {
        if (word == flag.word)
        {
            line.*flag.member = true;
            return true;
        }
    }
    return false;
}

std::u16string Conflict(const CommandLine& line)
{
    if (line.testOnly && line.saveActive)
        return u"--test writes nothing, so it cannot go with --save-active";
    if (line.pastEnd && !line.salvage)
        return u"--past-end needs --salvage";
    if (line.list + line.json + line.brief > 1)
        return u"--list, --json and --brief are three layouts; choose one";
    if (std::u16string conflict = BackupConflict(line); !conflict.empty())
        return conflict;
    if (!line.help && !line.version && line.files.empty())
        return u"no FILE given";
    return {};
}
}


CommandLine CommandLine::Parse(const std::vector<std::u16string>& arguments)
{
    CommandLine line;
    bool optionsEnded = false;
    bool outFolderNext = false;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::u16string& word = arguments[i];
        if (outFolderNext)
        {
            line.outFolder = word;
            outFolderNext = false;
            if (word.empty() && line.problem.empty())
                line.problem = kOutNeedsFolder;
        }
        else if (optionsEnded || word.empty() || word[0] != u'-' || word == u"-")
            line.files.push_back(word);
        else if (word == u"--out")
            outFolderNext = true;
        else if (word == u"--")
            optionsEnded = true;
        else if (!SetFlag(line, word) && !SetBackupOption(line, arguments, i) && line.problem.empty())
            line.problem = u"unknown option " + word;
    }
    if (outFolderNext && line.problem.empty())
        line.problem = kOutNeedsFolder;
    if (line.problem.empty())
        line.problem = Conflict(line);
    return line;
}
