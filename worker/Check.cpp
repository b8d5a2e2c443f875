#include "Check.h"

#include "ActiveProgram.h"
#include "CutShortCheck.h"
#include "ImageLoad.h"
#include "SourceFingerprint.h"

#include <SalvageWalk.h>

#include <File.h>
#include <FileSystem.h>
#include <HeapBlock.h>
#include <LocalTime.h>
#include <Paths.h>
#include <SystemError.h>
#include <WholeFile.h>

#include <cstring>
#include <new>
#include <optional>
#include <vector>

namespace
{
struct KeptRecord
{
    std::uint64_t offset;
    std::uint32_t size;
};

// Keeps every examined record, tells the listener of it, keeps track of what goes into the
// cleaned file and writes the active program files as the records come.
class CRunVisitor : public IWalkVisitor
{
public:
    CRunVisitor(const CheckRequest& request, ICheckListener& listener, const CProgramImage& image, FinishedRun& run)
        : m_request(request), m_listener(listener), m_image(image), m_run(run)
    {
    }

    bool ShouldAbort() override { return m_listener.StopAsked(); }

    // A kept record is listed first and then saved, so a front end that is told of a failed
    // save already lists the program; the listener hears the count last. The run counts a record
    // once its listener has it: a run that ends on the way counts what its listener was told of.
    void OnRecord(const ExaminedRecord& record) override
    {
        m_run.records.push_back(record);
        m_listener.OnRecord(record);
        ++m_run.count;
        m_keptPrograms.OnRecord(record);
        if (!record.pastEnd)
            m_reached = record.offset + record.size;
        if (IsKept(record.verdict))
        {
            const auto size = static_cast<std::uint32_t>(record.size);
            m_kept.push_back({record.offset, size});
            if (m_request.saveActive)
                SaveActive(record.name, m_image.At(record.offset), size);
        }
        m_listener.OnCounted(m_run.count);
    }

    void OnSkipped(const SkippedRange& range) override { m_run.results.skipped.push_back(range); }

    const std::vector<KeptRecord>& Kept() const { return m_kept; }
    const KeptPrograms& KeptNamed() const { return m_keptPrograms.Kept(); }
    // The end of the last record the walk took before any end mark.
    std::uint64_t Reached() const { return m_reached; }

private:
    void SaveActive(const std::u16string& name, const std::uint8_t* bytes, std::uint32_t size)
    {
        std::u16string savedAs;
        if (SaveActiveProgram(bytes, size, name, m_request.activeFolder, m_run.results.sourcePermissions, &savedAs) != 0)
        {
            m_listener.OnSaved(name, savedAs);
            return;
        }
        ++m_run.failedSaves;
        m_listener.OnNotSaved(name);
    }

    const CheckRequest& m_request;
    ICheckListener& m_listener;
    const CProgramImage& m_image;
    FinishedRun& m_run;
    std::vector<KeptRecord> m_kept;
    CKeptPrograms m_keptPrograms;
    std::uint64_t m_reached = 0;
};

RunOutcome OutcomeOf(WalkEnd end)
{
    switch (end)
    {
    case WalkEnd::Completed:
    case WalkEnd::RecordLimit:
        return RunOutcome::Completed;
    case WalkEnd::StartBeyondMemory:
        return RunOutcome::UnknownProgramState;
    case WalkEnd::MemoryExceeded:
        return RunOutcome::MemoryExceeded;
    case WalkEnd::Aborted:
        break;
    }
    return RunOutcome::Aborted;
}

// What a salvage past the end mark would take besides what the run kept. False when the run was
// asked to stop meanwhile.
bool FindWhatIsLeft(const CProgramImage& image, CIntactPrograms& programs, const KeptPrograms& plainKept,
                    CRunVisitor& visitor, CheckResults& results)
{
    auto left = FindLeftBehind(image, programs, plainKept, visitor.KeptNamed().offsets, visitor);
    if (!left)
        return false;
    results.leftBehind = std::move(*left);
    return true;
}

// A plain walk that stops at its 100th record leaves every program behind it to a salvage,
// damaged or not.
void MarkAfterRecordLimit(std::vector<LeftBehindProgram>& programs, std::uint64_t reached)
{
    for (LeftBehindProgram& program : programs)
        program.afterRecordLimit = program.offset >= reached;
}

// The walk the options ask for, then the search for what a salvage past the end mark would take
// besides.
WalkEnd Walk(const CheckOptions& options, const CProgramImage& image, CIntactPrograms& programs,
             CRunVisitor& visitor, CheckResults& results)
{
    if (!options.salvage)
    {
        const WalkEnd end = CRecordWalk(image, programs).Run(visitor);
        if (end == WalkEnd::Aborted || !FindWhatIsLeft(image, programs, visitor.KeptNamed(), visitor, results))
            return WalkEnd::Aborted;
        if (end == WalkEnd::RecordLimit)
            MarkAfterRecordLimit(results.leftBehind, visitor.Reached());
        return end;
    }
    const KeptPrograms plainKept = PlainKept(image, programs);
    const WalkEnd end = CSalvageWalk(image, programs, plainKept, options.pastEnd).Run(visitor);
    if (end == WalkEnd::Aborted || options.pastEnd)
        return end;
    return FindWhatIsLeft(image, programs, plainKept, visitor, results) ? end : WalkEnd::Aborted;
}

// A walk that completes stops at the end mark right behind the last record it took before it,
// unless the records ran out of the memory or a search found nothing more.
std::optional<std::uint64_t> EndMarkMet(const CProgramImage& image, WalkEnd end, std::uint64_t reached)
{
    if (end != WalkEnd::Completed || reached >= StoredProgram::kMemorySize ||
        StoredProgram::ClassifyState(image.State(reached)) != StoredProgram::RecordClass::EndMark)
        return std::nullopt;
    return reached;
}

// The kept records, moved together at the front of the image (each lies at or behind the place
// it moves to), go to the cleaned file in one write. A stop asked for before the file takes its
// name leaves the older file as it was; once it has its name, nothing may fail, so what the run
// keeps of it is copied before.
RunOutcome WriteCleaned(platform::CWholeFile& output, CProgramImage& image, CRunVisitor& visitor,
                        CheckResults& results)
{
    const std::vector<KeptRecord>& kept = visitor.Kept();
    std::uint8_t* bytes = image.Data();
    std::uint32_t length = 0;
    for (const KeptRecord& record : kept)
    {
        if (record.offset != length)
            std::memmove(bytes + length, bytes + record.offset, record.size);
        length += record.size;
    }
    if (!output.Write(bytes, length))
        return RunOutcome::WriteFailed;
    if (visitor.ShouldAbort())
        return RunOutcome::Aborted;
    std::u16string cleanedPath = output.FinalPath();
    if (!output.Commit())
        return RunOutcome::WriteFailed;
    results.cleanedPath = std::move(cleanedPath);
    results.cleanedSize = length;
    return RunOutcome::Completed;
}

// The cleaned file goes beside the source, or into the folder the options name. A name that is the source itself, as a second name or
// as the link the source was opened through, is refused before anything is written: the rename
// would put the cleaned programs in place of the source's. Empty once the cleaned file is created.
std::optional<RunOutcome> CreateCleaned(const platform::CFile& source, const platform::FileLocation& location,
                                        const CheckOptions& options, platform::CWholeFile& output, CheckResults& results)
{
    const std::u16string& folder = options.outputFolder.empty() ? location.folder : options.outputFolder;
    const std::u16string cleaned = platform::JoinPath(folder, StoredProgram::CleanedNameFor(location.name));
    if (source.IsNamedBy(cleaned))
        return RunOutcome::CleanedIsSource;
    if (!output.Create(cleaned, results.sourcePermissions))
    {
        results.systemReason = platform::SystemReason(output.CreateError());
        return RunOutcome::OutputNotCreated;
    }
    return std::nullopt;
}

RunOutcome Check(const CheckRequest& request, ICheckListener& listener, FinishedRun& run)
{
    const CCrc32 crc;
    const CByteOrder byteOrder;
    CheckResults& results = run.results;
    const std::u16string& path = request.path;
    results.checkedAt = platform::LocalTimeNow();

    platform::CFile source;
    const platform::OpenResult opened = source.OpenForReading(path);
    results.systemReason = platform::SystemReason(source.OpenError());
    if (opened != platform::OpenResult::Opened)
        return opened == platform::OpenResult::NotRegularFile ? RunOutcome::SourceNotRegular
                                                               : RunOutcome::SourceNotOpened;

    results.sourcePermissions = source.Permissions();
    platform::CWholeFile output;
    const bool writing = request.options.writeCleaned;
    platform::FileLocation location;
    const bool located = platform::LocateFile(path, location);
    if (located)
        results.sourcePath = platform::JoinPath(location.folder, location.name);
    if (writing)
    {
        if (!located)
            return RunOutcome::OutputNotCreated;
        if (const std::optional<RunOutcome> failed = CreateCleaned(source, location, request.options, output, results))
            return *failed;
    }

    platform::CHeapBlock buffer;
    if (!buffer.Allocate(CProgramImage::kViewSize))
        return RunOutcome::AllocationFailed;
    CProgramImage image(byteOrder, buffer.Data());
    if (writing)
    {
        run.storedAs = platform::LastComponent(output.FinalPath());
        listener.OnStoredAs(run.storedAs);
    }

    const bool loaded = LoadImage(image, source);
    if (loaded && request.options.describeSource)
    {
        const SourceFingerprint fingerprint = FingerprintOf(image, source, crc);
        results.sourceSize = fingerprint.size;
        results.sourceCrc = fingerprint.crc;
        results.sourceModified = fingerprint.modified;
    }
    if (!source.Close() || !loaded)
        return RunOutcome::ReadFailed;

    CIntactPrograms programs(image, crc);
    CRunVisitor visitor(request, listener, image, run);
    const WalkEnd end = Walk(request.options, image, programs, visitor, results);
    if (end == WalkEnd::Aborted)
        return RunOutcome::Aborted;
    results.endMark = EndMarkMet(image, end, visitor.Reached());
    results.cutShort = FindCutShort(image, run.records, visitor.Reached());
    results.memoryFull = end == WalkEnd::StartBeyondMemory && visitor.Reached() == StoredProgram::kMemorySize;
    if (writing)
    {
        const RunOutcome written = WriteCleaned(output, image, visitor, results);
        if (written != RunOutcome::Completed)
            return written;
    }
    return OutcomeOf(end);
}
}

// Every file and the buffer are released when Check returns, before the run is handed back.
// Memory that runs out anywhere in the run ends it as the image's buffer would: the outputs it
// had begun are removed as Check unwinds, and the run keeps the records it had counted, those its
// listener was told of.
FinishedRun RunCheck(const CheckRequest& request, ICheckListener& listener)
{
    FinishedRun run;
    try
    {
        run.path = request.path;
        run.options = request.options;
        run.outcome = Check(request, listener, run);
    }
    catch (const std::bad_alloc&)
    {
        run.outcome = RunOutcome::AllocationFailed;
        run.records.erase(run.records.begin() + run.count, run.records.end());
    }
    return run;
}
