#pragma once

#include <string>
#include <vector>

// One thing to check, as the command line's words name it.
struct Input
{
    std::u16string path;    // the file, as shown and opened; with a problem, the folder or pattern
    std::u16string problem; // not empty: there is nothing to check here, and this says why
    // For a file found below a FOLDER word: the folders between that folder and the file, so
    // that outputs kept elsewhere keep the layout of the sources.
    std::u16string below;
};

// Turns the FILE words into the files to check, in order. A folder stands for every file in it
// and below it whose name ends in ".pgs" (any letter case), in sorted order, links among them
// (one that leads nowhere fails its check, so that it is named); where the shell
// leaves wildcards to the program (Windows), "*" and "?" in a path's last part are expanded
// here. Folders and patterns pass over the program's own outputs (cleaned copies, temporary
// files); a folder that cannot be read is an input with a problem. A file named with its own
// cleaned copy beside it in one command (as a shell's "*.pgs" gives them after an earlier run) is
// checked, its copy is not; `notes` says so.
std::vector<Input> ExpandInputs(const std::vector<std::u16string>& words, std::vector<std::u16string>& notes);

// A file as the file system finds it, so that two spellings of one folder compare equal; empty
// when its folder cannot be found. With `renamed`, the key of that name's sibling instead.
std::u16string LocatedKey(const std::u16string& path, std::u16string (*renamed)(const std::u16string&) = nullptr);

// "*" any run of characters, "?" one character; letters match in either case.
bool MatchesWildcard(std::u16string_view pattern, std::u16string_view name);
