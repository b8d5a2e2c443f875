#include "Inputs.h"
#include <Words.h>

#include <AsciiCase.h>
#include <Console.h>
#include <FileSystem.h>
#include <Paths.h>
#include <StoredProgram.h>
#include <WholeFile.h>

#include <algorithm>
#include <set>

namespace
{
bool EndsWithPgs(const std::u16string& name)
{
    return MatchesWildcard(u"*.pgs", name);
}

// Our own outputs, which a walk or a pattern must not take for sources.
bool IsOwnOutput(const std::u16string& name)
{
    return StoredProgram::IsCleanedName(name) || platform::IsTemporaryFileName(name);
}

// What a walk below a folder finds: the files to check and the folders it could not read.
struct FolderFinds
{
    std::vector<Input> files;
    std::vector<std::u16string> unreadable;
};

// A link is taken whatever it leads to: one that leads to no file must fail where it is seen.
bool IsCandidate(const platform::FolderEntry& entry)
{
    return (entry.isFile || (entry.isLink && !entry.isFolder)) && EndsWithPgs(entry.name) && !IsOwnOutput(entry.name);
}

void CollectBelow(const std::u16string& folder, const std::u16string& below, FolderFinds& finds)
{
    std::vector<platform::FolderEntry> entries;
    if (!platform::ListFolder(folder, entries))
    {
        finds.unreadable.push_back(folder);
        return;
    }
    for (const platform::FolderEntry& entry : entries)
    {
        const std::u16string path = platform::JoinPath(folder, entry.name);
        if (entry.isFolder)
            CollectBelow(path, below.empty() ? entry.name : platform::JoinPath(below, entry.name), finds);
        else if (IsCandidate(entry))
            finds.files.push_back({path, {}, below});
    }
}

void AddAll(std::vector<Input>& inputs, std::vector<Input> files, const std::u16string& word, const std::u16string& none)
{
    if (files.empty())
        inputs.push_back({word, none, {}});
    std::sort(files.begin(), files.end(), [](const Input& a, const Input& b) { return a.path < b.path; });
    for (Input& file : files)
        inputs.push_back(std::move(file));
}

// A folder that cannot be read is a failed input of its own: the files in it are unknown.
void AddFolder(std::vector<Input>& inputs, const std::u16string& folder)
{
    FolderFinds finds;
    CollectBelow(folder, {}, finds);
    std::sort(finds.unreadable.begin(), finds.unreadable.end());
    for (const std::u16string& unreadable : finds.unreadable)
        inputs.push_back({unreadable, u"this folder cannot be read", {}});
    if (finds.files.empty() && !finds.unreadable.empty())
        return;
    AddAll(inputs, std::move(finds.files), folder, u"no .pgs file in this folder");
}

bool HasWildcard(const std::u16string& text)
{
    return text.find_first_of(u"*?") != std::u16string::npos;
}

void AddPattern(std::vector<Input>& inputs, const std::u16string& pattern)
{
    const std::u16string folder = platform::FolderPart(pattern);
    const std::u16string namePattern = platform::LastComponent(pattern);
    std::vector<platform::FolderEntry> entries;
    std::vector<Input> files;
    if (platform::ListFolder(folder.empty() ? u"." : folder, entries))
    {
        for (const platform::FolderEntry& entry : entries)
        {
            if (entry.isFile && MatchesWildcard(namePattern, entry.name) && !IsOwnOutput(entry.name))
                files.push_back({folder.empty() ? entry.name : platform::JoinPath(folder, entry.name), {}, {}});
        }
    }
    AddAll(inputs, std::move(files), pattern, u"no file matches this pattern");
}

// The cleaned copies beside the sources that the words name.
std::set<std::u16string> CleanedCopiesOf(const std::vector<std::u16string>& words)
{
    std::set<std::u16string> copies;
    for (const std::u16string& word : words)
    {
        if (std::u16string key = LocatedKey(word, StoredProgram::CleanedNameFor); !key.empty())
            copies.insert(std::move(key));
    }
    return copies;
}
}

std::u16string LocatedKey(const std::u16string& path, std::u16string (*renamed)(const std::u16string&))
{
    platform::FileLocation location;
    if (!platform::LocateFile(path, location))
        return {};
    const std::u16string name = renamed ? renamed(location.name) : location.name;
    return platform::FileNameKey(platform::JoinPath(location.folder, name));
}

bool MatchesWildcard(std::u16string_view pattern, std::u16string_view name)
{
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starAt = std::u16string_view::npos;
    std::size_t resumeAt = 0;
    while (n < name.size())
    {
        if (p < pattern.size() && pattern[p] == u'*')
        {
            starAt = p++;
            resumeAt = n;
        }
        else if (p < pattern.size() && (pattern[p] == u'?' || platform::UpperAscii(pattern[p]) == platform::UpperAscii(name[n])))
        {
            ++p;
            ++n;
        }
        else if (starAt != std::u16string_view::npos)
        {
            p = starAt + 1;
            n = ++resumeAt;
        }
        else
            return false;
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

std::vector<Input> ExpandInputs(const std::vector<std::u16string>& words, std::vector<std::u16string>& notes)
{
    std::vector<Input> inputs;
    const std::set<std::u16string> cleanedCopies = CleanedCopiesOf(words);
    for (const std::u16string& word : words)
    {
        if (platform::kExpandsWildcards && HasWildcard(platform::LastComponent(word)))
            AddPattern(inputs, word);
        else if (platform::IsFolder(word))
            AddFolder(inputs, word);
        else if (cleanedCopies.contains(LocatedKey(word)))
            notes.push_back(ShownName(word) + u" is left out: it is the cleaned copy of another file named here");
        else
            inputs.push_back({word, {}, {}});
    }
    return inputs;
}
