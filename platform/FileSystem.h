#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

// What the program asks of the file system besides reading and writing files.
namespace platform
{
// Where a file lies as the system resolves its path: the folder it is found in (absolute, with
// links and ".." taken as the system takes them) and the file's own name.
struct FileLocation
{
    std::u16string folder;
    std::u16string name;
};
bool LocateFile(const std::u16string& path, FileLocation& location);

// The process's current directory, as the system reports it.
bool CurrentDirectory(std::u16string& directory);

bool IsFolder(const std::u16string& path);

// Makes one folder in a folder that is there; false when it could not be made.
bool MakeFolder(const std::u16string& path);
// Makes the folder and those above it that are missing; true when it is there afterwards.
bool MakeFolders(const std::u16string& path);

// Which file a name is, as the system tells files apart: the device and the file's number on it
// (on Windows the volume and the file index). Two names with one identity are one file.
struct FileIdentity
{
    std::uint64_t device = 0;
    std::uint64_t index = 0;

    bool operator==(const FileIdentity&) const = default;
    auto operator<=>(const FileIdentity&) const = default;
};
// The file that `path` leads to, or with `followLink` false the directory entry itself (a link
// is then a file of its own). False when there is no such file.
bool IdentifyFile(const std::u16string& path, bool followLink, FileIdentity& identity);
// A path in the form the system's file functions take, made ahead of the moment it is used:
// removing a file through it needs no memory, so an output that is given up goes even when the
// memory has run out.
struct SystemPath
{
#ifdef _WIN32
    std::u16string text;
#else
    std::string text;
#endif
};
SystemPath ToSystemPath(const std::u16string& path);

// False when the file could not be removed.
bool RemoveFile(const SystemPath& path);

// Gives `from` the name `to` in one step. Whatever held that name is replaced, a link included:
// the link itself goes, its target is never written.
bool RenameOver(const std::u16string& from, const std::u16string& to);

struct FolderEntry
{
    std::u16string name;
    bool isFolder = false; // a folder of its own, not a link to one
    bool isFile = false;   // a regular file, or a link to one
    bool isLink = false;   // a link, whether or not it leads anywhere
};
// When a file's content last changed, as seconds since 1970-01-01 UTC and the part of a second
// besides; a later time compares greater.
struct ModifiedTime
{
    std::int64_t seconds = 0;
    std::uint32_t nanoseconds = 0;

    auto operator<=>(const ModifiedTime&) const = default;
};
bool FileModifiedTime(const std::u16string& path, ModifiedTime& time);

// The entries of a folder, "." and ".." left out, in no particular order.
bool ListFolder(const std::u16string& folder, std::vector<FolderEntry>& entries);
}
