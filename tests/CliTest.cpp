// jobsift-cli run as a process, as an operator or a script runs it: its streams, exit status
// and the files it leaves.
#include "support/CliRun.h"
#include "support/Process.h"
#include "support/RecordBuilder.h"
#include "support/TempDir.h"

#include <File.h>
#include <JobsiftVersion.h>
#include <StoredProgram.h>
#include <TextConversion.h>
#include <WholeFile.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#ifndef _WIN32
#include "support/FolderWatch.h"

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <thread>
#endif

namespace fs = std::filesystem;
using nlohmann::json;

namespace
{
const Bytes kBoxA = RecordBuilder(u"BOX A").Body({1, 2, 3}).Build();
const Bytes kBoxB = RecordBuilder(u"BOX B", 2).BodyOfSize(41).Build();
const Bytes kLid = RecordBuilder(u"LID").BodyOfSize(12).WrongCrc().Build();
const Bytes kTray = RecordBuilder(u"TRAY", 3).BodyOfSize(30).Build();

std::vector<std::string> TemporaryFiles(const fs::path& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
    {
        if (platform::IsTemporaryFileName(entry.path().filename().u16string()))
            found.push_back(entry.path().string());
    }
    return found;
}

class Cli : public testing::Test
{
protected:
    ProcessResult Run(const std::vector<std::string>& arguments) { return RunProcess(CliProgram(), arguments, dir.path()); }

    TempDir dir;
};

TEST_F(Cli, ChecksAFileAndPrintsTheResults)
{
    WriteFile(dir / "line3.pgs", FileImage().Add(kBoxA).Add(kLid).Add(kTray).EndMark().bytes());
    const ProcessResult result = Run({"line3.pgs"});
    EXPECT_EQ(result.exitStatus, 1) << "a bad record is damage";
    EXPECT_EQ(result.out, Lines({"3 Files Checked...Done!", "File stored as: line3__.pgs", "Good Programs (kept)",
                                 "BOX A", "TRAY", "Bad Programs (deleted)", "LID"}));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(ReadFile(dir / "line3__.pgs"), FileImage().Add(kBoxA).Add(kTray).bytes());
    EXPECT_FALSE(fs::exists(dir / "BOX A.pga"));
}

// 0: nothing failed and every record was good or empty; 1: damage, also where it stopped the
// walk; 2: a check failed; the worst file of a command decides.
TEST_F(Cli, ExitStatusSaysWhatWasFound)
{
    const Bytes empty = RecordBuilder(u"", 0).BodyOfSize(10).Build();
    const Bytes unknown = RecordBuilder(u"ODD", 9).Build();
    const Bytes huge = RecordBuilder(u"HUGE").Lengths(0xFFFFFFFF, 0).Build();
    WriteFile(dir / "clean.pgs", Concat({kBoxA, empty, kTray}));
    WriteFile(dir / "bad.pgs", Concat({kBoxA, kLid}));
    WriteFile(dir / "unknown.pgs", Concat({kBoxA, unknown}));
    WriteFile(dir / "exceeded.pgs", Concat({kBoxA, huge}));
    // Damage that reads as an empty record whose length leads beyond the memory.
    WriteFile(dir / "beyond.pgs", Concat({kBoxA, RecordBuilder(u"", 0).Lengths(0x00100000, 0).Build()}));
    WriteFile(dir / "recovered.pgs", Concat({kBoxA, huge, kTray}));
    WriteFile(dir / "duplicate.pgs", Concat({kBoxA, FileImage().EndMark().bytes(), kBoxA}));
    // Every record the plain walk reads is good or empty, but an empty record hides an intact
    // program: damage. An intact program behind the end mark alone is none.
    const Bytes hiding = RecordBuilder(u"", 0).Body(kTray).Build();
    WriteFile(dir / "hidden.pgs", Concat({kBoxA, hiding, FileImage().EndMark().bytes()}));
    WriteFile(dir / "stale.pgs", Concat({kBoxA, FileImage().EndMark().bytes(), kTray}));
    struct Case
    {
        std::vector<std::string> arguments;
        int status;
    };
    const Case cases[] = {
        {{"clean.pgs"}, 0},
        {{"--test", "clean.pgs"}, 0},
        {{"bad.pgs"}, 1},
        {{"unknown.pgs"}, 1},
        {{"--salvage", "recovered.pgs"}, 1},
        {{"--salvage", "--past-end", "duplicate.pgs"}, 1},
        {{"--salvage", "duplicate.pgs"}, 0},
        {{"hidden.pgs"}, 1},
        {{"--test", "hidden.pgs"}, 1},
        {{"stale.pgs"}, 0},
        {{"--salvage", "stale.pgs"}, 0},
        {{"exceeded.pgs"}, 1},
        {{"beyond.pgs"}, 1},
        {{"missing.pgs"}, 2},
        {{"notes.txt"}, 2},
        {{"clean.pgs", "bad.pgs"}, 1},
        {{"bad.pgs", "missing.pgs", "clean.pgs"}, 2},
        {{"missing.pgs", "bad.pgs"}, 2},
        {{"bad.pgs", "clean.pgs"}, 1},
        {{"--frobnicate", "clean.pgs"}, 7},
        {{}, 7},
        {{"--test", "--save-active", "clean.pgs"}, 7},
        {{"--past-end", "clean.pgs"}, 7},
        {{"--list", "--json", "clean.pgs"}, 7},
    };
    for (const Case& c : cases)
    {
        const ProcessResult result = Run(c.arguments);
        EXPECT_EQ(result.exitStatus, c.status) << testing::PrintToString(c.arguments) << result.err;
    }
}

TEST_F(Cli, SaveActiveWritesProgramsAndReportsWhatItCouldNot)
{
    const Bytes later = RecordBuilder(u"BOX A", 4).BodyOfSize(9).Build();
    WriteFile(dir / "line3.pgs", Concat({kBoxA, kTray, later}));
    fs::create_directory(dir / "TRAY.pga");
    const ProcessResult result = Run({"--save-active", "line3.pgs"});
    EXPECT_EQ(result.exitStatus, 2) << "a failed save is a failed check";
    EXPECT_EQ(ReadFile(dir / "BOX A.pga"), later);
    EXPECT_EQ(result.err, Lines({"Failed to save active program TRAY",
                                 "Active program BOX A replaced an earlier one of the same name"}));
    EXPECT_EQ(result.out, Lines({"3 Files Checked...Done!", "File stored as: line3__.pgs", "Good Programs (kept)",
                                 "BOX A", "TRAY", "BOX A", "Bad Programs (deleted)"}));
}

TEST_F(Cli, SeveralFilesEachUnderItsOwnHeadingAndASummary)
{
    WriteFile(dir / "a.pgs", kBoxA);
    WriteFile(dir / "b.PGS", Concat({kTray, RecordBuilder(u"HUGE").Lengths(0xFFFFFFFF, 0).Build()}));
    const ProcessResult result = Run({"a.pgs", "missing.pgs", "b.PGS"});
    EXPECT_EQ(result.exitStatus, 2);
    // A run that failed keeps no cleaned file and says so; "Memory size exceeded." keeps the
    // programs found before it. The last line names the damaged and the failed files.
    EXPECT_EQ(result.out, Lines({"a.pgs", "1 Files Checked...Done!", "File stored as: a__.pgs",
                                 "Good Programs (kept)", "BOX A", "Bad Programs (deleted)",
                                 "missing.pgs", "0 Files Checked...", "Good Programs (not kept)", "Bad Programs (deleted)",
                                 "b.PGS", "1 Files Checked...", "File stored as: b__.PGS", "Good Programs (kept)", "TRAY",
                                 "Bad Programs (deleted)"}));
    EXPECT_EQ(result.err, Lines({"missing.pgs: Error: File not found.", "b.PGS: Error: Memory size exceeded.",
                                 "3 files checked: 1 without damage, 1 with damage (b.PGS), 1 failed (missing.pgs)"}));
    EXPECT_EQ(ReadFile(dir / "b__.PGS"), kTray);
}

// A file that is there but held by another program is "not found" all the same, with the system's
// reason after it; a file that is not there has no reason to add.
TEST_F(Cli, AFileInUseSaysTheSystemsReason)
{
    WriteFile(dir / "held.pgs", kBoxA);
    platform::CFile holder;
    ASSERT_EQ(holder.OpenForReading((dir / "held.pgs").u16string()), platform::OpenResult::Opened);
    const ProcessResult result = Run({"held.pgs", "missing.pgs"});
    EXPECT_EQ(result.exitStatus, 2);
    const std::string first = result.err.substr(0, result.err.find(NL));
#ifdef _WIN32
    EXPECT_TRUE(first.starts_with("held.pgs: Error: File not found. (") && first.ends_with(")")) << first;
#else
    EXPECT_EQ(first, "held.pgs: Error: File not found. (Resource temporarily unavailable)");
#endif
    EXPECT_NE(result.err.find(NL + "missing.pgs: Error: File not found." + NL), std::string::npos) << result.err;
}

TEST_F(Cli, ImproperPathIsSkippedAndTheOthersAreChecked)
{
    WriteFile(dir / "a.pgs", kBoxA);
    const ProcessResult result = Run({"notes.txt", "a.pgs"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.err, Lines({"notes.txt: Improper file name or file path.",
                                 "2 files checked: 1 without damage, 0 with damage, 1 failed (notes.txt)"}));
    EXPECT_EQ(result.out.find("notes.txt"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "a__.pgs"));
}

TEST_F(Cli, SalvageOnlyHeadingsAppearWhenTheyHaveEntries)
{
    WriteFile(dir / "clean.pgs", Concat({kBoxA, kLid}));
    EXPECT_EQ(Run({"--salvage", "clean.pgs"}).out, Lines({"2 Files Checked...Done!", "File stored as: clean__.pgs",
                                                          "Good Programs (kept)", "BOX A", "Bad Programs (deleted)",
                                                          "LID"}));
    WriteFile(dir / "twice.pgs", Concat({kBoxA, kLid, FileImage().EndMark().bytes(), kBoxA, kTray}));
    EXPECT_EQ(Run({"--salvage", "--past-end", "twice.pgs"}).out,
              Lines({"4 Files Checked...Done!", "File stored as: twice__.pgs", "Good Programs (kept)", "BOX A",
                     "Recovered Programs (kept)", "TRAY", "Bad Programs (deleted)", "LID",
                     "Duplicate Programs (left out)", "BOX A"}));
}

// Records that fill the memory to its last byte end the plain walk with "Unknown Program State":
// on the command line that is a walk done, and the records alone decide the status.
TEST_F(Cli, AFullMemoryIsNoErrorAndKeepsTheCleanedFile)
{
    const Bytes half = RecordBuilder(u"HALF").BodyOfSize(0xC0000 / 2 - 158).Build();
    WriteFile(dir / "full.pgs", Concat({half, half}));
    const ProcessResult result = Run({"full.pgs"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, Lines({"2 Files Checked...Done!", "File stored as: full__.pgs", "Good Programs (kept)", "HALF",
                                 "HALF", "Bad Programs (deleted)"}));
    EXPECT_EQ(ReadFile(dir / "full__.pgs"), Concat({half, half}));
    const json line = json::parse(Run({"--json", "--test", "full.pgs"}).out);
    EXPECT_TRUE(line["error"].is_null());
    EXPECT_EQ(line["memory_full"], true);
}

TEST_F(Cli, TestOnlyChecksAndWritesNothing)
{
    WriteFile(dir / "line3.pgs", Concat({kBoxA, kLid}));
    const ProcessResult result = Run({"--test", "line3.pgs"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, Lines({"2 Files Checked...Done!", "Good Programs (would be kept)", "BOX A",
                                 "Bad Programs (would be deleted)", "LID"}));
    EXPECT_FALSE(fs::exists(dir / "line3__.pgs"));
    EXPECT_TRUE(TemporaryFiles(dir.path()).empty());
}

// With --test the report is the one file written; a source without an extension (in a folder
// whose name makes it one to check) gets ".html".
TEST_F(Cli, ReportGoesBesideTheCleanedFileWithEveryOption)
{
    struct Case
    {
        std::vector<std::string> options;
        std::string source;
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {{}, "line3.pgs", {"line3__.html", "line3__.pgs"}},
        {{"--test"}, "line3.pgs", {"line3__.html"}},
        {{"--salvage", "--past-end", "--json"}, "backup.pgs/LINE3", {"LINE3__", "LINE3__.html"}},
        {{"--list", "--test"}, "backup.pgs/LINE3", {"LINE3__.html"}},
    };
    for (const Case& c : cases)
    {
        const TempDir folder;
        const fs::path source = folder / c.source;
        fs::create_directories(source.parent_path());
        WriteFile(source, Concat({kBoxA, kLid}));
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), {"--report", c.source});
        EXPECT_EQ(RunProcess(CliProgram(), arguments, folder.path()).exitStatus, 1);
        std::vector<std::string> written;
        for (const auto& entry : fs::directory_iterator(source.parent_path()))
        {
            if (entry.path() != source)
                written.push_back(entry.path().filename().string());
        }
        std::sort(written.begin(), written.end());
        EXPECT_EQ(written, c.written) << c.source;
    }
}

TEST_F(Cli, AReportThatCannotBeWrittenIsAFailedCheck)
{
    WriteFile(dir / "line3.pgs", kBoxA);
    fs::create_directory(dir / "line3__.html");
    const ProcessResult result = Run({"--report", "line3.pgs"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.err.find("line3.pgs: the report could not be written"), std::string::npos) << result.err;
    EXPECT_TRUE(fs::exists(dir / "line3__.pgs")) << "the cleaned file stands";
    EXPECT_TRUE(TemporaryFiles(dir.path()).empty());
}

TEST_F(Cli, NamesPrintAsUtf8AndALoneSurrogateAsReplacement)
{
    const Bytes accented = RecordBuilder(u"CAFÉ \u4E2D").Build();
    const Bytes broken = RecordBuilder().RawNameUnits({u'X', 0xD800, u'Y'}).WrongCrc().Build();
    WriteFile(dir / "names.pgs", Concat({accented, broken}));
    const ProcessResult result = Run({"names.pgs"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, Lines({"2 Files Checked...Done!", "File stored as: names__.pgs", "Good Programs (kept)",
                                 "CAF\xC3\x89 \xE4\xB8\xAD", "Bad Programs (deleted)", "X\xEF\xBF\xBDY"}));
}

// A name is data: it can neither make two entries, fake a heading nor reach the terminal as an
// escape sequence.
TEST_F(Cli, NamesThatCouldPassForLayoutAreQuoted)
{
    const Bytes faking = RecordBuilder(u"A\r\nBad Programs (deleted)").Build();
    const Bytes escaping = RecordBuilder(u"\x1b[2J\x1b]0;owned\x07").WrongCrc().Build();
    const Bytes quoted = RecordBuilder(u"\"Q\" \\ back").Build();
    const Bytes heading = RecordBuilder(u"Bad Programs (deleted)").Build();
    const Bytes countLine = RecordBuilder(u"7 Files Checked...Done!").Build();
    const Bytes storedAs = RecordBuilder(u"File stored as: x.pgs").Build();
    const Bytes spaced = RecordBuilder(u" SPACED ").Build();
    const Bytes inside = RecordBuilder(u"A Bad Programs (deleted)").Build();
    WriteFile(dir / "names.pgs", Concat({faking, escaping, quoted, heading, countLine, storedAs, spaced, inside}));
    const ProcessResult result = Run({"names.pgs"});
    EXPECT_EQ(result.out, Lines({"8 Files Checked...Done!", "File stored as: names__.pgs", "Good Programs (kept)",
                                 "\"A\\r\\nBad Programs (deleted)\"", "\"\\\"Q\\\" \\\\ back\"",
                                 "\"Bad Programs (deleted)\"", "\"7 Files Checked...Done!\"",
                                 "\"File stored as: x.pgs\"", "\" SPACED \"", "A Bad Programs (deleted)",
                                 "Bad Programs (deleted)", "\"\\x1b[2J\\x1b]0;owned\\x07\""}));
    EXPECT_EQ(result.out.find('\x1b'), std::string::npos);

    const ProcessResult asJson = Run({"--json", "--test", "names.pgs"});
    const json line = json::parse(asJson.out);
    EXPECT_EQ(line["good"][0], "A\r\nBad Programs (deleted)");
    EXPECT_EQ(line["bad"][0], "\x1b[2J\x1b]0;owned\x07");
    EXPECT_EQ(asJson.out.find('\x1b'), std::string::npos);
}

TEST_F(Cli, AFailedSaveQuotesANameThatEndsInASpace)
{
    WriteFile(dir / "x.pgs", RecordBuilder(u"NUL ").Build());
    std::error_code ignored;
    fs::create_directory(dir / "NUL .pga", ignored);
    const ProcessResult result = Run({"--save-active", "x.pgs"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.err, Lines({"Failed to save active program \"NUL \""}));
}

// A second name of the source, or the link it was opened through, must never be replaced.
TEST_F(Cli, ACleanedNameThatIsTheSourceIsRefused)
{
    const Bytes image = Concat({kBoxA, kLid});
    WriteFile(dir / "real__.pgs", image);
    fs::create_hard_link(dir / "real__.pgs", dir / "real.pgs");
    const ProcessResult result = Run({"real.pgs"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.err, Lines({"Error: The cleaned file would replace the source."}));
    EXPECT_EQ(result.out.find("File stored as"), std::string::npos) << result.out;
    EXPECT_EQ(ReadFile(dir / "real__.pgs"), image) << "the second name still holds the damaged program";
    EXPECT_TRUE(TemporaryFiles(dir.path()).empty());
    EXPECT_EQ(Run({"--test", "real.pgs"}).exitStatus, 1) << "a check alone writes nothing";
}

// The worked example of the read-me: one flipped bit in a length field of program 3.
Bytes TwentyProgramsWithADamagedLength(std::vector<Bytes>& programs)
{
    FileImage image;
    for (int i = 0; i < 20; ++i)
    {
        const std::u16string name = u"JOB " + std::u16string(1, static_cast<char16_t>(u'A' + i));
        programs.push_back(RecordBuilder(name).BodyOfSize(200 + 2 * static_cast<std::size_t>(i)).Build());
        image.Add(programs.back());
    }
    Bytes bytes = image.EndMark().bytes();
    const std::size_t third = programs[0].size() + programs[1].size() + programs[2].size();
    bytes[third + StoredProgram::kBodyLength1Offset + 3] ^= 0x04;
    return bytes;
}

TEST_F(Cli, SalvageTakesBackWhatThePlainWalkLoses)
{
    std::vector<Bytes> programs;
    WriteFile(dir / "line3.pgs", TwentyProgramsWithADamagedLength(programs));

    const ProcessResult plain = Run({"line3.pgs"});
    EXPECT_EQ(plain.exitStatus, 1);
    EXPECT_NE(plain.err.find("line3.pgs: 16 intact programs lie behind damage; --salvage takes them"),
              std::string::npos)
        << plain.err;

    const ProcessResult salvage = Run({"--salvage", "line3.pgs"});
    EXPECT_EQ(salvage.exitStatus, 1);
    EXPECT_EQ(salvage.err, "");
    std::string expected = Lines({"20 Files Checked...Done!", "File stored as: line3__.pgs", "Good Programs (kept)",
                                  "JOB A", "JOB B", "JOB C", "Recovered Programs (kept)"});
    for (char c = 'E'; c <= 'T'; ++c)
        expected += std::string("JOB ") + c + NL;
    expected += Lines({"Bad Programs (deleted)", "JOB D", "Duplicate Programs (left out)"});
    EXPECT_EQ(salvage.out.substr(0, salvage.out.find("JOB D")), expected.substr(0, expected.find("JOB D")));
    Bytes cleaned;
    for (std::size_t i = 0; i < programs.size(); ++i)
    {
        if (i != 3)
            cleaned.insert(cleaned.end(), programs[i].begin(), programs[i].end());
    }
    EXPECT_EQ(ReadFile(dir / "line3__.pgs"), cleaned);
}

// The rows of the --list table, below its heading.
std::vector<std::string> TableRows(const std::string& out)
{
    std::vector<std::string> rows;
    const std::size_t table = out.find("  offset       size  state       verdict");
    if (table == std::string::npos)
        return rows;
    for (std::size_t at = out.find(NL, table) + NL.size(); at < out.size();)
    {
        const std::size_t end = out.find(NL, at);
        rows.push_back(out.substr(at, end - at));
        at = end + NL.size();
    }
    return rows;
}

TEST_F(Cli, ListShowsEveryRecordAndWhatASearchPassedOver)
{
    std::vector<Bytes> programs;
    WriteFile(dir / "line3.pgs", TwentyProgramsWithADamagedLength(programs));
    const ProcessResult result = Run({"--salvage", "--list", "--test", "line3.pgs"});
    const std::size_t table = result.out.find("  offset       size  state       verdict");
    ASSERT_NE(table, std::string::npos) << result.out;
    const std::string lists = result.out.substr(0, table);
    EXPECT_TRUE(lists.ends_with(NL + NL) && !lists.ends_with(NL + NL + NL))
        << "one blank line between the lists and the table: " << result.out;
    const std::vector<std::string> rows = TableRows(result.out);
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows[0].substr(0, 8), "       0");
    EXPECT_NE(rows[0].find("0x00000001  good"), std::string::npos) << rows[0];
    EXPECT_NE(rows[3].find("bad "), std::string::npos) << rows[3];
    EXPECT_NE(rows[4].find("skipped"), std::string::npos) << rows[4];
    EXPECT_NE(rows[5].find("recovered"), std::string::npos) << rows[5];
    EXPECT_TRUE(rows[5].ends_with("JOB E")) << rows[5];
}

// Empty records one after another make one row; the end mark a salvage searched behind has a row
// of its own before the stretch it passed over.
TEST_F(Cli, ListShowsARunOfEmptyRecordsAndTheEndMarkInRowsOfTheirOwn)
{
    const Bytes empty = RecordBuilder(u"", 0).BodyOfSize(10).Build();
    const Bytes endMark = FileImage().EndMark().bytes();
    WriteFile(dir / "line3.pgs", Concat({kBoxA, empty, empty, empty, kTray, endMark, Bytes(40, 0x00),
                                         RecordBuilder(u"OLD").BodyOfSize(30).Build()}));
    const ProcessResult result = Run({"--salvage", "--past-end", "--list", "--test", "line3.pgs"});
    const std::vector<std::string> rows = TableRows(result.out);
    ASSERT_EQ(rows.size(), 6u) << result.out;
    EXPECT_EQ(rows[1], "     162        504  0x00000000  empty x 3      -         -         -") << rows[1];
    const std::string endMarkAt = std::to_string(kBoxA.size() + 3 * empty.size() + kTray.size());
    EXPECT_TRUE(rows[3].find(endMarkAt) != std::string::npos && rows[3].find("end-mark") != std::string::npos) << rows[3];
    EXPECT_TRUE(rows[4].find(endMarkAt) != std::string::npos && rows[4].find("skipped") != std::string::npos) << rows[4];
    EXPECT_TRUE(rows[5].ends_with("past-end  OLD")) << rows[5];
}

// An undamaged file of 130 programs: the 30 behind the 100th record lie after the plain walk's
// limit, not behind damage, and a salvage takes them.
TEST_F(Cli, ProgramsAfterTheHundredthRecordAreToldApart)
{
    FileImage image;
    for (int i = 0; i < 130; ++i)
        image.Add(RecordBuilder(u"JOB " + platform::Decimal(static_cast<std::uint64_t>(i))).BodyOfSize(20));
    WriteFile(dir / "line3.pgs", image.EndMark().bytes());
    const ProcessResult result = Run({"--json", "--test", "line3.pgs"});
    EXPECT_EQ(result.err, "line3.pgs: 30 intact programs lie after the 100th record; --salvage takes them" + NL);
    const json line = json::parse(result.out);
    EXPECT_EQ(line["left_behind"], 30);
    EXPECT_EQ(line["left_behind_after_limit"], 30);
}

TEST_F(Cli, JsonGivesOneObjectPerFile)
{
    std::vector<Bytes> programs;
    WriteFile(dir / "line3.pgs", TwentyProgramsWithADamagedLength(programs));
    WriteFile(dir / "a.pgs", Concat({kBoxA, FileImage().EndMark().bytes(), kTray}));
    const ProcessResult result = Run({"--json", "--salvage", "line3.pgs", "missing.pgs", "a.pgs"});
    EXPECT_EQ(result.exitStatus, 2);
    std::vector<json> lines;
    for (std::size_t at = 0; at < result.out.size();)
    {
        const std::size_t end = result.out.find('\n', at);
        lines.push_back(json::parse(result.out.substr(at, end - at)));
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), 3u);

    const json& salvaged = lines[0];
    EXPECT_EQ(salvaged["path"], "line3.pgs");
    EXPECT_EQ(fs::path(salvaged["cleaned"].get<std::string>()), fs::canonical(dir / "line3__.pgs"));
    EXPECT_TRUE(salvaged["error"].is_null());
    EXPECT_EQ(salvaged["examined"], 20);
    EXPECT_EQ(salvaged["good"], json({"JOB A", "JOB B", "JOB C"}));
    EXPECT_EQ(salvaged["bad"], json({"JOB D"}));
    EXPECT_EQ(salvaged["recovered"].size(), 16u);
    EXPECT_EQ(salvaged["left_behind"], 0);
    const json& bad = salvaged["records"][3];
    EXPECT_EQ(bad["verdict"], "bad");
    EXPECT_EQ(bad["state"], 1);
    EXPECT_TRUE(bad["crc_computed"].is_number());
    EXPECT_NE(bad["crc_computed"], bad["crc_stored"]);
    EXPECT_EQ(bad["past_end"], false);
    ASSERT_EQ(salvaged["skipped"].size(), 1u);
    EXPECT_EQ(salvaged["skipped"][0]["offset"], bad["offset"]);

    EXPECT_EQ(lines[1]["path"], "missing.pgs");
    EXPECT_TRUE(lines[1]["cleaned"].is_null());
    EXPECT_EQ(lines[1]["error"], "File not found.");
    EXPECT_EQ(lines[1]["records"], json::array());

    EXPECT_EQ(lines[2]["left_behind"], 1);
    EXPECT_EQ(lines[2]["left_behind_past_end"], 1);
    EXPECT_EQ(lines[2]["records"][0]["crc_computed"], lines[2]["records"][0]["crc_stored"]);
    EXPECT_NE(result.err.find("a.pgs: 1 intact program lies behind the end mark (it may be an older copy); --salvage --past-end takes it"), std::string::npos)
        << result.err;
}

TEST_F(Cli, UsageVersionAndHelp)
{
    struct Case
    {
        std::vector<std::string> arguments;
        int status;
        bool outputs;
    };
    const Case cases[] = {
        {{}, 7, false},
        {{"--frobnicate", "a.pgs"}, 7, false},
        {{"--help"}, 0, true},
    };
    for (const Case& c : cases)
    {
        const ProcessResult result = Run(c.arguments);
        EXPECT_EQ(result.exitStatus, c.status);
        EXPECT_EQ(result.out.find("usage: jobsift-cli"), c.outputs ? 0u : std::string::npos);
        if (!c.outputs)
        {
            EXPECT_NE(result.err.find("usage:"), std::string::npos);
        }
    }
    const ProcessResult version = Run({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.out, Lines({"JOBSIFT " JOBSIFT_VERSION_TEXT}));
}

// A folder stands for every .pgs file in it and below it, in sorted order; the program's own
// outputs and temporary files are passed over.
TEST_F(Cli, AFolderChecksEveryStoredProgramFileBelowIt)
{
    fs::create_directories(dir / "backup" / "line2");
    WriteFile(dir / "backup" / "line1.pgs", kBoxA);
    WriteFile(dir / "backup" / "line2" / "b.PGS", kTray);
    WriteFile(dir / "backup" / "line2" / "a.Pgs", Concat({kBoxA, kLid}));
    WriteFile(dir / "backup" / "line1__.pgs", kBoxA);
    WriteFile(dir / "backup" / "~jobsift-0123456789ab.tmp", kBoxA);
    WriteFile(dir / "backup" / "notes.txt", kBoxA);
    const ProcessResult result = Run({"--test", "backup"});
    EXPECT_EQ(result.exitStatus, 1);
    const std::string sep(1, fs::path::preferred_separator);
    const std::string first = "backup" + sep + "line1.pgs";
    const std::string second = "backup" + sep + "line2" + sep + "a.Pgs";
    const std::string third = "backup" + sep + "line2" + sep + "b.PGS";
    const std::size_t at1 = result.out.find(first + NL);
    const std::size_t at2 = result.out.find(second + NL);
    const std::size_t at3 = result.out.find(third + NL);
    ASSERT_NE(at1, std::string::npos) << result.out;
    EXPECT_LT(at1, at2);
    EXPECT_LT(at2, at3);
    EXPECT_NE(at3, std::string::npos);
    EXPECT_EQ(result.out.find("line1__"), std::string::npos);
    EXPECT_EQ(result.err, Lines({"3 files checked: 2 without damage, 1 with damage (" + second + "), 0 failed"}));

    fs::create_directory(dir / "nothing");
    EXPECT_EQ(Run({"nothing"}).exitStatus, 2);
}

// "jobsift-cli *.pgs" a second time: the shell names the cleaned copies of the first run too.
TEST_F(Cli, ACleanedCopyNamedBesideItsSourceIsLeftOut)
{
    WriteFile(dir / "line1.pgs", kBoxA);
    ASSERT_EQ(Run({"line1.pgs"}).exitStatus, 0);
    const ProcessResult again = Run({"line1.pgs", "line1__.pgs"});
    EXPECT_EQ(again.exitStatus, 0);
    EXPECT_FALSE(fs::exists(dir / "line1____.pgs"));
    EXPECT_NE(again.err.find("line1__.pgs is left out: it is the cleaned copy of another file named here"),
              std::string::npos)
        << again.err;
    // Named alone, a cleaned file is checked like any other.
    EXPECT_EQ(Run({"--test", "line1__.pgs"}).exitStatus, 0);

    // Only beside its own source: the same name in another folder is a file of its own.
    fs::create_directory(dir / "a");
    fs::create_directory(dir / "b");
    WriteFile(dir / "a" / "line1.pgs", kBoxA);
    WriteFile(dir / "b" / "line1__.pgs", Concat({kTray, kLid}));
    const std::string sep(1, fs::path::preferred_separator);
    const ProcessResult both = Run({"a" + sep + "line1.pgs", "b" + sep + "line1__.pgs"});
    EXPECT_EQ(both.exitStatus, 1) << both.err;
    EXPECT_TRUE(fs::exists(dir / "a" / "line1__.pgs"));
    EXPECT_EQ(ReadFile(dir / "b" / "line1____.pgs"), kTray);
    // Two spellings of one folder are one folder.
    const ProcessResult spelled = Run({"." + sep + "line1.pgs", "line1__.pgs"});
    EXPECT_NE(spelled.err.find("line1__.pgs is left out"), std::string::npos) << spelled.err;
}

#ifdef _WIN32
// The Windows console hands "*" and "?" on as typed: the program expands them itself.
TEST_F(Cli, WildcardsAreExpandedOnWindows)
{
    WriteFile(dir / "line1.pgs", kBoxA);
    WriteFile(dir / "line2.PGS", kTray);
    WriteFile(dir / "line1__.pgs", kBoxA);
    const ProcessResult result = Run({"--test", "*.pgs"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out.find("line1.pgs" + NL), 0u) << result.out;
    EXPECT_NE(result.out.find("line2.PGS" + NL), std::string::npos);
    EXPECT_EQ(result.out.find("line1__"), std::string::npos);
    EXPECT_EQ(Run({"line?.pgx"}).exitStatus, 2);

    // "?" stands for exactly one character: neither none nor two.
    WriteFile(dir / "line.pgs", kLid);
    WriteFile(dir / "line12.pgs", kLid);
    const ProcessResult one = Run({"--test", "line?.pgs"});
    EXPECT_EQ(one.exitStatus, 0) << one.out;
    EXPECT_EQ(one.out.find("line1.pgs" + NL), 0u) << one.out;
    EXPECT_NE(one.out.find("line2.PGS" + NL), std::string::npos);
    EXPECT_EQ(one.out.find("LID"), std::string::npos);
}
#else
// On a terminal the worker runs on a thread of its own beside the live count; the results are
// the same as anywhere else.
TEST_F(Cli, OnATerminalTheWorkerRunsBesideTheLiveCount)
{
    FileImage image;
    for (int i = 0; i < 60; ++i)
        image.Add(RecordBuilder(u"P").BodyOfSize(12000));
    WriteFile(dir / "big.pgs", image.bytes());
    WriteFile(dir / "bad.pgs", Concat({kBoxA, kLid}));
    const ProcessResult result = RunOnTerminal(CliProgram(), {"big.pgs", "bad.pgs"}, dir.path());
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.out.find("60 Files Checked...Done!"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("LID"), std::string::npos);
    EXPECT_NE(result.out.find("2 files checked: 1 without damage, 1 with damage (bad.pgs), 0 failed"), std::string::npos);
    EXPECT_EQ(ReadFile(dir / "bad__.pgs"), kBoxA);
}

// On a terminal both streams meet: an error line follows the block of its own file.
TEST_F(Cli, InABatchAnErrorLineNamesItsFileAndFollowsItsBlock)
{
    WriteFile(dir / "a.pgs", kBoxA);
    WriteFile(dir / "b.pgs", kTray);
    const ProcessResult result = RunOnTerminal(CliProgram(), {"a.pgs", "missing.pgs", "b.pgs"}, dir.path());
    EXPECT_EQ(result.exitStatus, 2);
    const std::size_t heading = result.out.find("missing.pgs\r\n");
    const std::size_t error = result.out.find("missing.pgs: Error: File not found.\r\n");
    const std::size_t next = result.out.find("b.pgs\r\n");
    ASSERT_NE(error, std::string::npos) << result.out;
    EXPECT_LT(heading, error);
    EXPECT_LT(error, next);
}

// Linux file names are bytes: each is opened as given, and its cleaned copy is named from the
// same bytes. Only what is printed shows U+FFFD.
TEST_F(Cli, FileNamesThatAreNotUtf8AreOpenedAsGiven)
{
    WriteFile(dir / "bad\xff.pgs", Concat({kBoxA, kLid}));
    WriteFile(dir / "bad\xef\xbf\xbd.pgs", kTray);
    const ProcessResult result = Run({"bad\xff.pgs"});
    EXPECT_EQ(result.exitStatus, 1) << result.err;
    EXPECT_EQ(ReadFile(dir / "bad\xff__.pgs"), kBoxA);
    EXPECT_FALSE(fs::exists(dir / "bad\xef\xbf\xbd__.pgs"));
    EXPECT_NE(result.out.find("File stored as: bad\xef\xbf\xbd__.pgs"), std::string::npos) << result.out;

    fs::create_directory(dir / "latin1");
    WriteFile(dir / "latin1" / "Pr\xfc" "fung.pgs", Concat({kTray, kLid}));
    EXPECT_EQ(Run({"latin1/Pr\xfc" "fung.pgs"}).exitStatus, 1);
    EXPECT_EQ(ReadFile(dir / "latin1" / "Pr\xfc" "fung__.pgs"), kTray);
    fs::remove(dir / "latin1" / "Pr\xfc" "fung__.pgs");
    const ProcessResult walked = Run({"latin1"});
    EXPECT_EQ(walked.exitStatus, 1) << walked.err;
    EXPECT_EQ(ReadFile(dir / "latin1" / "Pr\xfc" "fung__.pgs"), kTray);
}

TEST_F(Cli, ALinkFromTheSourceToItsCleanedNameIsRefused)
{
    const Bytes image = Concat({kBoxA, kLid});
    WriteFile(dir / "real__.pgs", image);
    fs::create_symlink("real__.pgs", dir / "real.pgs");
    const ProcessResult result = Run({"real.pgs"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.err, Lines({"Error: The cleaned file would replace the source."}));
    EXPECT_EQ(ReadFile(dir / "real__.pgs"), image);
    EXPECT_TRUE(fs::is_symlink(dir / "real.pgs"));
    EXPECT_TRUE(TemporaryFiles(dir.path()).empty());

    // The other way round the link is only a name in the way: it is replaced, never written through.
    WriteFile(dir / "other.pgs", image);
    fs::create_symlink("other.pgs", dir / "other__.pgs");
    EXPECT_EQ(Run({"other.pgs"}).exitStatus, 1);
    EXPECT_FALSE(fs::is_symlink(dir / "other__.pgs"));
    EXPECT_EQ(ReadFile(dir / "other.pgs"), image);
}

// A folder that root cannot read either: one whose path is too long for the system to open.
const std::string kDeepName(200, 'd');

void MakeTooDeepToOpen(const fs::path& top)
{
    fs::create_directory(top);
    int folder = ::open(top.c_str(), O_RDONLY | O_DIRECTORY);
    for (int depth = 0; depth < 24 && folder >= 0; ++depth)
    {
        EXPECT_EQ(::mkdirat(folder, kDeepName.c_str(), 0755), 0);
        const int inner = ::openat(folder, kDeepName.c_str(), O_RDONLY | O_DIRECTORY);
        ::close(folder);
        folder = inner;
    }
    ::close(folder);
}

// std::filesystem cannot name what lies that deep either: the chain comes down folder by folder.
void RemoveTooDeep(const fs::path& top)
{
    std::vector<int> folders{::open(top.c_str(), O_RDONLY | O_DIRECTORY)};
    while (folders.back() >= 0)
        folders.push_back(::openat(folders.back(), kDeepName.c_str(), O_RDONLY | O_DIRECTORY));
    folders.pop_back();
    for (std::size_t i = folders.size() - 1; i > 0; --i)
    {
        ::close(folders[i]);
        ::unlinkat(folders[i - 1], kDeepName.c_str(), AT_REMOVEDIR);
    }
    ::close(folders[0]);
}

TEST_F(Cli, AFolderThatCannotBeReadIsAFailedInput)
{
    const fs::path top = dir / "deep";
    MakeTooDeepToOpen(top);
    WriteFile(top / "line1.pgs", kBoxA);
    const ProcessResult result = Run({"--test", "deep"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.err.find(": this folder cannot be read"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("2 files checked: 1 without damage, 0 with damage, 1 failed"), std::string::npos)
        << result.err;
    RemoveTooDeep(top);
}

TEST_F(Cli, OutputsTakeTheSourcesPermissions)
{
    struct Case
    {
        unsigned source;
        unsigned umask;
        unsigned outputs;
    };
    const Case cases[] = {{0600, 022, 0600}, {0644, 022, 0644}, {0666, 027, 0640}, {0755, 022, 0755}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::oct << c.source << " under " << c.umask);
        WriteFile(dir / "x.pgs", kBoxA);
        fs::permissions(dir / "x.pgs", static_cast<fs::perms>(c.source));
        const mode_t before = ::umask(c.umask);
        const ProcessResult result = Run({"--save-active", "x.pgs"});
        ::umask(before);
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        for (const char* output : {"x__.pgs", "BOX A.pga"})
        {
            struct stat info {};
            ASSERT_EQ(::stat((dir / output).c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, c.outputs) << output;
        }
    }
}

TEST_F(Cli, AFifoIsRefusedAtOnce)
{
    ASSERT_EQ(::mkfifo((dir / "x.pgs").c_str(), 0600), 0);
    RunningProcess cli(CliProgram(), {"x.pgs"}, dir.path());
    const ProcessResult result = cli.Wait(std::chrono::seconds(10));
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.err, Lines({"Error: Not a regular file."}));
}

// With its streams closed the program must not write its messages into its own files, and a
// report that cannot be written is a failed check.
TEST_F(Cli, AReportThatCannotBeWrittenFailsTheCheck)
{
    const Bytes image = Concat({kBoxA, kTray});
    WriteFile(dir / "x.pgs", image);
    fs::create_directory(dir / "TRAY.pga");
    RunningProcess closed(CliProgram(), {"--save-active", "x.pgs"}, dir.path(), StreamSetup::Closed);
    EXPECT_EQ(closed.Wait().exitStatus, 2);
    EXPECT_EQ(ReadFile(dir / "x__.pgs"), image);
    EXPECT_EQ(ReadFile(dir / "BOX A.pga"), kBoxA);

    WriteFile(dir / "clean.pgs", kBoxA);
    RunningProcess full(CliProgram(), {"clean.pgs"}, dir.path(), StreamSetup::DiskFull);
    EXPECT_EQ(full.Wait().exitStatus, 2);
}

// Many full images, so that a signal finds the program in the middle of its work.
std::vector<std::string> ManyFullImages(const TempDir& dir, std::vector<Bytes>& contents)
{
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i)
    {
        FileImage image;
        for (int r = 0; r < 100; ++r)
            image.Add(RecordBuilder(u"P" + std::u16string(1, static_cast<char16_t>(u'A' + r % 26)))
                          .BodyOfSize(7600 + static_cast<std::size_t>(i), static_cast<std::uint8_t>(r)));
        names.push_back("f" + std::to_string(100 + i) + ".pgs");
        WriteFile(dir / names.back(), image.bytes());
        contents.push_back(image.bytes());
    }
    return names;
}

// Each source's cleaned file as it stood before the run.
void WriteOlderCleanedFiles(const TempDir& dir, const std::vector<std::string>& names, const Bytes& older)
{
    for (const std::string& name : names)
        WriteFile(dir / (name.substr(0, name.size() - 4) + "__.pgs"), older);
}

// Every cleaned file is the older one or the complete new one.
void ExpectWholeOrOlder(const TempDir& dir, const std::vector<std::string>& names, const std::vector<Bytes>& contents,
                        const Bytes& older)
{
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        const fs::path cleaned = dir / (names[i].substr(0, names[i].size() - 4) + "__.pgs");
        const Bytes file = ReadFile(cleaned);
        EXPECT_TRUE(file == older || file == contents[i]) << cleaned << " holds " << file.size() << " bytes";
    }
}

TEST_F(Cli, CtrlCStopsInOrderWithStatus130)
{
    std::vector<Bytes> contents;
    const std::vector<std::string> names = ManyFullImages(dir, contents);
    const Bytes older(64, 0x42);
    WriteOlderCleanedFiles(dir, names, older);
    RunningProcess cli(CliProgram(), names, dir.path(), StreamSetup::Held);
    // Once the first file is done the program is surely watching for interrupts, with many to go:
    // it stops once a page of its report waits unread.
    const fs::path first = dir / "f100__.pgs";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ReadFile(first).size() != contents[0].size() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    cli.Signal(SIGINT);
    const ProcessResult result = cli.Wait();
    EXPECT_EQ(result.exitStatus, 130) << result.err;
    EXPECT_TRUE(result.err.ends_with("jobsift-cli: interrupted\n")) << result.err;
    EXPECT_TRUE(TemporaryFiles(dir.path()).empty());
    ExpectWholeOrOlder(dir, names, contents, older);
}

// Address spaces in KiB in which the command runs out of memory at different points of its work.
const int kAddressSpaces[] = {6800, 7000, 7400, 7800, 8200, 9000};

// Memory that runs out, wherever in the command it does, ends the command with one of its own
// statuses and leaves no temporary file: the command runs in address spaces too small for parts
// of its work, from starting a check to printing the page of a salvage.
TEST_F(Cli, RunningOutOfMemoryEndsWithAStatusNeverAnAbort)
{
#if defined(JOBSIFT_CHILD_EMULATOR) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "an emulator or a sanitizer needs more address space than the program itself";
#endif
    std::vector<Bytes> contents;
    const std::vector<std::string> names = ManyFullImages(dir, contents);
    const std::vector<std::string> files(names.begin(), names.begin() + 2);
    for (const int kib : kAddressSpaces)
    {
        std::vector<std::string> words = {"-c", "ulimit -v " + std::to_string(kib) + " && exec \"$0\" \"$@\"",
                                          CliProgram().string(), "--salvage", "--save-active", "--list", "--report"};
        words.insert(words.end(), files.begin(), files.end());
        const ProcessResult result = RunProcess("/bin/sh", words, dir.path());
        EXPECT_TRUE(result.exitStatus >= 0 && result.exitStatus <= 2) << kib << " KiB: " << result.exitStatus << "\n"
                                                                       << result.err;
        EXPECT_TRUE(TemporaryFiles(dir.path()).empty()) << kib << " KiB";
    }
}

// A kill leaves no half-written file that looks like a result; what it may leave is a temporary
// file that the next run passes over. Each kill comes right after the program made its n-th
// temporary file; the program stops once a page of its report waits unread, after some ten files,
// so it is still running then however fast it is.
TEST_F(Cli, AKilledRunLeavesEveryOutputOldOrWhole)
{
    std::vector<Bytes> contents;
    const std::vector<std::string> names = ManyFullImages(dir, contents);
    const Bytes older(64, 0x42);
    WriteOlderCleanedFiles(dir, names, older);
    for (const int made : {1, 5, 10})
    {
        FolderWatch watch(dir.path());
        RunningProcess cli(CliProgram(), names, dir.path(), StreamSetup::Held);
        ASSERT_TRUE(watch.WaitForMade(made)) << made;
        cli.Signal(SIGKILL);
        EXPECT_EQ(cli.Wait().exitStatus, 128 + SIGKILL);
        ExpectWholeOrOlder(dir, names, contents, older);
    }
    const ProcessResult again = Run({"--test", "."});
    EXPECT_EQ(again.exitStatus, 0) << again.err;
    EXPECT_EQ(again.err, Lines({"40 files checked: 40 without damage, 0 with damage, 0 failed"}));
}
#endif
}

namespace
{
const Bytes kCutTray = FileImage().Add(kBoxA).Add(kTray).Truncate(kBoxA.size() + 170).bytes();

// 130 records: the plain walk takes the first 100 and leaves the rest out of the cleaned file.
// Programs of distinct names: "P0", "P1" and so on.
RecordBuilder Numbered(int number, std::size_t bodySize)
{
    std::u16string name = u"P";
    name += platform::Decimal(static_cast<std::uint64_t>(number));
    return RecordBuilder(name).BodyOfSize(bodySize);
}

Bytes HundredAndThirty()
{
    FileImage image;
    for (int i = 0; i < 130; ++i)
        image.Add(Numbered(i, 4));
    return image.bytes();
}

std::string CutTrayPlace()
{
    return "the file ends at " + std::to_string(kBoxA.size() + 170) + ", inside TRAY (offset " +
           std::to_string(kBoxA.size()) + ", " + std::to_string(kTray.size()) + " bytes)";
}
}

// One line a file: the verdict, the file as given and why; the status of each kind on its own.
TEST_F(Cli, BriefGivesOneLineAFileAndItsStatus)
{
    WriteFile(dir / "clean.pgs", Concat({kBoxA, kTray}));
    WriteFile(dir / "bad.pgs", Concat({kBoxA, kLid}));
    WriteFile(dir / "cut.pgs", kCutTray);
    WriteFile(dir / "many.pgs", HundredAndThirty());
    WriteFile(dir / "exceeded.pgs", Concat({kBoxA, RecordBuilder(u"HUGE").Lengths(0xFFFFFFFF, 0).Build()}));
    struct Case
    {
        const char* file;
        std::string line;
        int status;
    };
    const Case cases[] = {
        {"clean.pgs", "OK clean.pgs: 2 good", 0},
        {"bad.pgs", "DAMAGED bad.pgs: 1 bad", 1},
        {"cut.pgs", "DAMAGED cut.pgs: " + CutTrayPlace() + ", 1 bad", 1},
        {"many.pgs", "INCOMPLETE many.pgs: 100 good, 30 intact after the 100th record", 1},
        {"exceeded.pgs", "DAMAGED exceeded.pgs: Memory size exceeded.", 1},
        {"missing.pgs", "FAILED missing.pgs: File not found.", 2},
        {"notes.txt", "FAILED notes.txt: Improper file name or file path.", 2},
    };
    std::vector<std::string> all = {"--test", "--brief"};
    std::string lines;
    for (const Case& c : cases)
    {
        const ProcessResult result = Run({"--test", "--brief", c.file});
        EXPECT_EQ(result.out, c.line + NL) << c.file;
        EXPECT_EQ(result.exitStatus, c.status) << c.file;
        all.push_back(c.file);
        lines += c.line + NL;
    }
    const ProcessResult batch = Run(all);
    EXPECT_EQ(batch.out, lines);
    EXPECT_EQ(batch.exitStatus, 2);
    EXPECT_EQ(batch.err, Lines({"7 files checked: 1 without damage, 4 with damage, 2 failed"}));
    EXPECT_EQ(Run({"--brief", "--json", "clean.pgs"}).exitStatus, 7);
}

// Without --brief the last line names the damaged and the failed files while there are at most
// ten of each.
TEST_F(Cli, TheLastLineNamesFewFilesAndPointsToBriefForMany)
{
    std::vector<std::string> words = {"--test", "clean.pgs"};
    WriteFile(dir / "clean.pgs", kBoxA);
    for (int i = 0; i < 11; ++i)
    {
        const std::string name = "bad" + std::to_string(i) + ".pgs";
        WriteFile(dir / name, Concat({kBoxA, kLid}));
        words.push_back(name);
    }
    words.push_back("missing.pgs");
    const ProcessResult result = Run(words);
    EXPECT_NE(result.err.find(NL + "13 files checked: 1 without damage, 11 with damage (--brief lists them), 1 failed "
                                   "(missing.pgs)" + NL),
              std::string::npos)
        << result.err;
}

// A header cut inside bytes that are not free memory reads as an end mark: the copy would pass for
// whole.
TEST_F(Cli, ACopyCutShortSaysWhere)
{
    WriteFile(dir / "cut.pgs", kCutTray);
    WriteFile(dir / "clean.pgs", Concat({kBoxA, kTray}));
    WriteFile(dir / "header.pgs", FileImage().Add(kBoxA).Add(kTray).Truncate(kBoxA.size() + 40).bytes());
    const ProcessResult cut = Run({"--test", "cut.pgs"});
    EXPECT_EQ(cut.exitStatus, 1);
    EXPECT_EQ(cut.err, Lines({"cut.pgs: " + CutTrayPlace() + ": the copy may have been cut short"}));
    const ProcessResult header = Run({"--test", "header.pgs"});
    EXPECT_EQ(header.exitStatus, 1);
    EXPECT_EQ(header.err, Lines({"header.pgs: the file ends at " + std::to_string(kBoxA.size() + 40) +
                                 ", inside the header of a record (offset " + std::to_string(kBoxA.size()) +
                                 ", 158 bytes): the copy may have been cut short"}));
    const json line = json::parse(Run({"--test", "--json", "cut.pgs"}).out);
    EXPECT_EQ(line["cut_short"], json({{"at", kBoxA.size() + 170}, {"record_offset", kBoxA.size()}}));
    const json whole = json::parse(Run({"--test", "--json", "clean.pgs"}).out);
    EXPECT_TRUE(whole["error"].is_null());
    EXPECT_TRUE(whole["cut_short"].is_null());
    ASSERT_EQ(Run({"--test", "--report", "cut.pgs"}).exitStatus, 1);
    const Bytes page = ReadFile(dir / "cut__.html");
    EXPECT_NE(std::string(page.begin(), page.end()).find("<tr><th>Cut short</th><td>" + CutTrayPlace()), std::string::npos);
}

TEST_F(Cli, JsonNamesTheFileItChecked)
{
    WriteFile(dir / "clean.pgs", kBoxA);
    const json line = json::parse(Run({"--test", "--json", "clean.pgs"}).out);
    EXPECT_EQ(line["size"], kBoxA.size());
    EXPECT_TRUE(line["crc32"].is_number_unsigned());
    EXPECT_EQ(line["version"], JOBSIFT_VERSION_TEXT);
    const std::string at = line["checked_at"];
    EXPECT_TRUE(at.size() == 25 && at[10] == 'T' && (at[19] == '+' || at[19] == '-')) << at;
}

// Every output under --out, laid out as the sources below a FOLDER are; each file's active
// programs in a folder of its own, so that two controllers' programs never meet.
TEST_F(Cli, OutKeepsEveryOutputUnderItsFolder)
{
    fs::create_directories(dir / "backups" / "c1");
    fs::create_directories(dir / "backups" / "c2");
    WriteFile(dir / "backups" / "c1" / "line3.pgs", Concat({kBoxA, kLid}));
    WriteFile(dir / "backups" / "c2" / "line3.pgs", Concat({kBoxA, kTray}));
    const ProcessResult result = Run({"--out", "out/new", "--report", "--save-active", "backups"});
    EXPECT_EQ(result.exitStatus, 1) << result.err;
    for (const char* controller : {"c1", "c2"})
    {
        const fs::path out = dir / "out" / "new" / controller;
        EXPECT_TRUE(fs::exists(out / "line3__.pgs")) << controller;
        EXPECT_TRUE(fs::exists(out / "line3__.html")) << controller;
        EXPECT_EQ(ReadFile(out / "line3__" / "BOX A.pga"), kBoxA) << controller;
        EXPECT_EQ(std::distance(fs::directory_iterator(dir / "backups" / controller), fs::directory_iterator()), 1)
            << "nothing beside the source";
    }
    EXPECT_EQ(ReadFile(dir / "out" / "new" / "c2" / "line3__" / "TRAY.pga"), kTray);
    EXPECT_EQ(result.err.find("replaced an earlier one"), std::string::npos) << result.err;

    // Named one by one, the two sources would share their outputs: the second is refused.
    const std::string c2 = (fs::path("backups") / "c2" / "line3.pgs").string();
    const ProcessResult named = Run({"--out", "flat", (fs::path("backups") / "c1" / "line3.pgs").string(), c2});
    EXPECT_EQ(named.exitStatus, 2);
    EXPECT_NE(named.err.find(c2 + ": not checked: its output "), std::string::npos) << named.err;
    EXPECT_EQ(ReadFile(dir / "flat" / "line3__.pgs"), kBoxA) << "the first file's, untouched by the second";
}

TEST_F(Cli, SeveralFilesKeepTheirActiveProgramsApart)
{
    WriteFile(dir / "a.pgs", kBoxA);
    WriteFile(dir / "b.pgs", Concat({kBoxA, kTray}));
    const ProcessResult result = Run({"--save-active", "a.pgs", "b.pgs"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(ReadFile(dir / "a__" / "BOX A.pga"), kBoxA);
    EXPECT_EQ(ReadFile(dir / "b__" / "TRAY.pga"), kTray);
    EXPECT_FALSE(fs::exists(dir / "BOX A.pga"));
    EXPECT_EQ(result.err, Lines({"2 files checked: 2 without damage, 0 with damage, 0 failed"}));
}

// An output that would replace a source or another output of the same command is refused for the
// file it belongs to, naming both; nothing is replaced.
TEST_F(Cli, AnOutputThatWouldReplaceASourceOrAnotherIsRefused)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> sources;
        std::vector<std::string> arguments;
        std::string kept; // a file that must keep its bytes
        std::string named; // what the error line names
    };
    const std::string sep(1, fs::path::preferred_separator);
    const Case cases[] = {
        {"a report over the cleaned file", {"x.pgs" + sep + "line3.html"}, {"--report"}, "x.pgs" + sep + "line3__.html",
         "line3__.html is an output of x.pgs" + sep + "line3.html too"},
        {"a report over the cleaned file, by its extension", {"line3.pgs.html"}, {"--report"}, "line3.pgs__.html",
         "line3.pgs__.html is an output of line3.pgs.html too"},
        {"two reports of one name", {"line3.pgs.bak", "line3.pgs.old"}, {"--test", "--report"}, "",
         "line3.pgs__.html is an output of line3.pgs.bak too"},
#ifndef _WIN32
        {"two sources apart only in letter case", {"LINE7.PGS", "LINE7.pgs"}, {"--test", "--report"}, "",
         "LINE7__.html is an output of LINE7.PGS too"},
#endif
    };
    for (const Case& c : cases)
    {
        const TempDir scratch;
        std::vector<std::string> arguments = c.arguments;
        for (const std::string& source : c.sources)
        {
            fs::create_directories((scratch / source).parent_path());
            WriteFile(scratch / source, Concat({kBoxA, kTray}));
            arguments.push_back(source);
        }
        if (!c.kept.empty())
            WriteFile(scratch / c.kept, {'o', 'l', 'd'});
        const ProcessResult result = RunProcess(CliProgram(), arguments, scratch.path());
        EXPECT_EQ(result.exitStatus, 2) << c.what;
        EXPECT_NE(result.err.find(c.sources.back() + ": not checked: its output "), std::string::npos) << c.what << result.err;
        EXPECT_NE(result.err.find(c.named), std::string::npos) << c.what << result.err;
        if (!c.kept.empty())
        {
            EXPECT_EQ(ReadFile(scratch / c.kept), Bytes({'o', 'l', 'd'})) << c.what;
        }
        EXPECT_TRUE(TemporaryFiles(scratch.path()).empty()) << c.what;
    }
}

#ifndef _WIN32
// A source that is a link to its own report's name: the page would replace what the link leads
// to, even when the check writes nothing else.
TEST_F(Cli, AReportThatWouldReplaceTheSourceIsRefused)
{
    const Bytes image = Concat({kBoxA, kLid});
    WriteFile(dir / "real__.html", image);
    fs::create_symlink("real__.html", dir / "real.pgs");
    const ProcessResult result = Run({"--test", "--report", "real.pgs"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.err.find("real.pgs: not checked: its output "), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("real__.html would replace the source real.pgs"), std::string::npos) << result.err;
    EXPECT_EQ(ReadFile(dir / "real__.html"), image);
}

// A link in a folder that leads to no file is a failed input, named, not passed over.
TEST_F(Cli, ADanglingLinkInAFolderIsAFailedInput)
{
    fs::create_directory(dir / "backups");
    WriteFile(dir / "backups" / "line1.pgs", kBoxA);
    fs::create_symlink("gone.pgs", dir / "backups" / "line2.pgs");
    const ProcessResult result = Run({"--test", "backups"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.err, Lines({"backups/line2.pgs: Error: File not found.",
                                 "2 files checked: 1 without damage, 0 with damage, 1 failed (backups/line2.pgs)"}));
}
#endif

// Files are checked two at a time; whatever finishes first, each is told in the order given,
// its messages with it.
TEST_F(Cli, FilesAreToldInTheOrderGiven)
{
    FileImage big;
    for (int i = 0; i < 60; ++i)
        big.Add(Numbered(i, 12000));
    WriteFile(dir / "big.pgs", big.bytes());
    WriteFile(dir / "small.pgs", kBoxA);
    WriteFile(dir / "bad.pgs", Concat({kBoxA, kLid}));
    fs::create_directories(dir / "bad__" / "BOX A.pga");
    const ProcessResult result = Run({"--brief", "--save-active", "big.pgs", "small.pgs", "bad.pgs", "small.pgs"});
    EXPECT_EQ(result.out, Lines({"OK big.pgs: 60 good", "OK small.pgs: 1 good", "FAILED bad.pgs: 1 active programs not saved",
                                 "FAILED small.pgs: its output " + (fs::canonical(dir.path()) / "small__.pgs").string() +
                                     " is an output of small.pgs too"}));
    EXPECT_EQ(result.err, Lines({"Failed to save active program BOX A", "4 files checked: 2 without damage, 0 with damage, 2 failed"}));
}
