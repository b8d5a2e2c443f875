// A stop asked for at a moment the test chooses: the n-th time the run asks whether to stop.
// The moments between the walk's last record and the cleaned file taking its name are the ones a
// stop asked for after a fixed delay would almost never meet.

#include "support/RecordBuilder.h"
#include "support/TempDir.h"

#include <Check.h>
#include <TextConversion.h>

#include <gtest/gtest.h>

#include <climits>

namespace fs = std::filesystem;

namespace
{
// Answers "stop" from its n-th question on, as a stop flag once set stays set.
class CStopFrom : public ICheckListener
{
public:
    explicit CStopFrom(unsigned n) : m_n(n) {}

    bool StopAsked() override { return ++m_asked >= m_n; }
    void OnRecord(const ExaminedRecord& /*record*/) override { m_askedAtLastRecord = m_asked; }

    unsigned Asked() const { return m_asked; }
    unsigned AskedAtLastRecord() const { return m_askedAtLastRecord; }

private:
    unsigned m_n;
    unsigned m_asked = 0;
    unsigned m_askedAtLastRecord = 0;
};

Bytes Programs(int count)
{
    FileImage image;
    for (int i = 0; i < count; ++i)
        image.Add(RecordBuilder(u"P" + platform::Decimal(static_cast<std::uint64_t>(i))).BodyOfSize(8));
    return image.bytes();
}

struct StopCase
{
    const char* what;
    Bytes image;
    CheckOptions options;
};
}

// Asked after the walk and every search, as the cleaned file is written: the older one stays. A
// run that only checks asks as often as the walk and the searches do.
TEST(StopMoment, AStopRightBeforeTheCleanedFileTakesItsNameKeepsTheOlderOne)
{
    const Bytes damaged = FileImage()
                              .Add(RecordBuilder(u"BOX A").BodyOfSize(40))
                              .Add(RecordBuilder(u"LID").BodyOfSize(40).WrongCrc())
                              .Add(RecordBuilder(u"TRAY").BodyOfSize(40))
                              .bytes();
    const StopCase cases[] = {
        {"plain walk", Programs(3), {}},
        {"plain walk past 100 records", Programs(101), {}},
        {"salvage", damaged, {.salvage = true}},
        {"salvage past the end mark", damaged, {.salvage = true, .pastEnd = true}},
    };
    for (const StopCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        WriteFile(dir / "line3.pgs", c.image);
        const Bytes older = {1, 2, 3};
        WriteFile(dir / "line3__.pgs", older);
        CheckOptions checkOnly = c.options;
        checkOnly.writeCleaned = false;
        CStopFrom never(UINT_MAX);
        ASSERT_NE(RunCheck({U16(dir / "line3.pgs"), checkOnly}, never).outcome, RunOutcome::Aborted);

        CStopFrom afterSearches(never.Asked() + 1);
        EXPECT_EQ(RunCheck({U16(dir / "line3.pgs"), c.options}, afterSearches).outcome, RunOutcome::Aborted);
        EXPECT_EQ(ReadFile(dir / "line3__.pgs"), older);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
    }
}

// Asked once the walk has taken its last record, while the run looks for what it left behind: a
// run that only checks has no cleaned file whose write could catch the stop later.
TEST(StopMoment, AStopWhileLookingForWhatIsLeftBehindEndsARunThatOnlyChecks)
{
    const TempDir dir;
    WriteFile(dir / "line3.pgs", Programs(101));
    const CheckRequest request{U16(dir / "line3.pgs"), {.writeCleaned = false}};
    CStopFrom never(UINT_MAX);
    const FinishedRun whole = RunCheck(request, never);
    ASSERT_EQ(whole.outcome, RunOutcome::Completed);
    ASSERT_EQ(whole.results.leftBehind.size(), 1u);
    ASSERT_GT(never.Asked(), never.AskedAtLastRecord());

    CStopFrom afterWalk(never.AskedAtLastRecord() + 1);
    const FinishedRun stopped = RunCheck(request, afterWalk);
    EXPECT_EQ(stopped.outcome, RunOutcome::Aborted);
    EXPECT_EQ(stopped.count, 100);
}
