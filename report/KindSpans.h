#pragma once

#include "ByteKind.h"

#include <StoredProgram.h>

#include <cstdint>
#include <iterator>
#include <map>

// What each byte of the memory holds, as the offsets where the kind changes: painting a stretch
// costs a few steps however long it is.
class CKindSpans
{
public:
    explicit CKindSpans(ByteKind everywhere);

    // Bytes [from, to) of the memory hold `kind` from now on; bytes beyond the memory are ignored.
    void Paint(std::uint64_t from, std::uint64_t to, ByteKind kind);

    // Calls `onSpan(from, to, kind)` for the stretches of one kind, in order, covering the memory.
    template <typename OnSpan>
    void ForEachSpan(OnSpan onSpan) const;

private:
    std::map<std::uint64_t, ByteKind> m_starts; // a stretch runs from its key to the next key
};

template <typename OnSpan>
void CKindSpans::ForEachSpan(OnSpan onSpan) const
{
    for (auto span = m_starts.begin(); span != m_starts.end(); ++span)
    {
        const auto next = std::next(span);
        onSpan(span->first, next == m_starts.end() ? std::uint64_t{StoredProgram::kMemorySize} : next->first, span->second);
    }
}
