#pragma once

#include <Check.h>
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

    // A check of the source as a front end asks for it, active program files into Active().
    FinishedRun Check(ICheckListener& listener, const CheckOptions& options, bool saveActive) const;

    // Everything a run made goes, the source too.
    void Clear() const;
    // Only the active program files go.
    void ClearActive() const;

private:
    TempDir m_dir;
    std::filesystem::path m_active;
};
