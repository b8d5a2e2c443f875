#pragma once

#include "Inputs.h"
#include "OutputPlan.h"

#include <FileSystem.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// What an output of one file would replace: a source of the command, or an output that an
// earlier file (or the same one) already claimed.
struct OutputClash
{
    std::u16string output;
    std::u16string holder; // the source replaced, or the source whose output it is too
    bool holderIsSource = false;
};

// Holds the outputs of a command against its sources and against each other, so that no output
// replaces a source (by any of its names: a link, a second name, another spelling) or another
// output of the same command. Outputs are named by full paths in resolved folders.
class COutputClaims
{
public:
    explicit COutputClaims(const std::vector<Input>& inputs);

    // The first clash of the planned outputs, or none: then they are all claimed for `source`.
    // The cleaned file that is its own source is left to the check, which refuses it in its own
    // words.
    std::optional<OutputClash> Claim(const std::u16string& source, const PlannedOutputs& plan);

private:
    std::optional<OutputClash> ClashOf(const std::u16string& output, const std::u16string& ownSource,
                                       const std::map<std::u16string, std::u16string>& mine) const;

    // Each source as given, by the key of its name and by the identity of its file.
    std::map<std::u16string, std::u16string> m_sourceNames;
    std::map<platform::FileIdentity, std::u16string> m_sourceFiles;
    // The source each output claimed so far belongs to, by the key of the output's name.
    std::map<std::u16string, std::u16string> m_claimed;
};
