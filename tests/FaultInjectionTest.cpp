#include "support/RecordBuilder.h"
#include "support/WorkerRun.h"

#include <File.h>
#include <FaultInjection.h>
#include <ReportFile.h>
#include <TextConversion.h>

#include <gtest/gtest.h>

#include <new>

namespace fs = std::filesystem;
using platform::CFaultInjection;
using platform::Seam;

namespace
{
const Bytes kBoxA = RecordBuilder(u"BOX A").Body({1, 2, 3}).Build();
const Bytes kLid = RecordBuilder(u"LID").BodyOfSize(12).WrongCrc().Build();
const Bytes kBoxB = RecordBuilder(u"BOX B").BodyOfSize(40).Build();
const Bytes kImage = FileImage().Add(kBoxA).Add(kLid).Add(kBoxB).EndMark().bytes();
const Bytes kCleaned = FileImage().Add(kBoxA).Add(kBoxB).bytes();
// What the folder held before the run: every output must be this or the complete new file.
const Bytes kOlder(77, 0x42);

struct FaultCase
{
    Seam op;
    std::uint32_t nth;
    RunOutcome outcome;
};

// Without active program files the operations come in this order: open the source, create the
// temporary cleaned file, read the source, close it; at the end write the cleaned file, flush
// it, close it and rename it over the older one.
TEST(FaultInjection, EachFileOperationFailingEndsTheRunInOrder)
{
    const FaultCase cases[] = {
        {Seam::Open, 1, RunOutcome::SourceNotOpened}, {Seam::Open, 2, RunOutcome::OutputNotCreated},
        {Seam::Read, 1, RunOutcome::ReadFailed},      {Seam::Close, 1, RunOutcome::ReadFailed},
        {Seam::Write, 1, RunOutcome::WriteFailed},    {Seam::Flush, 1, RunOutcome::WriteFailed},
        {Seam::Close, 2, RunOutcome::WriteFailed},    {Seam::Rename, 1, RunOutcome::WriteFailed},
    };
    for (const FaultCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "operation " << static_cast<int>(c.op) << " #" << c.nth);
        WorkerRun run;
        const fs::path source = run.Source(kImage);
        WriteFile(run.Cleaned(), kOlder);
        CFaultInjection::FailNth(c.op, c.nth);
        EXPECT_EQ(run.Run(source), c.outcome);
        EXPECT_EQ(run.job.done.load(), 1);
        EXPECT_TRUE(run.job.results.cleanedPath.empty());
        EXPECT_EQ(ReadFile(run.Cleaned()), kOlder);
        EXPECT_EQ(ReadFile(source), kImage);
        EXPECT_TRUE(run.Temporaries().empty());
        // The source was closed again: it can be opened without sharing.
        platform::CFile reopened;
        EXPECT_EQ(reopened.OpenForReading(U16(source)), platform::OpenResult::Opened);
    }
}

std::uint32_t OperationsOfACleanRun()
{
    WorkerRun run;
    const fs::path source = run.Source(kImage);
    CFaultInjection::Reset();
    EXPECT_EQ(run.Run(source, true), RunOutcome::Completed);
    return CFaultInjection::FileOperationCount();
}

// With active program files on, every single operation of a run is made to fail in turn: each
// output is then the file that was there before or the complete new one, and no temporary file
// stays.
TEST(FaultInjection, EveryOperationOfARunFailingInTurn)
{
    const std::uint32_t operations = OperationsOfACleanRun();
    ASSERT_GT(operations, 14u);
    for (std::uint32_t k = 1; k <= operations; ++k)
    {
        SCOPED_TRACE(testing::Message() << "operation " << k << " of " << operations);
        WorkerRun run;
        const fs::path source = run.Source(kImage);
        for (const char* output : {"line3__.pgs", "BOX A.pga", "BOX B.pga"})
            WriteFile(run.dir() / output, kOlder);
        CFaultInjection::Reset();
        CFaultInjection::FailNthFileOperation(k);
        const RunOutcome outcome = run.Run(source, true);

        EXPECT_EQ(run.job.done.load(), 1);
        EXPECT_EQ(ReadFile(source), kImage);
        EXPECT_TRUE(run.Temporaries().empty());
        for (const auto& [name, record] : {std::pair{"BOX A.pga", kBoxA}, std::pair{"BOX B.pga", kBoxB}})
        {
            const Bytes file = ReadFile(run.dir() / name);
            EXPECT_TRUE(file == kOlder || file == record) << name;
        }
        if (outcome == RunOutcome::Completed)
        {
            // Only an active program file can fail without ending the run; the operator is told.
            EXPECT_EQ(run.boxes.size(), 1u);
            EXPECT_EQ(ReadFile(run.Cleaned()), kCleaned);
        }
        else
        {
            EXPECT_TRUE(IsFailure(outcome)) << static_cast<int>(outcome);
            EXPECT_EQ(ReadFile(run.Cleaned()), kOlder);
        }
    }
}

// A whole check as the dialog makes it, with active program files and what a page needs; the
// allocations are counted, and the n-th made to fail, from the worker's start on.
RunOutcome CheckFailingAt(WorkerRun& run, const fs::path& source, std::uint32_t failing = 0)
{
    run.job.PrepareRun(U16(source), true, &run, {.describeSource = true});
    CFaultInjection::Reset();
    CFaultInjection::FailNth(Seam::Allocation, failing);
    run.exitCode = CheckerThreadProc(&run.job);
    return run.job.outcome.load();
}

// Every allocation of a check is made to fail in turn: the run then ends with "Memory allocation
// failed." or completes, and each output is the file that was there before or the complete new
// one, with no temporary file left.
TEST(FaultInjection, EveryAllocationOfACheckFailingInTurn)
{
    if (!platform::kAllocationSeam)
        GTEST_SKIP() << "no allocation seam under ThreadSanitizer";
    std::uint32_t allocations = 0;
    {
        WorkerRun run;
        ASSERT_EQ(CheckFailingAt(run, run.Source(kImage)), RunOutcome::Completed);
        allocations = CFaultInjection::AllocationCount();
    }
    ASSERT_GT(allocations, 20u);
    for (std::uint32_t k = 1; k <= allocations; ++k)
    {
        SCOPED_TRACE(testing::Message() << "allocation " << k << " of " << allocations);
        WorkerRun run;
        const fs::path source = run.Source(kImage);
        for (const char* output : {"line3__.pgs", "BOX A.pga", "BOX B.pga"})
            WriteFile(run.dir() / output, kOlder);
        const RunOutcome outcome = CheckFailingAt(run, source, k);
        CFaultInjection::Reset();

        EXPECT_EQ(run.job.done.load(), 1);
        EXPECT_TRUE(run.Temporaries().empty());
        for (const auto& [name, record] : {std::pair{"BOX A.pga", kBoxA}, std::pair{"BOX B.pga", kBoxB}})
        {
            const Bytes file = ReadFile(run.dir() / name);
            EXPECT_TRUE(file == kOlder || file == record) << name;
        }
        if (outcome == RunOutcome::Completed)
        {
            EXPECT_EQ(ReadFile(run.Cleaned()), kCleaned);
            continue;
        }
        EXPECT_EQ(outcome, RunOutcome::AllocationFailed);
        EXPECT_EQ(run.exitCode, 2u);
        EXPECT_EQ(ReadFile(run.Cleaned()), kOlder);
        // The run keeps the records it counted, as the dialog lists them.
        EXPECT_EQ(run.job.records.Snapshot().size(), run.job.count.load());
    }
}

// Whether the k-th of a page's allocations is made to fail. The page's text takes some thousands
// of allocations between the first ones, which find its path, and the last ones, which write the
// file; none of those touches a file, and every 29th of them stands for the rest.
bool FailsInTurn(std::uint32_t k, std::uint32_t allocations)
{
    constexpr std::uint32_t kEnds = 64;
    return k <= kEnds || k + kEnds > allocations || k % 29 == 0;
}

// The same for the page of a finished check (FailsInTurn): a page that runs out of memory is not
// written, and the older page stays as it was.
TEST(FaultInjection, EveryAllocationOfAPageFailingInTurn)
{
    if (!platform::kAllocationSeam)
        GTEST_SKIP() << "no allocation seam under ThreadSanitizer";
    WorkerRun run;
    const fs::path source = run.Source(kImage);
    ASSERT_EQ(CheckFailingAt(run, source), RunOutcome::Completed);
    const FinishedRun finished = FinishedRunOf(run.job);
    const fs::path page = run.dir() / "line3__.html";
    CFaultInjection::Reset();
    ASSERT_TRUE(WriteReportFile(finished));
    const std::uint32_t allocations = CFaultInjection::AllocationCount();
    const Bytes whole = ReadFile(page);
    ASSERT_GT(allocations, 128u);
    for (std::uint32_t k = 1; k <= allocations; ++k)
    {
        if (!FailsInTurn(k, allocations))
            continue;
        SCOPED_TRACE(testing::Message() << "allocation " << k << " of " << allocations);
        WriteFile(page, kOlder);
        CFaultInjection::FailNth(Seam::Allocation, k);
        bool written = false;
        try
        {
            written = WriteReportFile(finished).has_value();
        }
        catch (const std::bad_alloc&)
        {
        }
        CFaultInjection::Reset();
        EXPECT_TRUE(run.Temporaries().empty());
        const Bytes now = ReadFile(page);
        EXPECT_TRUE(written ? now == whole : now == kOlder || now == whole);
    }
}
}
