// Where a copy was cut short: the file ends inside a stored program that fits the memory, or
// inside a header that is not free memory. A file that ends where a record ends is whole.
#include "support/RecordBuilder.h"
#include "support/TempDir.h"

#include <Check.h>
#include <StoredProgram.h>

#include <gtest/gtest.h>

namespace
{
const Bytes kBoxA = RecordBuilder(u"BOX A").Body({1, 2, 3}).Build();
const Bytes kTray = RecordBuilder(u"TRAY", 3).BodyOfSize(300).Build();
const std::size_t kTrayAt = kBoxA.size();

Bytes Cut(const Bytes& whole, std::size_t size)
{
    return FileImage().Add(whole).Truncate(size).bytes();
}

Bytes FreeMemory(std::size_t size)
{
    return Bytes(size, 0xFF);
}

struct Case
{
    const char* what;
    Bytes file;
    bool salvage;
    std::optional<CutShort> expected;
};

TEST(CutShort, TheFileEndsInsideARecordOrNot)
{
    const Bytes both = FileImage().Add(kBoxA).Add(kTray).bytes();
    const Bytes boxThenFree = FileImage().Add(kBoxA).Add(FreeMemory(400)).bytes();
    const std::size_t midBody = kTrayAt + 200;
    const std::size_t inName = kTrayAt + 20;
    const std::size_t inLengths = kTrayAt + 152;
    const Case cases[] = {
        {"inside a body", Cut(both, midBody), false, CutShort{midBody, kTrayAt, kTray.size(), u"TRAY", false}},
        {"inside a body, salvage", Cut(both, midBody), true, CutShort{midBody, kTrayAt, kTray.size(), u"TRAY", false}},
        {"inside a header's name", Cut(both, inName), false, CutShort{inName, kTrayAt, StoredProgram::kHeaderSize, {}, true}},
        {"inside a header's lengths", Cut(both, inLengths), false,
         CutShort{inLengths, kTrayAt, StoredProgram::kHeaderSize, {}, true}},
        {"at a record's end", both, false, std::nullopt},
        {"at the first record's end", kBoxA, false, std::nullopt},
        {"inside free memory", Cut(boxThenFree, kTrayAt + 50), false, std::nullopt},
        {"an empty file", Bytes(), false, std::nullopt},
    };
    for (const Case& c : cases)
    {
        const TempDir dir;
        WriteFile(dir / "line3.pgs", c.file);
        ICheckListener listener;
        const CheckOptions options{.salvage = c.salvage, .writeCleaned = false};
        const FinishedRun run = RunCheck({U16(dir / "line3.pgs"), options}, listener);
        const std::optional<CutShort>& cut = run.results.cutShort;
        EXPECT_EQ(cut.has_value(), c.expected.has_value()) << c.what;
        if (!cut || !c.expected)
            continue;
        EXPECT_EQ(cut->at, c.expected->at) << c.what;
        EXPECT_EQ(cut->recordOffset, c.expected->recordOffset) << c.what;
        EXPECT_EQ(cut->recordSize, c.expected->recordSize) << c.what;
        EXPECT_EQ(cut->name, c.expected->name) << c.what;
        EXPECT_EQ(cut->inHeader, c.expected->inHeader) << c.what;
    }
}
}
