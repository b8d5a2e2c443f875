#pragma once

#include "CliWords.h"
#include "ExitStatus.h"

#include <string>

// Tallies the files of one command for its exit status and its last line, which names the
// damaged and the failed files while there are few of them.
class CTally
{
public:
    void Add(ExitStatus status, const std::u16string& shownPath);
    ExitStatus Status() const { return m_status; }
    unsigned Files() const { return m_clean + m_damaged.count + m_failed.count; }
    std::u16string Summary(bool named) const;

private:
    unsigned m_clean = 0;
    NamedFiles m_damaged;
    NamedFiles m_failed;
    ExitStatus m_status = kExitClean;
};
