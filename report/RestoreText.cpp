#include "RestoreText.h"

#include "TextReport.h"
#include "Words.h"

#include <Console.h>

#include <algorithm>

namespace
{
std::u16string Line(const std::u16string& text)
{
    return text + platform::kNewLine;
}

bool IsRestored(const RestorePlan& plan, const std::u16string& name)
{
    return std::any_of(plan.pieces.begin(), plan.pieces.end(),
                       [&name](const RestoredPiece& piece) { return piece.older && piece.program.name == name; });
}

std::u16string Restored(const FinishedRestore& restore)
{
    std::u16string text;
    for (const RestoredPiece& piece : restore.plan.pieces)
    {
        if (!piece.older || !piece.inPlaceOf)
            continue;
        text += Line(ShownName(piece.program.name) + u" (from " + ShownName(restore.older[*piece.older].path) +
                     (piece.sameVersion ? u", the same version)" : u", an older version)"));
    }
    const bool kept = !restore.file.results.cleanedPath.empty();
    return text.empty() ? text : Line(kept ? u"Restored Programs (kept)" : u"Restored Programs (not kept)") + text;
}

std::u16string OnlyInOlderBackups(const FinishedRestore& restore)
{
    std::u16string text;
    for (const OnlyInOlder& program : restore.plan.onlyInOlder)
        text += Line(ShownName(program.program.name) + u" (" + ShownName(restore.older[program.older].path) + u")");
    if (text.empty())
        return text;
    const bool taken = restore.plan.onlyInOlder.front().taken;
    return Line(taken ? u"Only in Older Backups (taken)" : u"Only in Older Backups (not taken)") + text;
}
}

FinishedRun UnmendedRun(const FinishedRestore& restore)
{
    FinishedRun run = restore.file;
    std::erase_if(run.records, [&restore](const ExaminedRecord& record) {
        return IsDamagedRecord(record) && IsRestored(restore.plan, record.name);
    });
    return run;
}

std::u16string RestoreText(const FinishedRestore& restore)
{
    return TextReport(UnmendedRun(restore), false) + Restored(restore) + OnlyInOlderBackups(restore);
}
