// The dialog's lists: which records each one holds, what an entry adds to the name, and names that
// could pass for layout.
#include <ResultLists.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
ExaminedRecord Record(std::u16string name, Verdict verdict)
{
    ExaminedRecord record;
    record.name = std::move(name);
    record.verdict = verdict;
    return record;
}

struct ListCase
{
    const char* what;
    std::vector<ExaminedRecord> records;
    std::u16string good;
    std::u16string bad;
};

TEST(ResultLists, EachRecordIsOneEntryInItsList)
{
    const ListCase cases[] = {
        {"every verdict, in file order",
         {Record(u"BOX A", Verdict::Good), Record(u"LID", Verdict::Bad), Record(u"", Verdict::Empty),
          Record(u"SPARE", Verdict::UnknownState), Record(u"TRAY", Verdict::Recovered),
          Record(u"BOX A", Verdict::Duplicate)},
         u"BOX A\r\nTRAY (recovered)\r\n", u"LID\r\nSPARE\r\nBOX A (duplicate, left out)\r\n"},
        {"a line break in a good name cannot make a second, bad-looking entry",
         {Record(u"BOX A\r\nLID", Verdict::Good), Record(u"LID", Verdict::Bad)}, u"\"BOX A\\r\\nLID\"\r\n",
         u"LID\r\n"},
        {"control characters escaped as the command line prints them",
         {Record(u"TAB\tBELL\a", Verdict::Recovered), Record(u"\"QUOTED\"", Verdict::Duplicate)},
         u"\"TAB\\tBELL\\x07\" (recovered)\r\n", u"\"\\\"QUOTED\\\"\" (duplicate, left out)\r\n"},
        {"an empty name is \"\", as the command line shows it, never a blank entry",
         {Record(u"", Verdict::Bad), Record(u"", Verdict::Good)}, u"\"\"\r\n", u"\"\"\r\n"},
        {"plain names exactly as they are",
         {Record(u"PART 7", Verdict::Good), Record(u"Prüfung", Verdict::Bad)}, u"PART 7\r\n", u"Prüfung\r\n"},
    };
    for (const ListCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GoodList(c.records), c.good);
        EXPECT_EQ(BadList(c.records), c.bad);
    }
}

ExaminedRecord At(std::uint64_t offset, std::u16string name, Verdict verdict)
{
    ExaminedRecord record = Record(std::move(name), verdict);
    record.offset = offset;
    return record;
}

// Once the run has ended: the program the copy ends inside, and the programs a plain walk left
// after its 100th record, which are intact but not in the cleaned file.
TEST(ResultLists, TheBadListNamesTheProgramCutShortAndThoseAfterTheHundredthRecord)
{
    const std::vector<ExaminedRecord> records = {At(0, u"BOX A", Verdict::Good), At(40, u"LID", Verdict::Bad),
                                                 At(80, u"TRAY", Verdict::Bad)};
    CheckResults cut;
    cut.cutShort = CutShort{100, 80, 64, u"TRAY", false};
    EXPECT_EQ(BadList(records, cut), u"LID\r\nTRAY (cut short)\r\n");
    CheckResults header;
    header.cutShort = CutShort{100, 80, 158, {}, true};
    EXPECT_EQ(BadList(records, header), u"LID\r\nTRAY\r\n") << "a cut header names no program";
    CheckResults left;
    left.leftBehind = {{.offset = 200, .name = u"JOB 100", .afterRecordLimit = true},
                       {.offset = 300, .name = u"OLD", .pastEnd = true, .afterRecordLimit = true},
                       {.offset = 400, .name = u"BEHIND", .afterRecordLimit = false}};
    EXPECT_EQ(BadList(records, left), u"LID\r\nTRAY\r\nJOB 100 (after the 100th record, left out)\r\n");
    EXPECT_EQ(BadList(records), u"LID\r\nTRAY\r\n");
}

// A restore: the file's own programs in their order, a restored one and one only an older backup
// holds named with its backup's file name; a damaged record of a restored name is no longer bad.
TEST(ResultLists, ARestoreNamesTheBackupEachProgramComesFrom)
{
    FinishedRestore restore;
    restore.file.records = {At(0, u"BOX A", Verdict::Good), At(40, u"LID", Verdict::Bad), At(80, u"TRAY", Verdict::Recovered),
                            At(120, u"PIN", Verdict::Bad)};
    restore.older = {{u"C:\\backups\\older2.pgs", {}}, {u"C:\\backups\\older1.pgs", {}}};
    restore.plan.pieces = {{std::nullopt, {u"BOX A", true, 0, 40, 0}, false, std::nullopt},
                           {1, {u"LID", true, 500, 40, 0}, true, 40},
                           {std::nullopt, {u"TRAY", true, 80, 40, 0}, false, std::nullopt},
                           {0, {u"CLAMP", true, 900, 24, 0}, false, std::nullopt}};
    EXPECT_EQ(RestoredGoodList(restore),
              u"BOX A\r\nLID (from older1.pgs)\r\nTRAY (recovered)\r\nCLAMP (from older2.pgs)\r\n");
    EXPECT_EQ(RestoredBadList(restore), u"PIN\r\n");
}
}
