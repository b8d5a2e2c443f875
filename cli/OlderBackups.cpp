#include "OlderBackups.h"

#include "Inputs.h"

#include <StoredProgram.h>
#include <SourcePath.h>
#include <Words.h>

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

std::vector<OlderBackup> OlderBackupsFor(const std::vector<std::u16string>& words, const std::u16string& file,
                                         std::vector<std::u16string>& unreadable)
{
    std::vector<std::u16string> notes;
    const std::vector<Input> inputs = ExpandInputs(words, notes);
    platform::CFile opened;
    const bool fileOpened = opened.OpenForReading(file) == platform::OpenResult::Opened;
    std::vector<OlderBackup> older;
    std::set<std::u16string> seen;
    for (const Input& input : inputs)
    {
        if (!input.problem.empty())
            unreadable.push_back(input.problem);
        else if (!IsStoredProgramPath(input.path))
            unreadable.push_back(ShownName(input.path) + u": " + ImproperPath());
        else if (!StoredProgram::IsCleanedName(platform::LastComponent(input.path)) &&
                 !(fileOpened && opened.IsNamedBy(input.path)) &&
                 seen.insert(platform::FileNameKey(input.path)).second)
        {
            OlderBackup backup{input.path, {}};
            platform::FileModifiedTime(input.path, backup.modified);
            older.push_back(std::move(backup));
        }
    }
    std::sort(older.begin(), older.end(), IsNewerFirst);
    return older;
}
