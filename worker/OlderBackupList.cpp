#include "OlderBackupList.h"

#include <StoredProgram.h>

#include <FileSystem.h>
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
    // Files are told apart by what their names lead to, so that a link to the file, or two names
    // of one older backup, count once or not at all.
    platform::FileIdentity fileIdentity;
    const bool fileIdentified = platform::IdentifyFile(file, true, fileIdentity);
    std::vector<OlderBackup> older;
    std::set<platform::FileIdentity> seenFiles;
    std::set<std::u16string> seenNames;
    for (const std::u16string& path : paths)
    {
        if (StoredProgram::IsCleanedName(platform::LastComponent(path)))
            continue;
        platform::FileIdentity identity;
        const bool identified = platform::IdentifyFile(path, true, identity);
        if (identified && ((fileIdentified && identity == fileIdentity) || !seenFiles.insert(identity).second))
            continue;
        if (!identified && !seenNames.insert(platform::FileNameKey(path)).second)
            continue;
        OlderBackup backup{path, {}};
        platform::FileModifiedTime(path, backup.modified);
        older.push_back(std::move(backup));
    }
    std::sort(older.begin(), older.end(), IsNewerFirst);
    return older;
}
