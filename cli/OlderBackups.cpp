#include "OlderBackups.h"

#include "Inputs.h"

#include <OlderBackupList.h>
#include <SourcePath.h>
#include <Words.h>

std::vector<OlderBackup> OlderBackupsFor(const std::vector<std::u16string>& words, const std::u16string& file,
                                         std::vector<std::u16string>& unreadable)
{
    std::vector<std::u16string> notes;
    std::vector<std::u16string> paths;
    for (const Input& input : ExpandInputs(words, notes))
    {
        if (!input.problem.empty())
            unreadable.push_back(input.problem);
        else if (!IsStoredProgramPath(input.path))
            unreadable.push_back(ShownName(input.path) + u": " + ImproperPath());
        else
            paths.push_back(input.path);
    }
    return OlderBackupsAmong(paths, file);
}
