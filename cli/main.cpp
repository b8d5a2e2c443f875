#include "CliWords.h"
#include "CompareMode.h"
#include "ExitStatus.h"
#include "CommandLine.h"
#include "FileCheck.h"
#include "Inputs.h"
#include "OffsetMode.h"
#include "Output.h"
#include "RestoreMode.h"

#include <JsonReport.h>
#include <ReportFile.h>
#include <TextReport.h>
#include <Words.h>

#include <Console.h>
#include <Interrupts.h>
#include <JobsiftVersion.h>
#include <SourcePath.h>
#include <System.h>
#include <TextConversion.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>

namespace
{

// Tallies the files of one command for its exit status and its last line.
class CTally
{
public:
    void Add(ExitStatus status)
    {
        ++m_counts[status == kExitClean ? 0 : status == kExitDamaged ? 1 : 2];
        m_status = std::max(m_status, status);
    }
    ExitStatus Status() const { return m_status; }
    unsigned Files() const { return m_counts[0] + m_counts[1] + m_counts[2]; }

    std::u16string Summary() const
    {
        return ::Summary(m_counts[0], m_counts[1], m_counts[2]);
    }

private:
    unsigned m_counts[3] = {0, 0, 0};
    ExitStatus m_status = kExitClean;
};

void TellLeftBehind(const FinishedRun& run)
{
    for (const std::u16string& line : LeftBehindLines(CountLeftBehind(run.results.leftBehind)))
        output::Message(ShownName(run.path) + u": " + line);
}

// In a batch a message names its file and follows the file's block: on a terminal, where the two
// streams meet, it must not read as part of the file before.
std::u16string AboutFile(const std::u16string& path, bool inBatch)
{
    return inBatch ? ShownName(path) + u": " : std::u16string();
}

void Report(const CommandLine& line, const FinishedRun& run, bool inBatch)
{
    if (line.json)
        output::Print(JsonReport(run));
    else
        output::Print(TextReport(run, inBatch) + (line.list ? RecordTable(run) : std::u16string()));
    const std::u16string error = CliOutcomeText(run.outcome);
    if (!error.empty())
        output::Message(AboutFile(run.path, inBatch) + ErrorLine(error, run.results.systemReason));
    TellLeftBehind(run);
}

// A source that could not be opened was never checked: there is nothing to report on it.
bool KeepReport(const FinishedRun& run)
{
    if (run.outcome == RunOutcome::SourceNotOpened || run.outcome == RunOutcome::SourceNotRegular ||
        WriteReportFile(run))
        return true;
    output::Message(u"jobsift-cli: " + ReportNotWritten(run.path));
    return false;
}

// Checks each input in turn until all are done or an interrupt comes.
void CheckAll(const CommandLine& line, const std::vector<Input>& inputs, const std::atomic<std::int32_t>& stop,
              CTally& tally)
{
    const CheckOptions options{line.salvage, line.pastEnd, !line.testOnly, line.report};
    CFileCheck check(stop, line.saveActive, options);
    for (const Input& input : inputs)
    {
        if (platform::CInterruptWatch::ExitStatus() != 0)
            break;
        if (!input.problem.empty() || !IsStoredProgramPath(input.path))
        {
            output::Message(input.problem.empty()
                                ? AboutFile(input.path, inputs.size() > 1) + ImproperPath()
                                : u"jobsift-cli: " + input.problem);
            tally.Add(kExitFailed);
            continue;
        }
        const FinishedRun run = check.Run(input.path);
        if (run.outcome == RunOutcome::Aborted)
            break;
        Report(line, run, inputs.size() > 1);
        const bool kept = !line.report || KeepReport(run);
        tally.Add(kept ? StatusOf(run) : kExitFailed);
    }
}

int CheckFiles(const CommandLine& line)
{
    std::vector<std::u16string> notes;
    const std::vector<Input> inputs = ExpandInputs(line.files, notes);
    for (const std::u16string& note : notes)
        output::Message(u"jobsift-cli: " + note);
    CTally tally;
    {
        std::atomic<std::int32_t> stop{0};
        const platform::CInterruptWatch watch(stop);
        CheckAll(line, inputs, stop, tally);
    }
    if (const int interrupted = platform::CInterruptWatch::ExitStatus())
    {
        output::Message(u"jobsift-cli: interrupted");
        return interrupted;
    }
    if (tally.Files() > 1)
        output::Message(tally.Summary());
    return tally.Status();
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
    if (line.compare)
        return CompareMode(line);
    if (!line.restoreFrom.empty())
        return RestoreMode(line);
    if (line.fromOffset)
        return OffsetMode(line);
    return CheckFiles(line);
}
}

int main(int argc, char** argv)
{
    platform::GuardStandardStreams();
    platform::KeepFreedMemory();
    const int status = Run(CommandLine::Parse(platform::CommandLineArguments(argc, argv)));
    // A report that did not arrive is a failed check, whatever it said.
    return output::Lost() ? std::max(status, static_cast<int>(kExitFailed)) : status;
}
