#include "RestoreJson.h"

#include "JsonObject.h"

#include <LocalTime.h>

namespace
{
json Restored(const FinishedRestore& restore)
{
    json restored = json::array();
    for (const RestoredPiece& piece : restore.plan.pieces)
    {
        if (!piece.older)
            continue;
        restored.push_back({
            {"name", JsonText(piece.program.name)},
            {"from", JsonText(restore.older[*piece.older].path)},
            {"from_offset", piece.program.offset},
            {"same_version", piece.sameVersion},
            {"in_place_of", piece.inPlaceOf ? json(*piece.inPlaceOf) : json(nullptr)},
        });
    }
    return restored;
}

json OnlyInOlderBackups(const FinishedRestore& restore)
{
    json programs = json::array();
    for (const OnlyInOlder& program : restore.plan.onlyInOlder)
    {
        programs.push_back({
            {"name", JsonText(program.program.name)},
            {"from", JsonText(restore.older[program.older].path)},
            {"from_offset", program.program.offset},
            {"taken", program.taken},
        });
    }
    return programs;
}

json Older(const FinishedRestore& restore)
{
    json older = json::array();
    for (const OlderBackup& backup : restore.older)
    {
        const std::u16string modified = platform::Iso8601LocalTime(backup.modified.seconds);
        older.push_back({{"path", JsonText(backup.path)},
                         {"modified", modified.empty() ? json(nullptr) : JsonText(modified)}});
    }
    return older;
}
}

std::u16string RestoreJson(const FinishedRestore& restore)
{
    json object = JsonReportObject(restore.file);
    object["restored"] = Restored(restore);
    object["only_in_older"] = OnlyInOlderBackups(restore);
    object["older"] = Older(restore);
    return JsonLine(object);
}
