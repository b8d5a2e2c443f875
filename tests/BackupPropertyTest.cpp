// Two properties of several backups over a table of generated images and damaged copies of them:
// a copy with one damaged program, restored from its intact original, gives back the original's
// cleaned file exactly; a file compared with itself leaves every intact name unchanged, and finds
// nothing to tell exactly when the file has no damage.
#include "support/RecordBuilder.h"
#include "support/TempDir.h"

#include <BackupBytes.h>
#include <Comparison.h>
#include <Restore.h>

#include <StoredProgram.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace fs = std::filesystem;

namespace
{
struct Generated
{
    Bytes image;
    std::vector<std::size_t> bodies; // where each program's body starts
    std::vector<std::size_t> bodySizes;
};

// Programs of unique names, each with a body of at least 32 bytes, behind an end mark or not.
Generated Generate(std::uint32_t seed)
{
    std::mt19937 random(seed);
    Generated generated;
    FileImage image;
    const int count = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < count; ++i)
    {
        const std::size_t size = 32 + random() % 400;
        const auto state = static_cast<std::uint32_t>(1 + random() % 4);
        generated.bodies.push_back(image.bytes().size() + StoredProgram::kHeaderSize);
        generated.bodySizes.push_back(size);
        image.Add(RecordBuilder(u"PRG" + std::u16string(1, static_cast<char16_t>(u'A' + i)), state)
                      .BodyOfSize(size, static_cast<std::uint8_t>(random())));
    }
    if (random() % 2 == 0)
        image.EndMark();
    generated.image = image.bytes();
    return generated;
}

// One program made bad: one byte of its body flipped, or a block of it zeroed. The checksum
// covers every byte of the body, so the program is damaged either way.
Bytes DamagedCopy(const Generated& generated, std::uint32_t seed)
{
    std::mt19937 random(seed);
    const std::size_t program = random() % generated.bodies.size();
    const std::size_t size = generated.bodySizes[program];
    Bytes copy = generated.image;
    const std::size_t at = generated.bodies[program] + random() % (size - 31);
    if (random() % 2 == 0)
        copy[at] ^= static_cast<std::uint8_t>(1 + random() % 255);
    else
        std::fill_n(copy.begin() + static_cast<std::ptrdiff_t>(at), 32, 0);
    return copy;
}

class CQuietListener : public ICheckListener
{
};

FinishedRun Salvage(const fs::path& path, bool writeCleaned)
{
    CheckOptions options = BackupCheckOptions();
    options.writeCleaned = writeCleaned;
    CQuietListener listener;
    return RunCheck({path.u16string(), options, false}, listener);
}

std::vector<ComparedProgram> CompareWithItself(const fs::path& path, const BackupContents& contents)
{
    CBackupBytes bytes;
    EXPECT_TRUE(bytes.Load(path.u16string()));
    return CompareBackups(contents, contents, SameStoredBytes(bytes, bytes));
}

void ExpectComparedWithItself(const fs::path& path, bool damaged)
{
    const FinishedRun run = Salvage(path, false);
    const BackupContents contents = ContentsOf(run);
    const std::vector<ComparedProgram> compared = CompareWithItself(path, contents);
    bool allUnchanged = true;
    for (const ComparedProgram& program : compared)
    {
        if (program.newer->intact)
        {
            EXPECT_EQ(program.status, ComparedStatus::Unchanged);
        }
        allUnchanged = allUnchanged && program.status == ComparedStatus::Unchanged;
    }
    EXPECT_EQ(allUnchanged && !contents.hasDamage, !damaged);
}

TEST(BackupProperties, RestoreGivesBackTheOriginalAndACompareWithItselfChangesNothing)
{
    for (std::uint32_t seed = 1; seed <= 40; ++seed)
    {
        SCOPED_TRACE(seed);
        TempDir dir;
        fs::create_directory(dir / "original");
        fs::create_directory(dir / "copy");
        const Generated generated = Generate(seed);
        WriteFile(dir / "original" / "line.pgs", generated.image);
        WriteFile(dir / "copy" / "line.pgs", DamagedCopy(generated, seed * 7919));

        ASSERT_EQ(Salvage(dir / "original" / "line.pgs", true).outcome, RunOutcome::Completed);
        const FinishedRun copy = Salvage(dir / "copy" / "line.pgs", false);
        const FinishedRun original = Salvage(dir / "original" / "line.pgs", false);
        const RestorePlan plan = PlanRestore(copy, {ContentsOf(original)}, false);
        CQuietListener listener;
        const std::vector<OlderBackup> older = {{(dir / "original" / "line.pgs").u16string(), {}}};
        const RestoredFile restored = WriteRestored((dir / "copy" / "line.pgs").u16string(), older, plan, false, u"", listener);
        EXPECT_EQ(restored.outcome, RunOutcome::Completed);
        EXPECT_TRUE(MendsEveryDamagedRecord(copy, plan));
        EXPECT_EQ(ReadFile(dir / "copy" / "line__.pgs"), ReadFile(dir / "original" / "line__.pgs"));

        ExpectComparedWithItself(dir / "original" / "line.pgs", false);
        ExpectComparedWithItself(dir / "copy" / "line.pgs", true);
    }
}
}
