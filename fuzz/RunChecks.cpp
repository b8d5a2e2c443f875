#include "RunChecks.h"
#include "Require.h"

#include <OutcomeText.h>
#include <TextConversion.h>
#include <WholeFile.h>
#include <support/NameLists.h>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

namespace
{
constexpr std::uint64_t kMemory = 786432;

bool IsGoodRecord(const Bytes& bytes, const reference::Outcome& expected)
{
    return std::find(expected.goodRecords.begin(), expected.goodRecords.end(), bytes) != expected.goodRecords.end();
}

// The file of the plain name at `index` holds its record, or that of a later good record that
// may have written the same file: one of the same name, or one whose name is not plain.
bool PlainNameFileHolds(const CScratch& scratch, std::size_t index, const reference::Outcome& expected)
{
    const std::u16string& name = expected.goodNames[index];
    const Bytes file = ReadFile(scratch.Active() / platform::ToUtf8(name + u".pga"));
    for (std::size_t later = index; later < expected.goodNames.size(); ++later)
    {
        const std::u16string& laterName = expected.goodNames[later];
        if ((laterName == name || !IsPlainName(laterName)) && file == expected.goodRecords[later])
            return true;
    }
    return false;
}

reference::SalvageVerdict AsReference(Verdict verdict)
{
    switch (verdict)
    {
    case Verdict::Good:
        return reference::SalvageVerdict::Good;
    case Verdict::Bad:
        return reference::SalvageVerdict::Bad;
    case Verdict::Empty:
        return reference::SalvageVerdict::Empty;
    case Verdict::UnknownState:
        return reference::SalvageVerdict::UnknownState;
    case Verdict::Recovered:
        return reference::SalvageVerdict::Recovered;
    case Verdict::Duplicate:
        break;
    }
    return reference::SalvageVerdict::Duplicate;
}
}

void RequireHeard(const FinishedRun& run, const CFuzzListener& heard)
{
    const std::vector<ExaminedRecord>& records = heard.Records();
    Require(records.size() == run.records.size(), "the listener hears every record once");
    for (std::size_t i = 0; i < records.size(); ++i)
        Require(records[i].offset == run.records[i].offset && records[i].verdict == run.records[i].verdict &&
                    records[i].name == run.records[i].name,
                "the listener hears the records the run keeps");
    Require(heard.Counted() == run.count, "the listener's count");
    Require(heard.StoredAs() == run.storedAs, "the listener hears the cleaned file's name");
}

void RequirePlainRun(const FinishedRun& run, const CFuzzListener& heard, const reference::Outcome& expected)
{
    Require(run.count <= 100, "at most 100 records are examined");
    Require(run.count == expected.count, "count");
    Require(run.records.size() == expected.count, "one record kept per examined record");
    Require(CheckerExitCode(run.outcome) == expected.exitCode, "exit code");
    Require(OutcomeText(run.outcome) == expected.error, "error text");
    Require(KeptNames(run.records) == expected.goodList, "good list");
    Require(BadNames(run.records) == expected.badList, "bad list");
    Require(run.storedAs == u"input__.pgs", "stored as");
    RequireHeard(run, heard);
}

void RequireSalvage(const FinishedRun& run, const CFuzzListener& heard, const reference::Salvage& expected,
                    const Bytes& cleaned)
{
    Require(run.outcome == RunOutcome::Completed, "a salvage completes");
    Require(run.records.size() == expected.records.size(), "salvage: examined records");
    for (std::size_t i = 0; i < run.records.size(); ++i)
    {
        const reference::SalvagedRecord& want = expected.records[i];
        Require(run.records[i].offset == want.offset, "salvage: offset");
        Require(AsReference(run.records[i].verdict) == want.verdict, "salvage: verdict");
        Require(run.records[i].pastEnd == want.pastEnd, "salvage: past end");
        Require(run.records[i].name == want.name, "salvage: name");
    }
    const std::vector<SkippedRange>& skipped = run.results.skipped;
    Require(skipped.size() == expected.skipped.size(), "salvage: skipped ranges");
    for (std::size_t i = 0; i < skipped.size(); ++i)
        Require(skipped[i].offset == expected.skipped[i].start && skipped[i].length == expected.skipped[i].size,
                "salvage: skipped range");
    Require(cleaned == expected.cleaned, "salvage: the cleaned file holds the kept programs");
    RequireHeard(run, heard);
}

void RequireKeptPrograms(const std::vector<ExaminedRecord>& records, const Bytes& input, const Bytes& cleaned)
{
    const reference::Image image(input);
    Bytes concatenation;
    std::uint64_t end = 0;
    for (const ExaminedRecord& record : records)
    {
        if (!IsKept(record.verdict))
            continue;
        Require(record.offset >= end, "kept programs do not overlap and come in file order");
        Require(reference::IsIntactAt(image, record.offset), "every kept program verifies");
        const Bytes bytes = image.Slice(record.offset, record.size);
        concatenation.insert(concatenation.end(), bytes.begin(), bytes.end());
        end = record.offset + record.size;
    }
    Require(cleaned == concatenation, "the cleaned file is the kept programs back to back");
}

void RequireActivePrograms(const CScratch& scratch, const CFuzzListener& heard, const reference::Outcome& expected)
{
    RequireActiveFilesWhole(scratch, expected, {});
    for (std::size_t i = 0; i < expected.goodNames.size(); ++i)
    {
        if (IsPlainName(expected.goodNames[i]))
            Require(PlainNameFileHolds(scratch, i, expected), "a plain name gets its active program file");
    }
    for (const std::u16string& name : heard.NotSaved())
        Require(!IsPlainName(name) && std::find(expected.goodNames.begin(), expected.goodNames.end(), name) !=
                                          expected.goodNames.end(),
                "only a good program whose name is not plain is not saved");
}

bool IsPlainName(const std::u16string& name)
{
    return std::none_of(name.begin(), name.end(), [](char16_t unit) {
        return unit == u'/' || unit < 0x20 || unit == 0x7F || (unit >= 0xD800 && unit <= 0xDFFF);
    });
}

void RequireActiveFilesWhole(const CScratch& scratch, const reference::Outcome& expected, const Bytes& older)
{
    for (const auto& entry : fs::directory_iterator(scratch.Active()))
    {
        Require(entry.is_regular_file(), "only files are made");
        Require(!platform::IsTemporaryFileName(entry.path().filename().u16string()), "no temporary file stays");
        const Bytes bytes = ReadFile(entry.path());
        Require((!older.empty() && bytes == older) || IsGoodRecord(bytes, expected),
                "every active program file is a good record, whole");
    }
}

void RequireEveryIntactProgramReached(const std::vector<ExaminedRecord>& records, const Bytes& input)
{
    const reference::Image image(input);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> taken;
    for (const ExaminedRecord& record : records)
    {
        if (IsKept(record.verdict) || record.verdict == Verdict::Duplicate)
            taken.emplace_back(record.offset, record.offset + record.size);
    }
    const std::uint64_t end = std::min<std::uint64_t>(input.size(), kMemory);
    for (std::uint64_t q = 0; q < end; ++q)
    {
        if (!reference::IsIntactAt(image, q))
            continue;
        const bool reached = std::any_of(taken.begin(), taken.end(), [q](const auto& span) {
            return span.first <= q && q < span.second;
        });
        Require(reached, "salvage past the end mark reaches every intact program");
    }
}

void RequireNothingTemporary(const CScratch& scratch)
{
    for (const auto& entry : fs::directory_iterator(scratch.Folder()))
        Require(!platform::IsTemporaryFileName(entry.path().filename().u16string()), "no temporary file stays");
}
