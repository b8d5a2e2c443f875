#include "OutputClaims.h"

#include <Paths.h>

COutputClaims::COutputClaims(const std::vector<Input>& inputs)
{
    for (const Input& input : inputs)
    {
        if (!input.problem.empty())
            continue;
        if (std::u16string key = LocatedKey(input.path); !key.empty())
            m_sourceNames.emplace(std::move(key), input.path);
        // The file a source's name leads to, and the name itself where that is a link.
        for (const bool followLink : {true, false})
        {
            platform::FileIdentity identity;
            if (platform::IdentifyFile(input.path, followLink, identity))
                m_sourceFiles.emplace(identity, input.path);
        }
    }
}

// An output takes its name by a rename, which replaces the entry of that name itself: a link
// there goes, its target stays. So the entry, not what it leads to, must be no source.
std::optional<OutputClash> COutputClaims::ClashOf(const std::u16string& output, const std::u16string& ownSource,
                                                  const std::map<std::u16string, std::u16string>& mine) const
{
    const std::u16string key = platform::FileNameKey(output);
    if (const auto source = m_sourceNames.find(key); source != m_sourceNames.end() && source->second != ownSource)
        return OutputClash{output, source->second, true};
    platform::FileIdentity identity;
    if (platform::IdentifyFile(output, false, identity))
    {
        if (const auto source = m_sourceFiles.find(identity); source != m_sourceFiles.end() && source->second != ownSource)
            return OutputClash{output, source->second, true};
    }
    for (const auto* claimed : {&m_claimed, &mine})
    {
        if (const auto earlier = claimed->find(key); earlier != claimed->end())
            return OutputClash{output, earlier->second, false};
    }
    return std::nullopt;
}

std::optional<OutputClash> COutputClaims::Claim(const std::u16string& source, const PlannedOutputs& plan)
{
    std::map<std::u16string, std::u16string> mine;
    if (!plan.cleaned.empty())
    {
        if (std::optional<OutputClash> clash = ClashOf(plan.cleaned, source, mine))
            return clash;
        mine.emplace(platform::FileNameKey(plan.cleaned), source);
    }
    for (const std::u16string& output : plan.others)
    {
        if (std::optional<OutputClash> clash = ClashOf(output, {}, mine))
            return clash;
        mine.emplace(platform::FileNameKey(output), source);
    }
    m_claimed.merge(mine);
    return std::nullopt;
}
