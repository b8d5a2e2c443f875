#include "InputCheck.h"
#include "MapChecks.h"
#include "ReferenceSalvage.h"
#include "Require.h"
#include "RunChecks.h"

#include <TextConversion.h>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

namespace
{
// What a file held before a run: shorter than any record, so no run could have written it.
const Bytes kOlder = {'o', 'l', 'd'};
}

CInputCheck::CInputCheck(const CScratch& scratch, Bytes input)
    : m_scratch(scratch), m_input(std::move(input)), m_image(m_input), m_expected(reference::Expect(m_image))
{
    WriteFile(m_scratch.Source(), m_input);
}

unsigned CInputCheck::CheckWhole(const CheckOptions& options, bool saveActive, bool deep)
{
    return options.salvage ? CheckSalvage(options, deep) : CheckPlain(options, saveActive, deep);
}

unsigned CInputCheck::CheckPlain(const CheckOptions& options, bool saveActive, bool deep)
{
    CFuzzListener heard;
    const FinishedRun run = m_scratch.Check(heard, options, saveActive);
    RequirePlainRun(run, heard, m_expected);
    const Bytes cleaned = ReadFile(m_scratch.Cleaned());
    Require(cleaned == m_expected.cleaned, "the cleaned file holds the good records");
    RequireKeptPrograms(run.records, m_input, cleaned);
    if (saveActive)
        RequireActivePrograms(m_scratch, heard, m_expected);
    // What a salvage past the end mark takes is what the plain walk leaves behind.
    const reference::Salvage everything = reference::ExpectSalvage(m_image, true, m_expected.goodOffsets);
    Require(CountLeftBehind(run.results.leftBehind).Total() == reference::ExpectLeftBehind(everything, m_expected.goodOffsets),
            "left behind by the plain walk");
    CheckMap(run, deep);
    m_wholeRecords = run.records;
    return heard.Asked();
}

unsigned CInputCheck::CheckSalvage(const CheckOptions& options, bool deep)
{
    CFuzzListener heard;
    const FinishedRun run = m_scratch.Check(heard, options, false);
    const reference::Salvage salvage = reference::ExpectSalvage(m_image, options.pastEnd, m_expected.goodOffsets);
    const Bytes cleaned = ReadFile(m_scratch.Cleaned());
    RequireSalvage(run, heard, salvage, cleaned);
    RequireKeptPrograms(run.records, m_input, cleaned);
    // What a salvage past the end mark takes besides is what this one leaves behind.
    std::uint32_t left = 0;
    if (!options.pastEnd)
        left = reference::ExpectLeftBehind(reference::ExpectSalvage(m_image, true, m_expected.goodOffsets), salvage.kept);
    Require(CountLeftBehind(run.results.leftBehind).Total() == left, "left behind by the salvage walk");
    CheckMap(run, deep);
    if (deep && options.pastEnd)
        RequireEveryIntactProgramReached(run.records, m_input);
    m_wholeRecords = run.records;
    return heard.Asked();
}

void CInputCheck::CheckMap(const FinishedRun& run, bool deep) const
{
    RequireMap(run, deep);
    if (deep)
        RequireReportPage(run, m_input);
}

void CInputCheck::CheckStopped(const CheckOptions& options, bool saveActive, unsigned stopFrom, bool older)
{
    m_scratch.ClearActive();
    fs::remove(m_scratch.Cleaned());
    if (older)
        PutOlder(saveActive);
    CFuzzListener heard(stopFrom);
    const FinishedRun run = m_scratch.Check(heard, options, saveActive);
    Require(run.outcome == RunOutcome::Aborted, "a run asked to stop ends stopped");
    Require(run.records.size() <= m_wholeRecords.size() &&
                std::equal(run.records.begin(), run.records.end(), m_wholeRecords.begin(),
                           [](const ExaminedRecord& stopped, const ExaminedRecord& whole) {
                               return stopped.offset == whole.offset && stopped.verdict == whole.verdict;
                           }),
            "a stopped run examined the first records of the whole run");
    RequireHeard(run, heard);
    RequireAsBefore(older);
    RequireActiveFilesWhole(m_scratch, m_expected, kOlder);
    RequireMap(run, false);
}

void CInputCheck::PutOlder(bool saveActive) const
{
    WriteFile(m_scratch.Cleaned(), kOlder);
    if (!saveActive || m_expected.goodNames.empty() || !IsPlainName(m_expected.goodNames.front()))
        return;
    WriteFile(m_scratch.Active() / platform::ToUtf8(m_expected.goodNames.front() + u".pga"), kOlder);
}

// A stopped run leaves the cleaned file as it was: it takes its name only at the very end.
void CInputCheck::RequireAsBefore(bool older) const
{
    if (older)
        Require(ReadFile(m_scratch.Cleaned()) == kOlder, "a stopped run leaves the older cleaned file");
    else
        Require(!fs::exists(m_scratch.Cleaned()), "a stopped run makes no cleaned file");
}

void CInputCheck::CheckSourceAndFolder() const
{
    Require(ReadFile(m_scratch.Source()) == m_input, "the source is unchanged");
    RequireNothingTemporary(m_scratch);
}
