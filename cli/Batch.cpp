#include "Batch.h"
#include "CliWords.h"
#include "ExitStatus.h"
#include "FileBrief.h"
#include "Output.h"

#include <JsonReport.h>
#include <OrderedPool.h>
#include <OutcomeText.h>
#include <ReportFile.h>
#include <TextReport.h>
#include <Words.h>

#include <FileSystem.h>
#include <Interrupts.h>
#include <SourcePath.h>

#include <new>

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

void PrintRun(const CommandLine& line, const FinishedRun& run, bool inBatch)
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
}

void TellMemoryRanOut(const std::u16string& aboutFile) noexcept
{
    try
    {
        output::Message(aboutFile + ErrorLine(OutcomeText(RunOutcome::AllocationFailed), {}));
    }
    catch (const std::bad_alloc&)
    {
    }
}

CBatch::CBatch(const CommandLine& line, const std::vector<Input>& inputs, const std::u16string& outFolder,
               const std::atomic<std::int32_t>& stop)
    : m_line(line), m_inputs(inputs), m_outFolder(outFolder), m_claims(inputs), m_check(stop)
{
}

void CBatch::CheckAll()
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

PlannedCheck CBatch::Plan(const Input& input)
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

// Memory that runs out while a run's page is made fails that file alone; the check itself ends
// with its own outcome when memory runs out.
CheckedFile CBatch::Check(const PlannedCheck& planned)
{
    try
    {
        return CheckPlanned(planned);
    }
    catch (const std::bad_alloc&)
    {
        CheckedFile failed;
        failed.run.path = planned.path;
        failed.run.outcome = RunOutcome::AllocationFailed;
        return failed;
    }
}

CheckedFile CBatch::CheckPlanned(const PlannedCheck& planned)
{
    CheckedFile checked;
    if (!planned.request)
        return checked;
    if (m_check.StopAsked())
    {
        checked.run.outcome = RunOutcome::Aborted;
        return checked;
    }
    if (!planned.outputs.outputFolder.empty())
        platform::MakeFolders(planned.outputs.outputFolder);
    checked = m_check.Run(*planned.request);
    if (checked.run.outcome != RunOutcome::Aborted)
        checked.reportProblem = KeepReport(m_line, checked.run);
    return checked;
}

bool CBatch::Tell(const PlannedCheck& planned, const CheckedFile& checked)
{
    if (!planned.request)
        Fail(planned.path, planned.problem, planned.message);
    else if (checked.run.outcome == RunOutcome::Aborted)
        return false;
    else
        TellRun(checked);
    return true;
}

void CBatch::Fail(const std::u16string& path, const std::u16string& why, const std::u16string& message)
{
    if (m_line.brief)
        output::Print(BriefLine(BriefVerdict::Failed, ShownName(path), why));
    else
        output::Message(message);
    m_tally.Add(kExitFailed, ShownName(path));
}

// Memory that runs out while a run is told fails that file alone.
void CBatch::TellRun(const CheckedFile& checked)
{
    try
    {
        TellWhole(checked);
    }
    catch (const std::bad_alloc&)
    {
        TellMemoryRanOut(AboutFile(checked.run.path, InBatch()));
        m_tally.Add(kExitFailed, {});
    }
}

void CBatch::TellWhole(const CheckedFile& checked)
{
    const FinishedRun& run = checked.run;
    for (const std::u16string& message : checked.messages)
        output::Message(message);
    if (m_line.brief)
        output::Print(BriefOf(run, checked.reportProblem));
    else
        PrintRun(m_line, run, InBatch());
    if (!checked.reportProblem.empty() && !m_line.brief)
        output::Message(u"jobsift-cli: " + checked.reportProblem);
    m_tally.Add(checked.reportProblem.empty() ? StatusOf(run) : kExitFailed, ShownName(run.path));
}
