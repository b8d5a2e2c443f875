#include "CliWords.h"
#include "CommandLine.h"
#include "ExitStatus.h"
#include "FileBrief.h"
#include "FileCheck.h"
#include "Inputs.h"
#include "Output.h"
#include "OutputClaims.h"
#include "OrderedPool.h"
#include "OutputPlan.h"
#include "Tally.h"

#include <JsonReport.h>
#include <ReportFile.h>
#include <TextReport.h>
#include <Words.h>

#include <Console.h>
#include <FileSystem.h>
#include <Interrupts.h>
#include <JobsiftVersion.h>
#include <SourcePath.h>
#include <System.h>
#include <Paths.h>
#include <TextConversion.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace
{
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
    const std::u16string error = CliOutcomeText(run);
    if (!error.empty())
        output::Message(AboutFile(run.path, inBatch) + ErrorLine(error, run.results.systemReason));
    if (run.results.cutShort)
        output::Message(ShownName(run.path) + u": " + CutShortLine(*run.results.cutShort));
    TellLeftBehind(run);
}

// A source that could not be opened was never checked: there is nothing to report on it.
// Empty when the page was written or none was asked for.
std::u16string KeepReport(const CommandLine& line, const FinishedRun& run)
{
    if (!line.report || run.outcome == RunOutcome::SourceNotOpened || run.outcome == RunOutcome::SourceNotRegular ||
        WriteReportFile(run))
        return {};
    return ReportNotWritten(run.path);
}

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

// One input as the batch sees it before any check: a check to run, or why there is none.
struct PlannedCheck
{
    std::u16string path; // as given
    std::optional<CheckRequest> request;
    PlannedOutputs outputs;
    std::u16string problem; // for --brief
    std::u16string message; // for the error stream
};

// Checks the inputs of one command, two at a time, and tells what each came to in the order
// they were given.
class CBatch
{
public:
    CBatch(const CommandLine& line, const std::vector<Input>& inputs, const std::u16string& outFolder,
           const std::atomic<std::int32_t>& stop)
        : m_line(line), m_inputs(inputs), m_outFolder(outFolder), m_claims(inputs), m_check(stop)
    {
    }

    // Until all are told or an interrupt comes.
    void CheckAll()
    {
        std::vector<PlannedCheck> planned;
        for (const Input& input : m_inputs)
            planned.push_back(Plan(input));
        std::vector<CheckedFile> checked(planned.size());
        COrderedPool pool(planned.size(), [&](std::size_t index) { checked[index] = Check(planned[index]); });
        for (std::size_t index = 0; index < planned.size(); ++index)
        {
            pool.WaitFor(index);
            if (platform::CInterruptWatch::ExitStatus() != 0 || !Tell(planned[index], checked[index]))
                break;
            checked[index] = {};
        }
    }

    const CTally& Tally() const { return m_tally; }

private:
    bool InBatch() const { return m_inputs.size() > 1; }

    PlannedCheck Plan(const Input& input)
    {
        if (!input.problem.empty())
            return {input.path, {}, {}, input.problem, u"jobsift-cli: " + ShownName(input.path) + u": " + input.problem};
        if (!IsStoredProgramPath(input.path))
            return {input.path, {}, {}, ImproperPath(), AboutFile(input.path, InBatch()) + ImproperPath()};
        PlannedOutputs outputs = PlanOutputs(m_line, m_outFolder, input, InBatch());
        if (const std::optional<OutputClash> clash = m_claims.Claim(input.path, outputs))
        {
            const std::u16string why = clash->holderIsSource ? ReplacesSource(ShownName(clash->output), ShownName(clash->holder))
                                                             : SharedOutput(ShownName(clash->output), ShownName(clash->holder));
            return {input.path, {}, {}, why, u"jobsift-cli: " + NotChecked(ShownName(input.path), why)};
        }
        const CheckOptions options{m_line.salvage, m_line.pastEnd, !m_line.testOnly, m_line.report || m_line.json,
                                   outputs.outputFolder};
        return {input.path, CheckRequest{input.path, options, m_line.saveActive, outputs.activeFolder}, outputs, {}, {}};
    }

    // On a thread of the pool. Nothing is started once a stop is asked for.
    CheckedFile Check(const PlannedCheck& planned)
    {
        if (!planned.request || m_check.StopAsked())
            return {};
        for (const std::u16string& folder : {planned.outputs.outputFolder, planned.outputs.activeFolder})
        {
            if (!folder.empty())
                platform::MakeFolders(folder);
        }
        CheckedFile checked = m_check.Run(*planned.request);
        if (checked.run.outcome != RunOutcome::Aborted)
            checked.reportProblem = KeepReport(m_line, checked.run);
        return checked;
    }

    // False when the check was stopped.
    bool Tell(const PlannedCheck& planned, const CheckedFile& checked)
    {
        if (!planned.request)
            Fail(planned.path, planned.problem, planned.message);
        else if (checked.run.outcome == RunOutcome::Aborted)
            return false;
        else
            TellRun(checked);
        return true;
    }

    void Fail(const std::u16string& path, const std::u16string& why, const std::u16string& message)
    {
        if (m_line.brief)
            output::Print(BriefLine(BriefVerdict::Failed, ShownName(path), why));
        else
            output::Message(message);
        m_tally.Add(kExitFailed, ShownName(path));
    }

    void TellRun(const CheckedFile& checked)
    {
        const FinishedRun& run = checked.run;
        for (const std::u16string& message : checked.messages)
            output::Message(message);
        if (m_line.brief)
            output::Print(BriefOf(run, checked.reportProblem));
        else
            Report(m_line, run, InBatch());
        if (!checked.reportProblem.empty() && !m_line.brief)
            output::Message(u"jobsift-cli: " + checked.reportProblem);
        m_tally.Add(checked.reportProblem.empty() ? StatusOf(run) : kExitFailed, ShownName(run.path));
    }

    const CommandLine& m_line;
    const std::vector<Input>& m_inputs;
    const std::u16string& m_outFolder;
    COutputClaims m_claims;
    CFileCheck m_check;
    CTally m_tally;
};

int CheckFiles(const CommandLine& line)
{
    std::vector<std::u16string> notes;
    const std::vector<Input> inputs = ExpandInputs(line.files, notes);
    for (const std::u16string& note : notes)
        output::Message(u"jobsift-cli: " + note);
    const std::optional<std::u16string> outFolder = ResolveOutFolder(line);
    if (!outFolder)
    {
        output::Message(u"jobsift-cli: " + ShownName(line.outFolder) + u": this folder cannot be made");
        return kExitFailed;
    }
    std::atomic<std::int32_t> stop{0};
    const platform::CInterruptWatch watch(stop);
    CBatch batch(line, inputs, *outFolder, stop);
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
