#include "FileSystem.h"
#include "Paths.h"

namespace platform
{
// A folder made meanwhile by another program is there all the same.
bool MakeFolders(const std::u16string& path)
{
    if (IsFolder(path))
        return true;
    const std::u16string parent = FolderPart(path);
    if (!parent.empty() && parent != path && !MakeFolders(parent))
        return false;
    return MakeFolder(path) || IsFolder(path);
}
}
