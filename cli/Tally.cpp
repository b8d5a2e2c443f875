#include "Tally.h"

#include <algorithm>

namespace
{
void Count(NamedFiles& files, const std::u16string& shownPath)
{
    ++files.count;
    if (files.names.size() < NamedFiles::kMostNamed)
        files.names.push_back(shownPath);
}
}

void CTally::Add(ExitStatus status, const std::u16string& shownPath)
{
    if (status == kExitClean)
        ++m_clean;
    else
        Count(status == kExitDamaged ? m_damaged : m_failed, shownPath);
    m_status = std::max(m_status, status);
}

std::u16string CTally::Summary(bool named) const
{
    return ::Summary(m_clean, m_damaged, m_failed, named);
}
