#include "ComparisonJson.h"

#include "JsonObject.h"

namespace
{
json OffsetOf(const std::optional<BackupProgram>& program)
{
    return program ? json(program->offset) : json(nullptr);
}

json CrcOf(const std::optional<BackupProgram>& program)
{
    return program ? json(program->crcStored) : json(nullptr);
}
}

std::u16string ComparisonJson(const BackupComparison& comparison)
{
    json programs = json::array();
    for (const ComparedProgram& program : comparison.programs)
    {
        programs.push_back({
            {"name", JsonText(program.name)},
            {"status", ComparedStatusName(program.status)},
            {"old_offset", OffsetOf(program.older)},
            {"new_offset", OffsetOf(program.newer)},
            {"old_crc", CrcOf(program.older)},
            {"new_crc", CrcOf(program.newer)},
        });
    }
    return JsonLine({
        {"old", JsonText(comparison.older.path)},
        {"new", JsonText(comparison.newer.path)},
        {"old_damaged", comparison.olderContents.hasDamage},
        {"new_damaged", comparison.newerContents.hasDamage},
        {"programs", programs},
    });
}
