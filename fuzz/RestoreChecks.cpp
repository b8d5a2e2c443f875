#include "RestoreChecks.h"
#include "FuzzListener.h"
#include "ReferenceCheck.h"
#include "ReferenceSalvage.h"
#include "Require.h"

#include <BackupBytes.h>
#include <Comparison.h>
#include <Restore.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{
// What the restored file's name held before: shorter than any record, so no restore could have
// written it.
const Bytes kBefore = {'o', 'l', 'd'};

// The older backup: intact programs of the names the seeds and the dictionary give, written
// beside the source once and checked once.
class COlderBackup
{
public:
    explicit COlderBackup(const CScratch& scratch) : m_path(scratch.Folder() / "older.pgs")
    {
        FileImage image;
        for (const char16_t* name : {u"A", u"B", u"C", u"D", u"BOX A", u"BOX B", u"LID", u"TRAY", u"CUT", u"OLD",
                                     u"GROWN", u"NEXT", u"EDGE", u"", u"P0", u"P1", u"P2", u"P3"})
            image.Add(RecordBuilder(name, 2).BodyOfSize(24, static_cast<std::uint8_t>(image.bytes().size())));
        m_bytes = image.EndMark().bytes();
        WriteFile(m_path, m_bytes);
        CFuzzListener listener;
        m_contents = ContentsOf(RunCheck({U16(m_path), BackupCheckOptions()}, listener));
    }

    std::vector<OlderBackup> Backups() const { return {{U16(m_path), {}}}; }
    const BackupContents& Contents() const { return m_contents; }
    const Bytes& Image() const { return m_bytes; }

private:
    fs::path m_path;
    Bytes m_bytes;
    BackupContents m_contents;
};

bool Holds(const std::vector<Bytes>& pieces, const Bytes& record)
{
    return std::find(pieces.begin(), pieces.end(), record) != pieces.end();
}

// The restored file cut into the plan's pieces, each of which verifies.
std::vector<Bytes> RestoredPieces(const Bytes& restored, const RestorePlan& plan)
{
    Require(restored.size() == plan.Size(), "the restored file is the plan's programs back to back");
    const reference::Image image(restored);
    std::vector<Bytes> pieces;
    std::uint64_t at = 0;
    for (const RestoredPiece& piece : plan.pieces)
    {
        Require(reference::IsIntactAt(image, at), "every restored program verifies");
        pieces.push_back(image.Slice(at, piece.program.size));
        at += piece.program.size;
    }
    return pieces;
}

void RequireNothingChangedAgainstItself(const CScratch& scratch, const BackupContents& contents)
{
    CBackupBytes bytes;
    Require(bytes.Load(U16(scratch.Source())), "the source loads again");
    for (const ComparedProgram& program : CompareBackups(contents, contents, SameStoredBytes(bytes, bytes)))
        Require(program.status == ComparedStatus::Unchanged || program.status == ComparedStatus::Damaged,
                "a file compared with itself shows nothing changed");
}
}

void CheckRestore(const CScratch& scratch, const Bytes& input, bool withMissing)
{
    static const COlderBackup older(scratch);
    CFuzzListener listener;
    const FinishedRun file = RunCheck({U16(scratch.Source()), BackupCheckOptions()}, listener);
    Require(file.outcome == RunOutcome::Completed, "a backup's salvage completes");
    const BackupContents contents = ContentsOf(file);
    RequireNothingChangedAgainstItself(scratch, contents);

    const RestorePlan plan = PlanRestore(file, {older.Contents()}, withMissing);
    WriteFile(scratch.Cleaned(), kBefore);
    const RestoredFile restored = WriteRestored(U16(scratch.Source()), older.Backups(), plan, false, u"", listener);
    if (!restored.fits)
    {
        Require(plan.Size() > 786432 && ReadFile(scratch.Cleaned()) == kBefore, "nothing is written that does not fit");
        return;
    }
    Require(restored.outcome == RunOutcome::Completed, "a restore that fits completes");
    const std::vector<Bytes> pieces = RestoredPieces(ReadFile(scratch.Cleaned()), plan);
    const reference::Image image(input);
    for (const ExaminedRecord& record : file.records)
    {
        if (IsKept(record.verdict))
            Require(Holds(pieces, image.Slice(record.offset, record.size)),
                    "a restore keeps every intact program of the file");
        if (!IsDamagedRecord(record))
            continue;
        const BackupProgram* held = contents.Find(record.name);
        const BackupProgram* copy = older.Contents().Find(record.name);
        Require(held != nullptr, "the file holds the name of every damaged record");
        if (!held->intact && copy != nullptr && copy->intact)
            Require(std::any_of(plan.pieces.begin(), plan.pieces.end(),
                                [&record](const RestoredPiece& piece) { return piece.program.name == record.name; }),
                    "a damaged program the older backup holds intact is mended");
    }
    if (!withMissing)
        return;
    const reference::Image olderImage(older.Image());
    for (const BackupProgram& program : older.Contents().programs)
    {
        if (contents.Find(program.name) == nullptr)
            Require(Holds(pieces, olderImage.Slice(program.offset, program.size)),
                    "with the missing, a restore takes every program only the older backup holds");
    }
}
