#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// jobsift-cli [OPTIONS] FILE|FOLDER...
// jobsift-cli [OPTIONS] --compare OLD NEW
// jobsift-cli [OPTIONS] --restore-from OLDER... FILE
// jobsift-cli --save-active --from-offset N FILE
// jobsift-cli --help | --version
struct CommandLine
{
    bool saveActive = false;
    bool salvage = false;
    bool pastEnd = false;
    bool testOnly = false;
    bool list = false;
    bool json = false;
    bool report = false;
    bool brief = false;
    bool help = false;
    bool version = false;
    std::u16string outFolder; // --out DIR: every output goes under it; empty: beside the sources
    // Several backups (BackupOptions.h).
    bool compare = false;
    std::vector<std::u16string> restoreFrom;
    bool withMissing = false;
    std::optional<std::uint64_t> fromOffset;
    std::vector<std::u16string> files;
    std::u16string problem; // not empty when the words make no sense

    static CommandLine Parse(const std::vector<std::u16string>& arguments);
};

