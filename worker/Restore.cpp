#include "Restore.h"

#include "ActiveProgram.h"
#include "BackupBytes.h"
#include "OrderedPool.h"

#include <StoredProgram.h>

#include <FileSystem.h>
#include <Paths.h>
#include <SystemError.h>
#include <WholeFile.h>

#include <cstring>
#include <set>

std::u16string RestoredFilePath(const std::u16string& filePath, const std::u16string& outputFolder)
{
    platform::FileLocation location;
    if (!platform::LocateFile(filePath, location))
        return {};
    return platform::JoinPath(outputFolder.empty() ? location.folder : outputFolder,
                              StoredProgram::CleanedNameFor(location.name));
}

namespace
{
// Where each piece starts in the restored file.
std::vector<std::uint64_t> Starts(const RestorePlan& plan)
{
    std::vector<std::uint64_t> starts;
    std::uint64_t at = 0;
    for (const RestoredPiece& piece : plan.pieces)
    {
        starts.push_back(at);
        at += piece.program.size;
    }
    return starts;
}

// Copies the pieces that come from one source (none: the file itself) into place.
bool CopyFrom(CBackupBytes& source, std::optional<std::size_t> older, const RestorePlan& plan,
              const std::vector<std::uint64_t>& starts, std::vector<std::uint8_t>& bytes)
{
    for (std::size_t i = 0; i < plan.pieces.size(); ++i)
    {
        if (plan.pieces[i].older != older)
            continue;
        const std::span<const std::uint8_t> program = source.Program(plan.pieces[i].program);
        if (program.empty())
            return false;
        std::memcpy(bytes.data() + starts[i], program.data(), program.size());
    }
    return true;
}

// The restored file's bytes, each source read once; the file itself stays loaded in `file`.
RunOutcome Gather(const std::u16string& filePath, const std::vector<OlderBackup>& older,
                  const RestorePlan& plan, ICheckListener& listener, CBackupBytes& file, std::vector<std::uint8_t>& bytes)
{
    const std::vector<std::uint64_t> starts = Starts(plan);
    bytes.resize(static_cast<std::size_t>(plan.Size())); // no more than the memory: Restore refuses more
    if (!file.Load(filePath) || !CopyFrom(file, std::nullopt, plan, starts, bytes))
        return RunOutcome::ReadFailed;
    std::set<std::size_t> sources;
    for (const RestoredPiece& piece : plan.pieces)
    {
        if (piece.older)
            sources.insert(*piece.older);
    }
    CBackupBytes bytesOfOlder;
    for (const std::size_t source : sources)
    {
        if (listener.StopAsked())
            return RunOutcome::Aborted;
        if (!bytesOfOlder.Load(older[source].path) || !CopyFrom(bytesOfOlder, source, plan, starts, bytes))
            return RunOutcome::ReadFailed;
    }
    return RunOutcome::Completed;
}

RunOutcome Commit(const std::u16string& filePath, const std::u16string& outputFolder, const CBackupBytes& file, const std::vector<std::uint8_t>& bytes,
                  ICheckListener& listener, RestoredFile& restored)
{
    const std::u16string path = RestoredFilePath(filePath, outputFolder);
    if (path.empty())
        return RunOutcome::OutputNotCreated;
    if (file.IsNamedBy(path))
        return RunOutcome::CleanedIsSource;
    platform::CWholeFile output;
    if (!output.Create(path, file.Permissions()))
    {
        restored.systemReason = platform::SystemReason(output.CreateError());
        return RunOutcome::OutputNotCreated;
    }
    if (!output.Write(bytes.data(), static_cast<std::uint32_t>(bytes.size())))
        return RunOutcome::WriteFailed;
    if (listener.StopAsked())
        return RunOutcome::Aborted;
    if (!output.Commit())
        return RunOutcome::WriteFailed;
    restored.path = output.FinalPath();
    restored.size = bytes.size();
    listener.OnStoredAs(platform::LastComponent(restored.path));
    return RunOutcome::Completed;
}

std::uint32_t SaveActive(const RestorePlan& plan, const std::vector<std::uint8_t>& bytes, const std::u16string& folder,
                         platform::FilePermissions permissions, ICheckListener& listener)
{
    std::uint32_t failed = 0;
    const std::vector<std::uint64_t> starts = Starts(plan);
    for (std::size_t i = 0; i < plan.pieces.size(); ++i)
    {
        const BackupProgram& program = plan.pieces[i].program;
        std::u16string savedAs;
        if (SaveActiveProgram(bytes.data() + starts[i], static_cast<std::uint32_t>(program.size), program.name, folder,
                              permissions, &savedAs) != 0)
            listener.OnSaved(program.name, savedAs);
        else
        {
            ++failed;
            listener.OnNotSaved(program.name);
        }
    }
    return failed;
}
}

RestoredFile WriteRestored(const std::u16string& filePath, const std::vector<OlderBackup>& older,
                           const RestorePlan& plan, bool saveActive, const std::u16string& outputFolder,
                           ICheckListener& listener)
{
    RestoredFile restored;
    if (plan.Size() > StoredProgram::kMemorySize)
    {
        restored.fits = false;
        return restored;
    }
    CBackupBytes file;
    std::vector<std::uint8_t> bytes;
    restored.outcome = Gather(filePath, older, plan, listener, file, bytes);
    if (restored.outcome != RunOutcome::Completed)
        return restored;
    restored.outcome = Commit(filePath, outputFolder, file, bytes, listener, restored);
    if (restored.outcome != RunOutcome::Completed)
        return restored;
    if (saveActive)
        restored.failedSaves = SaveActive(plan, bytes, outputFolder, file.Permissions(), listener);
    return restored;
}

bool CheckOlderBackups(std::vector<OlderBackup>& older, const CheckOptions& options, ICheckListener& listener,
                       std::vector<BackupContents>& contents,
                       const std::function<void(const FinishedRun& failed)>& onFailed)
{
    std::vector<FinishedRun> runs(older.size());
    COrderedPool pool(older.size(), [&](std::size_t index) { runs[index] = RunCheck({older[index].path, options}, listener); });
    std::vector<OlderBackup> read;
    for (std::size_t index = 0; index < older.size(); ++index)
    {
        pool.WaitFor(index);
        const FinishedRun run = std::move(runs[index]);
        OlderBackup& backup = older[index];
        if (run.outcome == RunOutcome::Aborted)
            return false;
        if (IsFailure(run.outcome))
        {
            onFailed(run);
            continue;
        }
        contents.push_back(ContentsOf(run));
        read.push_back(std::move(backup));
    }
    older = std::move(read);
    return true;
}

void NameRestoredFile(FinishedRun& run, const RestoredFile& restored)
{
    run.options.writeCleaned = true;
    run.results.cleanedPath = restored.path;
    run.results.cleanedSize = restored.size;
    run.storedAs = platform::LastComponent(restored.path);
    run.failedSaves = restored.failedSaves;
}
