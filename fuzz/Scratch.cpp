#include "Scratch.h"

namespace fs = std::filesystem;

CScratch::CScratch() : m_active(m_dir / "active")
{
    fs::create_directory(m_active);
}

std::u16string CScratch::SourcePath() const
{
    return U16(Source());
}

std::u16string CScratch::ActiveFolder() const
{
    return U16(m_active);
}

void CScratch::Clear()
{
    fs::remove(Source());
    fs::remove(Cleaned());
    ClearActive();
}

void CScratch::ClearActive()
{
    for (const auto& entry : fs::directory_iterator(m_active))
        fs::remove_all(entry.path());
}
