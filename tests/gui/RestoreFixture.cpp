#include "RestoreFixture.h"

#include <support/TempDir.h>

#include <chrono>

namespace fs = std::filesystem;

void RestoreFixture::WriteTo(const fs::path& folder) const
{
    RecordBuilder damagedLid = lid;
    WriteFile(folder / "line3.pgs", FileImage().Add(boxA).Add(damagedLid.WrongCrc()).Add(tray).EndMark().bytes());
    WriteFile(folder / "older1.pgs", FileImage().Add(lid).Add(spare).EndMark().bytes());
    WriteFile(folder / "older2.pgs", FileImage().Add(boxA).Add(clamp).EndMark().bytes());
    const auto now = fs::last_write_time(folder / "older2.pgs");
    fs::last_write_time(folder / "older1.pgs", now - std::chrono::hours(24));
}
