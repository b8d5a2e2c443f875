#include "Batch.h"
#include "CliWords.h"
#include "CompareMode.h"
#include "CommandLine.h"
#include "ExitStatus.h"
#include "Inputs.h"
#include "OffsetMode.h"
#include "Output.h"
#include "RestoreMode.h"

#include <Words.h>

#include <Console.h>
#include <FileSystem.h>
#include <Interrupts.h>
#include <JobsiftVersion.h>
#include <Paths.h>
#include <System.h>
#include <TextConversion.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <new>
#include <optional>
#include <string>

namespace
{
// --out's folder, made when missing, as the system resolves it; empty without --out.
std::optional<std::u16string> ResolveOutFolder(const CommandLine& line)
{
    if (line.outFolder.empty())
        return std::u16string();
    platform::FileLocation location;
    if (!platform::MakeFolders(line.outFolder) || !platform::LocateFile(line.outFolder, location))
        return std::nullopt;
    return platform::JoinPath(location.folder, location.name);
}

int CheckFiles(const CommandLine& line, const std::u16string& outFolder)
{
    std::vector<std::u16string> notes;
    const std::vector<Input> inputs = ExpandInputs(line.files, notes);
    for (const std::u16string& note : notes)
        output::Message(u"jobsift-cli: " + note);
    std::atomic<std::int32_t> stop{0};
    const platform::CInterruptWatch watch(stop);
    CBatch batch(line, inputs, outFolder, stop);
    batch.CheckAll();
    if (const int interrupted = platform::CInterruptWatch::ExitStatus())
    {
        output::Message(u"jobsift-cli: interrupted");
        return interrupted;
    }
    if (batch.Tally().Files() > 1)
        output::Message(batch.Tally().Summary(!line.brief));
    return batch.Tally().Status();
}

int Run(const CommandLine& line)
{
    if (!line.problem.empty())
    {
        output::Message(u"jobsift-cli: " + line.problem);
        output::Complain(Usage());
        return kExitUsage;
    }
    if (line.help)
    {
        output::Print(Usage());
        return kExitClean;
    }
    if (line.version)
    {
        output::Print(std::u16string(u"JOBSIFT " JOBSIFT_VERSION_U16) + platform::kNewLine);
        return kExitClean;
    }
    const std::optional<std::u16string> outFolder = ResolveOutFolder(line);
    if (!outFolder)
    {
        output::Message(u"jobsift-cli: " + ShownName(line.outFolder) + u": this folder cannot be made");
        return kExitFailed;
    }
    if (line.compare)
        return CompareMode(line, *outFolder);
    if (!line.restoreFrom.empty())
        return RestoreMode(line, *outFolder);
    if (line.fromOffset)
        return OffsetMode(line, *outFolder);
    return CheckFiles(line, *outFolder);
}

// Memory that runs out outside a file's check, while the command is read or a folder listed, fails
// the command.
int RunCommand(int argc, char** argv)
{
    try
    {
        return Run(CommandLine::Parse(platform::CommandLineArguments(argc, argv)));
    }
    catch (const std::bad_alloc&)
    {
        TellMemoryRanOut({});
        return kExitFailed;
    }
}
}

int main(int argc, char** argv)
{
    platform::GuardStandardStreams();
    platform::KeepFreedMemory();
    const int status = RunCommand(argc, argv);
    // Output that did not arrive is a failed check, whatever it said.
    return output::Lost() ? std::max(status, static_cast<int>(kExitFailed)) : status;
}
