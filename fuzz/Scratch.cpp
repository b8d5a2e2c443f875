#include "Scratch.h"

namespace fs = std::filesystem;

CScratch::CScratch() : m_active(m_dir / "active")
{
    fs::create_directory(m_active);
}

FinishedRun CScratch::Check(ICheckListener& listener, const CheckOptions& options, bool saveActive) const
{
    return RunCheck({U16(Source()), options, saveActive, saveActive ? U16(m_active) : u""}, listener);
}

void CScratch::Clear() const
{
    fs::remove(Source());
    fs::remove(Cleaned());
    ClearActive();
}

void CScratch::ClearActive() const
{
    for (const auto& entry : fs::directory_iterator(m_active))
        fs::remove_all(entry.path());
}
