#include "FileSystem.h"
#include "FaultSeams.h"
#include "Paths.h"
#include "Win32Path.h"
#include "Win32Text.h"

#include <windows.h>

namespace platform
{
namespace
{
constexpr DWORD kCurrentDirectoryUnits = 1024;

DWORD Attributes(const std::u16string& path)
{
    return GetFileAttributesW(Wide(Win32Path(path)));
}
}

// Win32 itself folds "." and ".." in a path as text before the file system sees it, so the full
// path name is the folder that the system opens.
bool LocateFile(const std::u16string& path, FileLocation& location)
{
    const std::u16string full = FullPathName(path);
    const std::u16string name = LastComponent(full);
    if (name.empty())
        return false;
    location = {FolderPart(full), name};
    return true;
}

// The directory must fit in 1024 units with its terminator; a longer one is a failure.
bool CurrentDirectory(std::u16string& directory)
{
    wchar_t buffer[kCurrentDirectoryUnits];
    const DWORD length = GetCurrentDirectoryW(kCurrentDirectoryUnits, buffer);
    if (length == 0 || length >= kCurrentDirectoryUnits)
        return false;
    directory = FromWide(buffer, length);
    return true;
}

// FILETIME counts 100-nanosecond steps from 1601-01-01 UTC.
bool FileModifiedTime(const std::u16string& path, ModifiedTime& time)
{
    constexpr std::uint64_t kStepsPerSecond = 10000000;
    constexpr std::uint64_t kStepsTo1970 = 116444736000000000;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(Wide(Win32Path(path)), GetFileExInfoStandard, &data))
        return false;
    const std::uint64_t steps =
        (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
    const std::int64_t since1970 = static_cast<std::int64_t>(steps - kStepsTo1970);
    const std::int64_t seconds = since1970 / static_cast<std::int64_t>(kStepsPerSecond);
    const std::int64_t rest = since1970 % static_cast<std::int64_t>(kStepsPerSecond);
    time = rest < 0 ? ModifiedTime{seconds - 1, static_cast<std::uint32_t>((rest + 10000000) * 100)}
                    : ModifiedTime{seconds, static_cast<std::uint32_t>(rest * 100)};
    return true;
}

bool IsFolder(const std::u16string& path)
{
    const DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool MakeFolder(const std::u16string& path)
{
    return CreateDirectoryW(Wide(Win32Path(path)), nullptr) != 0;
}

bool IdentifyFile(const std::u16string& path, bool followLink, FileIdentity& identity)
{
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (followLink ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    const HANDLE file = CreateFileW(Wide(Win32Path(path)), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, flags, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool identified = GetFileInformationByHandle(file, &information) != 0;
    CloseHandle(file);
    if (identified)
        identity = {information.dwVolumeSerialNumber,
                    (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
    return identified;
}

SystemPath ToSystemPath(const std::u16string& path)
{
    return {Win32Path(path)};
}

bool RemoveFile(const SystemPath& path)
{
    return DeleteFileW(Wide(path.text)) != 0;
}

bool RenameOver(const std::u16string& from, const std::u16string& to)
{
    if (SeamFails(Seam::Rename))
        return false;
    return MoveFileExW(Wide(Win32Path(from)), Wide(Win32Path(to)), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) !=
           0;
}

bool ListFolder(const std::u16string& folder, std::vector<FolderEntry>& entries)
{
    WIN32_FIND_DATAW found{};
    const std::u16string pattern = Win32Path(JoinPath(folder, u"*"));
    const HANDLE search = FindFirstFileExW(Wide(pattern), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND;
    do
    {
        const std::u16string name = FromWide(found.cFileName);
        if (name == u"." || name == u"..")
            continue;
        const bool isLink = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        const bool isDirectory = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        entries.push_back({name, isDirectory && !isLink, !isDirectory, isLink});
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return true;
}
}
