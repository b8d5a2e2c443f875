#pragma once

#include <chrono>
#include <filesystem>

// Hears of every file made in one folder as it is made, temporary ones included, so that a test
// can stop a program at the moment its n-th output appears, however fast the program runs.
class FolderWatch
{
public:
    explicit FolderWatch(const std::filesystem::path& folder);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // True once `count` files were made in the folder since the watch began; false when fewer
    // came within `timeout`.
    bool WaitForMade(int count, std::chrono::milliseconds timeout = std::chrono::seconds(30));

private:
    int m_watch = -1;
    int m_made = 0;
};
