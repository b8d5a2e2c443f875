#include "KindSpans.h"

#include <algorithm>

CKindSpans::CKindSpans(ByteKind everywhere) : m_starts{{0, everywhere}}
{
}

void CKindSpans::Paint(std::uint64_t from, std::uint64_t to, ByteKind kind)
{
    to = std::min<std::uint64_t>(to, StoredProgram::kMemorySize);
    if (from >= to)
        return;
    const ByteKind behind = std::prev(m_starts.upper_bound(to))->second;
    m_starts.erase(m_starts.lower_bound(from), m_starts.upper_bound(to));
    m_starts.emplace(from, kind);
    if (to < StoredProgram::kMemorySize)
        m_starts.emplace(to, behind);
}
