#include "OlderBackupList.h"

#include <StoredProgram.h>

#include <File.h>
#include <Paths.h>

#include <algorithm>
#include <set>

namespace
{
bool IsNewerFirst(const OlderBackup& a, const OlderBackup& b)
{
    return a.modified != b.modified ? a.modified > b.modified : a.path < b.path;
}
}

std::vector<OlderBackup> OlderBackupsAmong(const std::vector<std::u16string>& paths, const std::u16string& file)
{
    platform::CFile opened;
    const bool fileOpened = opened.OpenForReading(file) == platform::OpenResult::Opened;
    std::vector<OlderBackup> older;
    std::set<std::u16string> seen;
    for (const std::u16string& path : paths)
    {
        if (!StoredProgram::IsCleanedName(platform::LastComponent(path)) && !(fileOpened && opened.IsNamedBy(path)) &&
            seen.insert(platform::FileNameKey(path)).second)
        {
            OlderBackup backup{path, {}};
            platform::FileModifiedTime(path, backup.modified);
            older.push_back(std::move(backup));
        }
    }
    std::sort(older.begin(), older.end(), IsNewerFirst);
    return older;
}
