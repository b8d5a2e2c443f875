#pragma once

#include <support/TempDir.h>

#include <filesystem>
#include <string>

// One folder per process, made at the first input: the source and its cleaned copy, and beneath
// them the folder where the active program files land. Emptied after every input.
class CScratch
{
public:
    CScratch();

    std::filesystem::path Source() const { return m_dir / "input.pgs"; }
    std::filesystem::path Cleaned() const { return m_dir / "input__.pgs"; }
    const std::filesystem::path& Active() const { return m_active; }
    const std::filesystem::path& Folder() const { return m_dir.path(); }
    std::u16string SourcePath() const;
    std::u16string ActiveFolder() const;

    // Everything a run made goes, the source too.
    void Clear();
    // Only the active program files go.
    void ClearActive();

private:
    TempDir m_dir;
    std::filesystem::path m_active;
};
