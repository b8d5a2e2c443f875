// The question's texts: the question reads no markup, so a program's name shows exactly as typed;
// the list stays short enough for a small screen and says how many more the report lists.
#include <LeftBehindTexts.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
struct NameCase
{
    const char* what;
    std::u16string name;
    std::u16string line;
};

TEST(LeftBehindTexts, NamesShowAsTyped)
{
    const NameCase cases[] = {
        {"plain", u"LID", u"40: LID"},
        {"link", u"<A>LID</A>", u"40: <A>LID</A>"},
        {"link with a target", u"<a href=\"x\">", u"40: <a href=\"x\">"},
        {"lone sign", u"A<B", u"40: A<B"},
        {"empty, as the command line shows it", u"", u"40: \"\""},
        {"a line break, escaped as the command line prints it", u"BOX\r\nLID", u"40: \"BOX\\r\\nLID\""},
    };
    for (const NameCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.what);
        const LeftBehindTexts texts = MakeLeftBehindTexts(u"line3.pgs", u"line3__.pgs", {{.offset = 40, .name = testCase.name}});
        EXPECT_EQ(texts.programs, testCase.line);
        EXPECT_EQ(texts.content, u"line3.pgs holds 1 intact program behind damage.");
    }
}

std::vector<LeftBehindProgram> Programs(std::size_t count)
{
    std::vector<LeftBehindProgram> programs;
    for (std::size_t index = 0; index < count; ++index)
    {
        std::u16string name = u"P";
        name += static_cast<char16_t>(u'A' + index % 26);
        programs.push_back({.offset = 100 * index, .name = name, .pastEnd = true});
    }
    return programs;
}

std::size_t Lines(const std::u16string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), u'\n')) + 1;
}

struct LengthCase
{
    std::size_t programs;
    std::size_t lines;
    std::u16string lastLine;
};

TEST(LeftBehindTexts, ListsTwentyProgramsAndSaysHowManyMore)
{
    const LengthCase cases[] = {
        {20, 20, u"1900: PT (behind the end mark)"},
        {21, 21, u"and 1 more; Show the report lists them all"},
        {90, 21, u"and 70 more; Show the report lists them all"},
    };
    for (const LengthCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.programs);
        const std::u16string list = MakeLeftBehindTexts(u"line3.pgs", u"line3__.pgs", Programs(testCase.programs)).programs;
        EXPECT_EQ(Lines(list), testCase.lines);
        EXPECT_TRUE(list.starts_with(u"0: PA (behind the end mark)\n100: PB (behind the end mark)\n"));
        EXPECT_TRUE(list.ends_with(std::u16string(u"\n").append(testCase.lastLine)));
    }
}

// Programs after the 100th record are taken by a salvage, as those behind damage are; a question
// about them alone is not empty.
struct KindCase
{
    const char* what;
    std::vector<LeftBehindProgram> programs;
    std::u16string content;
    std::u16string salvageLink; // its first line; empty: no such link
    std::u16string allLink;
    std::u16string list;
};

TEST(LeftBehindTexts, EachKindHasItsOwnWords)
{
    const LeftBehindProgram afterLimit{.offset = 40, .name = u"JOB 100", .afterRecordLimit = true};
    const LeftBehindProgram behindDamage{.offset = 20, .name = u"LID"};
    const LeftBehindProgram behindEndMark{.offset = 60, .name = u"OLD", .pastEnd = true, .afterRecordLimit = true};
    const KindCase cases[] = {
        {"after the 100th record alone", {afterLimit, afterLimit}, u"line3.pgs holds 2 intact programs after the 100th record.",
         u"Take back the 2 programs after the 100th record", u"", u"40: JOB 100 (after the 100th record)\n40: JOB 100 (after the 100th record)"},
        {"one after the 100th record", {afterLimit}, u"line3.pgs holds 1 intact program after the 100th record.",
         u"Take back the program after the 100th record", u"", u"40: JOB 100 (after the 100th record)"},
        {"with programs behind damage and the end mark", {behindDamage, afterLimit, behindEndMark},
         u"line3.pgs holds 1 intact program behind damage.\nline3.pgs holds 1 intact program after the 100th record.\n"
         u"line3.pgs holds 1 intact program behind the end mark; it may be an older copy.",
         u"Take back the 2 programs behind the damage and after the 100th record",
         u"Take back all 3, also those behind the end mark",
         u"20: LID\n40: JOB 100 (after the 100th record)\n60: OLD (behind the end mark)"},
    };
    for (const KindCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const LeftBehindTexts texts = MakeLeftBehindTexts(u"line3.pgs", u"line3__.pgs", c.programs);
        EXPECT_EQ(texts.content, c.content);
        EXPECT_EQ(texts.behindDamageLink.substr(0, texts.behindDamageLink.find(u'\n')), c.salvageLink);
        EXPECT_EQ(texts.allLink.substr(0, texts.allLink.find(u'\n')), c.allLink);
        EXPECT_EQ(texts.programs, c.list);
    }
}
}
