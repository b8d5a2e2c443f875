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
}
