// Takes any bytes as a stored-program file and checks it as the front ends do, through RunCheck:
// the plain walk with active program files on, then the salvage walk without and with --past-end.
// Every result is held to the plain readings in ReferenceCheck and ReferenceSalvage, and the
// report's memory map to its invariants; a share of the inputs gets the costlier checks.
#include "FuzzListener.h"
#include "InputDraw.h"
#include "InputImage.h"
#include "MapChecks.h"
#include "ReferenceCheck.h"
#include "ReferenceSalvage.h"
#include "Require.h"
#include "Scratch.h"

#include <Check.h>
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

FinishedRun Check(const CScratch& scratch, ICheckListener& listener, CheckOptions options, bool saveActive)
{
    return RunCheck({scratch.SourcePath(), std::move(options), saveActive, saveActive ? scratch.ActiveFolder() : u""},
                    listener);
}

// The listener hears every record once, in file order, the count last, and the cleaned file's
// name once it is created.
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

// A name that reaches the file system as it is: no separator, no control character, and no
// surrogate, which the conversion to a file name could merge with another name.
bool IsPlainName(const std::u16string& name)
{
    return std::none_of(name.begin(), name.end(), [](char16_t unit) {
        return unit == u'/' || unit < 0x20 || unit == 0x7F || (unit >= 0xD800 && unit <= 0xDFFF);
    });
}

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

// Every active program file present is one good record, whole, and nothing temporary stays.
void RequireActiveFilesWhole(const CScratch& scratch, const reference::Outcome& expected)
{
    for (const auto& entry : fs::directory_iterator(scratch.Active()))
    {
        Require(entry.is_regular_file(), "only files are made");
        Require(!platform::IsTemporaryFileName(entry.path().filename().u16string()), "no temporary file stays");
        Require(IsGoodRecord(ReadFile(entry.path()), expected), "every active program file is a good record");
    }
}

// Whatever names did, every active program file is one good record; a plain name always gets its
// file; only a name that is not plain is ever refused.
void RequireActivePrograms(const CScratch& scratch, const CFuzzListener& heard, const reference::Outcome& expected)
{
    RequireActiveFilesWhole(scratch, expected);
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

// What holds of every kept program whatever the reference says: it verifies and lies at its
// offset in the source, kept programs never overlap, and the cleaned file is their
// concatenation in file order.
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

// Whatever the walk does in detail, with --past-end it never passes over the start of an intact
// program except inside a program it takes or leaves out as a duplicate.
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
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Half of the mutations seal the stored programs again: in a quarter those the plain walk reads,
// in another quarter every one the salvage walk past the end mark meets.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (seed % 2 == 0)
        Reseal(data, size, seed % 4 == 2);
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CScratch scratch;
    CInputDraw draw(data, size);
    // One input in 32 also gets the map read byte by byte, the page, and the search at every
    // offset, which cost more than the runs.
    const bool deep = draw.OneIn(32);
    const Bytes input = ImageOf(data, size);
    const reference::Image image(input);
    WriteFile(scratch.Source(), input);

    CFuzzListener plainHeard;
    const FinishedRun plain = Check(scratch, plainHeard, {.describeSource = true}, true);
    const reference::Outcome expected = reference::Expect(image);
    RequirePlainRun(plain, plainHeard, expected);
    Require(ReadFile(scratch.Source()) == input, "the source is unchanged");
    const Bytes cleaned = ReadFile(scratch.Cleaned());
    Require(cleaned == expected.cleaned, "the cleaned file holds the good records");
    RequireKeptPrograms(plain.records, input, cleaned);
    RequireActivePrograms(scratch, plainHeard, expected);
    RequireMap(plain, deep);
    // What a salvage past the end mark takes is what the other runs leave behind.
    const reference::Salvage everything = reference::ExpectSalvage(image, true, expected.goodOffsets);
    Require(CountLeftBehind(plain.results.leftBehind).Total() == reference::ExpectLeftBehind(everything, expected.goodOffsets),
            "left behind by the plain walk");

    for (const bool pastEnd : {false, true})
    {
        CFuzzListener heard;
        const FinishedRun run = Check(scratch, heard, {.salvage = true, .pastEnd = pastEnd, .describeSource = true}, false);
        const reference::Salvage salvage = pastEnd ? everything : reference::ExpectSalvage(image, false, expected.goodOffsets);
        const Bytes salvaged = ReadFile(scratch.Cleaned());
        RequireSalvage(run, heard, salvage, salvaged);
        RequireKeptPrograms(run.records, input, salvaged);
        RequireMap(run, deep);
        const std::uint32_t left = pastEnd ? 0 : reference::ExpectLeftBehind(everything, salvage.kept);
        Require(CountLeftBehind(run.results.leftBehind).Total() == left, "left behind by the salvage walk");
        if (pastEnd && deep)
        {
            RequireEveryIntactProgramReached(run.records, input);
            RequireReportPage(run, input);
        }
    }
    Require(ReadFile(scratch.Source()) == input, "the source is unchanged");
    RequireNothingTemporary(scratch);
    scratch.Clear();
    return 0;
}
