// jobsift-cli over several backups, run as a process: --compare, --restore-from and --from-offset.
#include "support/CliRun.h"
#include "support/Process.h"
#include "support/RecordBuilder.h"
#include "support/TempDir.h"

#include <StoredProgram.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>

#ifndef _WIN32
#include <csignal>
#include <sys/stat.h>
#include <thread>
#endif

namespace fs = std::filesystem;
using nlohmann::json;

namespace
{
// A damaged copy of an intact record: its header, and so its stored checksum, still names its
// version.
Bytes BodyFlipped(Bytes record)
{
    record[StoredProgram::kHeaderSize] ^= 0xFF;
    return record;
}

const Bytes kA = RecordBuilder(u"A").BodyOfSize(40).Build();
const Bytes kQ = RecordBuilder(u"Q", 2).BodyOfSize(20).Build();
const Bytes kP1 = RecordBuilder(u"P").Body({1, 2, 3}).Build();
const Bytes kP2 = RecordBuilder(u"P").Body({1, 2, 4}).Build();
const Bytes kPBad = BodyFlipped(kP1);
const Bytes kPUnknown = RecordBuilder(u"P", 9).Build();

class Backups : public testing::Test
{
protected:
    ProcessResult Run(const std::vector<std::string>& arguments) { return RunProcess(CliProgram(), arguments, dir.path()); }

    // A backup written `age` hours before now, so that the order by modification time is known.
    void Backup(const fs::path& name, const Bytes& bytes, int age = 1)
    {
        fs::create_directories((dir / name).parent_path());
        WriteFile(dir / name, bytes);
        fs::last_write_time(dir / name, fs::file_time_type::clock::now() - std::chrono::hours(age));
    }

    TempDir dir;
};

json ProgramNamed(const json& comparison, const std::string& name)
{
    for (const json& program : comparison["programs"])
    {
        if (program["name"] == name)
            return program;
    }
    return nullptr;
}

// Every row of the table of statuses, for the program P beside a program Q that stays as it is.
TEST_F(Backups, CompareGivesEachNameItsStatus)
{
    const Bytes kLidBad = RecordBuilder(u"LID").BodyOfSize(12).WrongCrc().Build();
    struct Case
    {
        Bytes older;
        Bytes newer;
        std::string status;
        int exitStatus;
    };
    const Case cases[] = {
        {Concat({kP1, kQ}), Concat({kP1, kQ}), "unchanged", 0},
        {Concat({kP1, kQ}), Concat({kP2, kQ}), "changed", 1},
        {Concat({kQ}), Concat({kQ, kP1}), "added", 1},
        {Concat({kQ, kP1}), Concat({kQ}), "removed", 1},
        {Concat({kP1, kQ}), Concat({kPBad, kQ}), "damaged-in-new", 1},
        {Concat({kPBad, kQ}), Concat({kP1, kQ}), "damaged-in-old", 1},
        {Concat({kPBad, kQ}), Concat({kPUnknown, kQ}), "damaged", 1},
        {Concat({kPBad, kQ}), Concat({kQ}), "damaged", 1},
        {Concat({kQ}), Concat({kPUnknown, kQ}), "damaged", 1},
        // Damage elsewhere in either backup is no change, but no clean bill either.
        {Concat({kP1, kQ, kLidBad}), Concat({kP1, kQ}), "unchanged", 1},
        {Concat({kP1, kQ}), Concat({kP1, kQ, kLidBad}), "unchanged", 1},
    };
    for (const Case& c : cases)
    {
        WriteFile(dir / "old.pgs", c.older);
        WriteFile(dir / "new.pgs", c.newer);
        const ProcessResult result = Run({"--compare", "--json", "old.pgs", "new.pgs"});
        SCOPED_TRACE(c.status);
        EXPECT_EQ(result.exitStatus, c.exitStatus) << result.err;
        const json comparison = json::parse(result.out);
        EXPECT_EQ(ProgramNamed(comparison, "P")["status"], c.status);
        EXPECT_EQ(ProgramNamed(comparison, "Q")["status"], "unchanged");
    }
    EXPECT_FALSE(fs::exists(dir / "new__compared.html")) << "only --report writes a page";
    EXPECT_FALSE(fs::exists(dir / "new__.pgs")) << "a comparison writes no cleaned file";
}

TEST_F(Backups, CompareJsonGivesOffsetsAndStoredChecksumsOrNull)
{
    WriteFile(dir / "old.pgs", Concat({kQ, kPBad}));
    WriteFile(dir / "new.pgs", Concat({kA, kQ}));
    const ProcessResult result = Run({"--compare", "--json", "old.pgs", "new.pgs"});
    const json comparison = json::parse(result.out);
    EXPECT_EQ(comparison["old"], "old.pgs");
    EXPECT_EQ(comparison["new"], "new.pgs");
    EXPECT_EQ(comparison["old_damaged"], true);
    EXPECT_EQ(comparison["new_damaged"], false);
    const json p = ProgramNamed(comparison, "P");
    EXPECT_EQ(p["old_offset"], kQ.size());
    EXPECT_EQ(p["old_crc"], std::uint32_t{kP1[0]} << 24 | std::uint32_t{kP1[1]} << 16 | std::uint32_t{kP1[2]} << 8 | kP1[3]);
    EXPECT_TRUE(p["new_offset"].is_null());
    EXPECT_TRUE(p["new_crc"].is_null());
    // NEW's names first in its order, then OLD's others in theirs.
    EXPECT_EQ(comparison["programs"][0]["name"], "A");
    EXPECT_EQ(comparison["programs"][1]["name"], "Q");
    EXPECT_EQ(comparison["programs"][2]["name"], "P");
}

// Groups in the order of the statuses, unchanged last, each with its count; a removed name may
// have been lost in a damaged newer backup.
TEST_F(Backups, CompareTextGroupsNamesByStatus)
{
    const Bytes c = RecordBuilder(u"C").BodyOfSize(8).Build();
    const Bytes r = RecordBuilder(u"R").BodyOfSize(9).Build();
    const Bytes n = RecordBuilder(u"N\nNEW").BodyOfSize(10).Build();
    const Bytes bGood = RecordBuilder(u"B").BodyOfSize(11).Build();
    WriteFile(dir / "old.pgs", Concat({kA, bGood, c, kP1, r}));
    WriteFile(dir / "new.pgs", Concat({kP2, kA, BodyFlipped(bGood), n}));
    const ProcessResult result = Run({"--compare", "old.pgs", "new.pgs"});
    EXPECT_EQ(result.exitStatus, 1);
    const std::string note = " (perhaps lost in the damage of the new backup, not deleted)";
    EXPECT_EQ(result.out, Lines({"Changed (1)", "P", "Added (1)", "\"N\\nNEW\"", "Removed (2)", "C" + note, "R" + note,
                                 "Damaged in New (1)", "B", "Unchanged (1)", "A", "new.pgs has damage"}));
    EXPECT_EQ(result.err, "");
}

TEST_F(Backups, CompareReportIsOnePageBesideNew)
{
    WriteFile(dir / "old.pgs", Concat({kA, kP1}));
    fs::create_directory(dir / "later");
    WriteFile(dir / "later" / "new.pgs", Concat({kA, RecordBuilder(u"<b>&").Build()}));
    const ProcessResult result = Run({"--compare", "--report", "old.pgs", "later/new.pgs"});
    EXPECT_EQ(result.exitStatus, 1) << result.err;
    const Bytes page = ReadFile(dir / "later" / "new__compared.html");
    const std::string text(page.begin(), page.end());
    EXPECT_NE(text.find("id=\"old-map\""), std::string::npos);
    EXPECT_NE(text.find("id=\"new-map\""), std::string::npos);
    EXPECT_EQ(text.find("id=\"map\""), std::string::npos) << "two maps, two ids";
    EXPECT_NE(text.find("&lt;b&gt;&amp;"), std::string::npos);
    EXPECT_EQ(text.find("<b>&"), std::string::npos);
    EXPECT_NE(text.find("<td>removed</td>"), std::string::npos);
    for (const char* outside : {"<script", "src=", "url(", "href="})
        EXPECT_EQ(text.find(outside), std::string::npos) << "the page loads nothing: " << outside;
}

TEST_F(Backups, CompareOfAFileThatCannotBeCheckedFails)
{
    WriteFile(dir / "old.pgs", kA);
    const ProcessResult result = Run({"--compare", "old.pgs", "missing.pgs"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.starts_with("missing.pgs: Error: ")) << result.err;
}

TEST_F(Backups, WordsThatMakeNoSenseAreUsageErrors)
{
    WriteFile(dir / "a.pgs", kA);
    const std::vector<std::vector<std::string>> lines = {
        {"--compare", "a.pgs"},
        {"--compare", "a.pgs", "a.pgs", "a.pgs"},
        {"--compare", "--restore-from", "a.pgs", "a.pgs", "a.pgs"},
        {"--restore-from", "a.pgs", "a.pgs", "a.pgs"},
        {"--restore-from", "a.pgs", "--test", "a.pgs"},
        {"a.pgs", "--restore-from"},
        {"--with-missing", "a.pgs"},
        {"--from-offset", "0", "a.pgs"},
        {"--save-active", "--from-offset=x1", "a.pgs"},
    };
    for (const std::vector<std::string>& words : lines)
        EXPECT_EQ(Run(words).exitStatus, 7) << words.front() << " " << words[1];
}

// Which older backup a damaged program is taken from.
TEST_F(Backups, RestoreTakesTheSameVersionFirstThenTheNewest)
{
    Backup("newest.pgs", Concat({kA, kP2, kQ}), 1);
    Backup("oldest.pgs", Concat({kA, kP1, kQ}), 5);
    Backup("line.pgs", Concat({kA, kPBad, kQ}), 0);
    struct Case
    {
        std::vector<std::string> older;
        Bytes cleaned;
        std::string restored;
    };
    const Case cases[] = {
        {{"newest.pgs", "oldest.pgs"}, Concat({kA, kP1, kQ}), "P (from oldest.pgs, the same version)"},
        {{"oldest.pgs", "newest.pgs"}, Concat({kA, kP1, kQ}), "P (from oldest.pgs, the same version)"},
        {{"newest.pgs"}, Concat({kA, kP2, kQ}), "P (from newest.pgs, an older version)"},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> words;
        for (const std::string& older : c.older)
            words.insert(words.end(), {"--restore-from", older});
        words.push_back("line.pgs");
        const ProcessResult result = Run(words);
        SCOPED_TRACE(c.restored);
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        EXPECT_EQ(result.out, Lines({"3 Files Checked...Done!", "File stored as: line__.pgs", "Good Programs (kept)", "A",
                                     "Q", "Bad Programs (deleted)", "Restored Programs (kept)", c.restored}));
        EXPECT_EQ(ReadFile(dir / "line__.pgs"), c.cleaned);
    }
}

// Without the same version anywhere, the newest backup by modification time wins, whatever the
// order the words give them in.
TEST_F(Backups, RestoreTakesTheNewestByModificationTime)
{
    Backup("a.pgs", Concat({kP2}), 1);
    Backup("z.pgs", Concat({kP1}), 2);
    Backup("line.pgs", Concat({kA, RecordBuilder(u"P").Body({9}).WrongCrc().Build()}), 0);
    for (const auto& order : {std::pair{"a.pgs", "z.pgs"}, std::pair{"z.pgs", "a.pgs"}})
    {
        const ProcessResult result =
            Run({"--json", "--restore-from", order.first, "--restore-from=" + std::string(order.second), "line.pgs"});
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        EXPECT_EQ(ReadFile(dir / "line__.pgs"), Concat({kA, kP2}));
        const json report = json::parse(result.out);
        EXPECT_EQ(report["restored"][0]["from"], "a.pgs");
        EXPECT_EQ(report["restored"][0]["same_version"], false);
        EXPECT_EQ(report["restored"][0]["in_place_of"], kA.size());
        EXPECT_EQ(report["older"][0]["path"], "a.pgs");
        EXPECT_EQ(report["older"][1]["path"], "z.pgs");
        EXPECT_TRUE(std::regex_match(report["older"][0]["modified"].get<std::string>(),
                                     std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)")))
            << report["older"][0]["modified"];
    }
}

// A zeroed header leaves no trace of its program's name: only an older backup knows it, and it
// may have been deleted on the controller.
TEST_F(Backups, AProgramOnlyOlderBackupsHoldIsTakenOnlyWhenAsked)
{
    const Bytes headerOnly = RecordBuilder(u"P").Build();
    const Bytes r = RecordBuilder(u"R").BodyOfSize(5).Build();
    Backup("old.pgs", Concat({kA, headerOnly, kQ, r}), 2);
    Backup("line.pgs", Concat({kA, Bytes(headerOnly.size(), 0), kQ}), 0);
    const ProcessResult listed = Run({"--restore-from", "old.pgs", "line.pgs"});
    EXPECT_EQ(listed.exitStatus, 0) << "no damaged record is left unmended";
    EXPECT_EQ(listed.out, Lines({"3 Files Checked...Done!", "File stored as: line__.pgs", "Good Programs (kept)", "A",
                                 "Q", "Bad Programs (deleted)", "Only in Older Backups (not taken)", "P (old.pgs)",
                                 "R (old.pgs)"}));
    EXPECT_EQ(ReadFile(dir / "line__.pgs"), Concat({kA, kQ}));

    const ProcessResult taken = Run({"--with-missing", "--json", "--restore-from", "old.pgs", "line.pgs"});
    EXPECT_EQ(ReadFile(dir / "line__.pgs"), Concat({kA, kQ, headerOnly, r}));
    const json report = json::parse(taken.out);
    EXPECT_EQ(report["only_in_older"][0]["name"], "P");
    EXPECT_EQ(report["only_in_older"][0]["taken"], true);
    EXPECT_EQ(report["only_in_older"][0]["from_offset"], kA.size());
    EXPECT_TRUE(report["restored"][0]["in_place_of"].is_null());
}

TEST_F(Backups, ADamagedProgramWithNoIntactCopyStaysBad)
{
    Backup("old.pgs", Concat({kA}), 2);
    Backup("line.pgs", Concat({kA, kPBad}), 0);
    const ProcessResult result = Run({"--restore-from", "old.pgs", "line.pgs"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, Lines({"2 Files Checked...Done!", "File stored as: line__.pgs", "Good Programs (kept)", "A",
                                 "Bad Programs (deleted)", "P"}));
    EXPECT_EQ(ReadFile(dir / "line__.pgs"), kA);
}

// A folder stands for every .pgs below it, but never for the file itself, a second name of it, a
// link to it or a cleaned copy, which would otherwise give the damaged program back as "the same
// version"; an older backup by two names counts once.
TEST_F(Backups, TheFileAndItsCopiesAreNoOlderBackups)
{
    Backup("line.pgs", Concat({kA, kPBad}), 0);
    Backup("line__.pgs", Concat({kA, kP1}), 0);
    Backup("spare__.pgs", Concat({kA, kP1}), 0);
    Backup("old/week1.pgs", Concat({kP2}), 3);
#ifndef _WIN32
    fs::create_hard_link(dir / "line.pgs", dir / "second.pgs");
    fs::create_symlink("line.pgs", dir / "link.pgs");
    fs::create_symlink("week1.pgs", dir / "old" / "week1-link.pgs");
#endif
    const ProcessResult result = Run({"--json", "--restore-from", ".", "line.pgs"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    const json report = json::parse(result.out);
    ASSERT_EQ(report["older"].size(), 1u) << result.out;
    EXPECT_EQ(fs::canonical(dir / report["older"][0]["path"].get<std::string>()), fs::canonical(dir / "old" / "week1.pgs"));
    EXPECT_EQ(ReadFile(dir / "line__.pgs"), Concat({kA, kP2}));
}

TEST_F(Backups, AnOlderBackupThatCannotBeReadIsNamedAndLeftOut)
{
    Backup("old.pgs", Concat({kA, kP1}), 2);
    Backup("line.pgs", Concat({kA, kPBad}), 0);
    const ProcessResult result = Run({"--restore-from", "missing.pgs", "--restore-from", "old.pgs", "line.pgs"});
    EXPECT_EQ(result.exitStatus, 1) << "every program mended, but an older backup was not seen";
    EXPECT_NE(result.err.find("missing.pgs: Error: "), std::string::npos) << result.err;
    EXPECT_EQ(ReadFile(dir / "line__.pgs"), Concat({kA, kP1}));
}

TEST_F(Backups, RestoredProgramsThatDoNotFitWriteNothing)
{
    const Bytes big = RecordBuilder(u"BIG").BodyOfSize(400000).Build();
    const Bytes bigP = RecordBuilder(u"P").BodyOfSize(400000, 7).Build();
    const Bytes smallP = RecordBuilder(u"P").BodyOfSize(10, 7).Build();
    Backup("old.pgs", Concat({bigP}), 2);
    Backup("line.pgs", Concat({big, BodyFlipped(smallP)}), 0);
    const Bytes earlier(64, 0x42);
    WriteFile(dir / "line__.pgs", earlier);
    const ProcessResult result = Run({"--save-active", "--restore-from", "old.pgs", "line.pgs"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.err, Lines({"Error: The restored programs do not fit in the memory."}));
    EXPECT_EQ(ReadFile(dir / "line__.pgs"), earlier);
    EXPECT_FALSE(fs::exists(dir / "BIG.pga"));
}

TEST_F(Backups, SaveActiveWritesTheRestoredProgramsToo)
{
    Backup("old.pgs", Concat({kP1}), 2);
    Backup("line.pgs", Concat({kA, kPBad}), 0);
    const ProcessResult result = Run({"--save-active", "--report", "--restore-from", "old.pgs", "line.pgs"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(ReadFile(dir / "A.pga"), kA);
    EXPECT_EQ(ReadFile(dir / "P.pga"), kP1);
    const Bytes page = ReadFile(dir / "line__.html");
    const std::string text(page.begin(), page.end());
    EXPECT_NE(text.find("<h2>Restored programs</h2>"), std::string::npos);
    EXPECT_NE(text.find("<td>old.pgs</td>"), std::string::npos);
    EXPECT_EQ(text.find("not read whole"), std::string::npos) << "the report describes the whole source";
}

// An older copy of a program, behind the end mark or anywhere else, can be rolled back.
TEST_F(Backups, FromOffsetWritesTheProgramThatStartsThere)
{
    WriteFile(dir / "line.pgs", FileImage().Add(kA).EndMark().Add(kP1).bytes());
    const std::size_t offset = kA.size() + StoredProgram::kHeaderSize;
    const ProcessResult saved = Run({"--save-active", "--from-offset", std::to_string(offset), "line.pgs"});
    EXPECT_EQ(saved.exitStatus, 0) << saved.err;
    EXPECT_EQ(ReadFile(dir / ("P@" + std::to_string(offset) + ".pga")), kP1);

    const ProcessResult none = Run({"--save-active", "--from-offset=5", "line.pgs"});
    EXPECT_EQ(none.exitStatus, 2);
    EXPECT_EQ(none.err, Lines({"line.pgs: Error: No intact program starts at offset 5."}));
}

#ifndef _WIN32
// The older backups are all checked before anything is written: an interrupt among them leaves
// every output as it was.
TEST_F(Backups, CtrlCAmongTheOlderBackupsLeavesEveryOutputAsItWas)
{
    std::vector<std::string> words;
    // The newest "backup" cannot be read: its error line says the checks of the others have begun.
    ASSERT_EQ(::mkfifo((dir / "pipe.pgs").c_str(), 0600), 0);
    words.insert(words.end(), {"--save-active", "--restore-from", "pipe.pgs"});
    for (int i = 0; i < 40; ++i)
    {
        FileImage image;
        for (int r = 0; r < 100; ++r)
            image.Add(RecordBuilder(u"P" + std::u16string{static_cast<char16_t>(u'0' + r / 10),
                                                          static_cast<char16_t>(u'0' + r % 10)})
                          .BodyOfSize(7600, static_cast<std::uint8_t>(i)));
        const std::string name = "old/" + std::to_string(100 + i) + ".pgs";
        Backup(name, image.bytes(), 2 + i);
    }
    words.insert(words.end(), {"--restore-from", "old"});
    Backup("line.pgs", Concat({kA, kPBad}), 0);
    const Bytes earlier(64, 0x42);
    WriteFile(dir / "line__.pgs", earlier);
    words.push_back("line.pgs");
    RunningProcess cli(CliProgram(), words, dir.path());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (cli.ErrorsSoFar().find("pipe.pgs") == std::string::npos && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    cli.Signal(SIGINT);
    const ProcessResult result = cli.Wait();
    EXPECT_EQ(result.exitStatus, 130) << result.err;
    EXPECT_TRUE(result.err.ends_with("jobsift-cli: interrupted\n")) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(ReadFile(dir / "line__.pgs"), earlier);
    EXPECT_FALSE(fs::exists(dir / "A.pga"));
}
#endif
}
