// The kept report as the core makes it: what the worker learns for it, its name and its file.
// The page itself is parsed back by tests/check-report-page.py.
#include "support/RecordBuilder.h"
#include "support/WorkerRun.h"

#include <Crc32.h>
#include <FinishedRun.h>
#include <HtmlReport.h>
#include <HtmlText.h>
#include <LocalTime.h>
#include <MapSvg.h>
#include <MemoryMap.h>
#include <ProgramImage.h>
#include <ReportFile.h>
#include <SourceFingerprint.h>
#include <StoredProgram.h>
#include <TextReport.h>

#include <Console.h>

#include <gtest/gtest.h>

#include <regex>

namespace fs = std::filesystem;

namespace
{
const Bytes kBoxA = RecordBuilder(u"BOX A").Body({1, 2, 3}).Build();
const Bytes kLid = RecordBuilder(u"LID").BodyOfSize(12).WrongCrc().Build();
const Bytes kTray = RecordBuilder(u"TRAY", 3).BodyOfSize(30).Build();

TEST(ReportName, TakesTheCleanedNameWithHtmlForItsExtension)
{
    struct Case
    {
        std::u16string cleaned;
        std::u16string report;
    };
    const Case cases[] = {
        {u"line3__.pgs", u"line3__.html"},
        {u"LINE3__", u"LINE3__.html"},
        {u"line.3__.PGS", u"line.3__.html"},
        {u"__.pgs", u"__.html"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(ReportNameFor(c.cleaned) == c.report) << std::string(c.cleaned.begin(), c.cleaned.end());
}

TEST(HtmlText, EscapesEveryCharacterThatCouldMakeMarkup)
{
    EXPECT_TRUE(HtmlEscaped(u"<script>alert(1)</script> & \"'") ==
                u"&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;&#39;");
    EXPECT_TRUE(HtmlEscaped(u"&amp;") == u"&amp;amp;");
}

TEST(LocalTime, GivesTheDateTheTimeAndTheOffsetFromUtc)
{
    EXPECT_TRUE(platform::LocalTimeText(2026, 3, 9, 7, 5, 1, -210) == u"2026-03-09 07:05:01 UTC-03:30");
    EXPECT_TRUE(platform::LocalTimeText(2026, 12, 10, 18, 17, 10, 60) == u"2026-12-10 18:17:10 UTC+01:00");
    const std::u16string now = platform::LocalTimeNow();
    EXPECT_TRUE(std::regex_match(std::string(now.begin(), now.end()),
                                 std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d UTC[+-]\d\d:\d\d)")));
}

class ReportFacts : public testing::Test
{
protected:
    WorkerRun run;
};

// The image holds the first 786,590 bytes; the size and CRC-32 are those of the whole file. Only
// a run that asks for them pays the pass over every byte: a plain check knows neither.
TEST_F(ReportFacts, FingerprintTheWholeSourceHoweverLong)
{
    for (const std::size_t size : {std::size_t{0}, std::size_t{1000}, std::size_t{CProgramImage::kViewSize},
                                   std::size_t{CProgramImage::kViewSize} + 200'000})
    {
        Bytes image = FileImage().Add(kBoxA).EndMark().bytes();
        image.resize(size, 0x3C);
        const fs::path source = run.Source(image);
        ASSERT_EQ(run.Run(source, false, {.writeCleaned = false, .describeSource = true}), RunOutcome::Completed);
        const CheckResults& results = run.job.results;
        EXPECT_EQ(results.sourceSize, size);
        EXPECT_EQ(results.sourceCrc, CCrc32().Compute(image.data(), static_cast<std::uint32_t>(size)));
        // Read again from its start, as a later run on the path does, the file is the one checked.
        const std::optional<SourceFingerprint> now = FingerprintOfFile(U16(source));
        ASSERT_TRUE(now);
        EXPECT_TRUE(SourceFingerprint({size, results.sourceModified, results.sourceCrc}).IsSameFileAs(*now));
    }
    ASSERT_EQ(run.Run(run.Source(FileImage().Add(kBoxA).EndMark().bytes())), RunOutcome::Completed);
    EXPECT_FALSE(run.job.results.sourceCrc);
}

// Only a file whose size, time and CRC-32 are all known and equal is the same: one that could not
// be read whole is no known file.
TEST(SourceFingerprint, IsTheSameFileOnlyWhereAllIsKnownAndEqual)
{
    const SourceFingerprint checked{1000, 7, 0xABCD};
    struct Case
    {
        const char* what;
        SourceFingerprint checkedAs;
        SourceFingerprint now;
        bool same;
    };
    const Case cases[] = {
        {"all equal", checked, checked, true},
        {"another size", checked, {1001, 7, 0xABCD}, false},
        {"another time", checked, {1000, 8, 0xABCD}, false},
        {"another CRC-32", checked, {1000, 7, 0xABCE}, false},
        {"no CRC-32 either time", {1000, 7, std::nullopt}, {1000, 7, std::nullopt}, false},
        {"no time either time", {1000, std::nullopt, 0xABCD}, {1000, std::nullopt, 0xABCD}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.checkedAs.IsSameFileAs(c.now), c.same) << c.what;
}

TEST_F(ReportFacts, TellWhereTheEndMarkWasMetAndWhatWasKept)
{
    const Bytes image = FileImage().Add(kBoxA).Add(kLid).Add(kTray).EndMark().bytes();
    ASSERT_EQ(run.Run(run.Source(image)), RunOutcome::Completed);
    const CheckResults& results = run.job.results;
    EXPECT_EQ(results.endMark, kBoxA.size() + kLid.size() + kTray.size());
    EXPECT_EQ(results.cleanedSize, kBoxA.size() + kTray.size());
    EXPECT_EQ(fs::file_size(run.Cleaned()), results.cleanedSize);
    EXPECT_TRUE(fs::equivalent(fs::path(results.sourcePath), run.dir() / "line3.pgs"));
    EXPECT_FALSE(results.checkedAt.empty());
}

TEST_F(ReportFacts, NoEndMarkWhereTheWalkStoppedBeforeOne)
{
    FileImage hundred;
    for (int i = 0; i < 101; ++i)
        hundred.Add(kBoxA);
    ASSERT_EQ(run.Run(run.Source(hundred.EndMark().bytes())), RunOutcome::Completed);
    EXPECT_EQ(run.job.results.endMark, std::nullopt) << "stopped at 100 records";
    const Bytes huge = RecordBuilder(u"HUGE").Lengths(0xFFFFFFFF, 0).Build();
    ASSERT_EQ(run.Run(run.Source(FileImage().Add(kBoxA).Add(huge).bytes())), RunOutcome::MemoryExceeded);
    EXPECT_EQ(run.job.results.endMark, std::nullopt);
}

TEST_F(ReportFacts, ReportIsWrittenBesideTheCleanedFileWhetherOrNotOneWasWritten)
{
    for (const bool writeCleaned : {true, false})
    {
        const fs::path source = run.Source(FileImage().Add(kBoxA).EndMark().bytes(), "LINE3");
        ASSERT_EQ(run.Run(source, false, {false, false, writeCleaned}), RunOutcome::Completed);
        const std::optional<std::u16string> written = WriteReportFile(FinishedRunOf(run.job));
        ASSERT_TRUE(written.has_value());
        EXPECT_TRUE(fs::path(*written) == run.dir() / "LINE3__.html");
        EXPECT_EQ(fs::exists(run.dir() / "LINE3__"), writeCleaned);
        fs::remove(run.dir() / "LINE3__.html");
        fs::remove(run.dir() / "LINE3__");
    }
}

TEST_F(ReportFacts, ReportThatCannotBeWrittenLeavesNothing)
{
    const fs::path source = run.Source(FileImage().Add(kBoxA).EndMark().bytes());
    ASSERT_EQ(run.Run(source), RunOutcome::Completed);
    fs::create_directory(run.dir() / "line3__.html");
    EXPECT_EQ(WriteReportFile(FinishedRunOf(run.job)), std::nullopt);
    EXPECT_TRUE(run.Temporaries().empty());
    // The system says why: the page's name is a folder.
    std::u16string reason;
    EXPECT_EQ(WriteReportFile(FinishedRunOf(run.job), {}, &reason), std::nullopt);
    EXPECT_FALSE(reason.empty());
}

ExaminedRecord Examined(std::uint64_t offset, std::uint64_t size, Verdict verdict, const std::u16string& name)
{
    ExaminedRecord record;
    record.offset = offset;
    record.size = size;
    record.verdict = verdict;
    record.name = name;
    return record;
}

// A run that kept its cleaned file: one good program, one bad, one of unrecognised state.
FinishedRun GoodBadAndUnknown()
{
    FinishedRun run;
    run.records = {Examined(0, 1024, Verdict::Good, u"BOX A"), Examined(1024, 300, Verdict::Bad, u"LID"),
                   Examined(1324, 400, Verdict::UnknownState, u"ODD")};
    run.count = 3;
    run.results.cleanedPath = u"/srv/line3__.pgs";
    run.results.sourceSize = StoredProgram::kMemorySize;
    return run;
}

bool Holds(const std::u16string& text, const std::u16string& part)
{
    return text.find(part) != std::u16string::npos;
}

// Records of unrecognised state are listed and counted as bad wherever bad programs are.
TEST(ReportText, CountsRecordsOfUnknownStateAsBad)
{
    const FinishedRun run = GoodBadAndUnknown();
    EXPECT_TRUE(Holds(HtmlReportPage(run), u"<tr><th>Bad</th><td>2</td></tr>"));
    const std::u16string nl = platform::kNewLine;
    EXPECT_TRUE(Holds(TextReport(run, false), u"Bad Programs (deleted)" + nl + u"LID" + nl + u"ODD" + nl));
}

// Each cell's title names its first and its last byte.
TEST(ReportText, CellTitlesNameTheirBytes)
{
    const std::u16string svg = MapSvg(GoodBadAndUnknown());
    EXPECT_TRUE(Holds(svg, u"<title>Bytes 0 to 1023: good\nBOX A (good)</title>"));
    EXPECT_TRUE(Holds(svg, u"<title>Bytes 785408 to 786431: unexamined</title>"));
}

// What a salvage takes is offered on the page of a plain check, never on that of a salvage.
TEST(ReportText, OnlyThePageOfAPlainCheckOffersASalvage)
{
    FinishedRun run = GoodBadAndUnknown();
    run.results.leftBehind = {{4096, 1024, u"LOST", false, false}, {8192, 1024, u"LATE", false, true}};
    const std::u16string plain = HtmlReportPage(run);
    EXPECT_TRUE(Holds(plain, u"<tr><th>Left behind damage</th><td>1 intact program; a salvage takes it</td></tr>"));
    EXPECT_TRUE(Holds(plain, u"<tr><th>Left after the 100th record</th><td>1 intact program; a salvage takes it</td></tr>"));
    run.options.salvage = true;
    run.results.leftBehind.clear();
    EXPECT_FALSE(Holds(HtmlReportPage(run), u"; a salvage"));
}

// A zeroed 4 KiB sector over the header of the fourth of twenty programs of 1,658 bytes: the walk
// hops through it as through empty records and lands where a body gives the state, a record of no
// known state with an absurd length. The map shows the programs behind it as left behind, and what
// lies behind them as unexamined, never as of unknown state.
TEST_F(ReportFacts, MapOfAZeroedSectorShowsTheProgramsBehindIt)
{
    FileImage image;
    for (int i = 0; i < 20; ++i)
        image.Add(RecordBuilder(u"JOB " + std::u16string(1, static_cast<char16_t>(u'A' + i))).BodyOfSize(1500));
    Bytes bytes = image.EndMark().Add(Bytes(4096, 0x00)).bytes();
    std::fill_n(bytes.begin() + 4096, 4096, 0x00);
    ASSERT_EQ(run.Run(run.Source(bytes), false, {.writeCleaned = false, .describeSource = true}),
              RunOutcome::UnknownProgramState);
    const FinishedRun finished = FinishedRunOf(run.job);
    ASSERT_EQ(finished.records.back().verdict, Verdict::UnknownState);
    ASSERT_EQ(finished.records.back().offset, 8134u);
    const CMemoryMap map(finished.records, finished.results.skipped, finished.results.leftBehind,
                         finished.results.sourceSize, finished.results.endMark);
    // Programs 5 to 19 lie from 8,290 to 33,160; the file ends at 37,414.
    for (std::size_t cell = 8; cell < CMemoryMap::kCells; ++cell)
    {
        const ByteKind expected = cell < 32 ? ByteKind::LeftBehind : cell < 37 ? ByteKind::Unexamined : ByteKind::Absent;
        EXPECT_EQ(map.Cells()[cell].kind, expected) << "cell " << cell;
    }
    EXPECT_FALSE(std::any_of(map.Cells().begin(), map.Cells().end(),
                             [](const MapCell& cell) { return cell.kind == ByteKind::UnknownState; }));
}
}
