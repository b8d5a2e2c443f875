#include "LocalTime.h"

#include <windows.h>

#include <cstdint>

namespace platform
{
namespace
{
// Windows gives the bias (UTC minus local time) of the zone and, apart, that of the season now
// in force.
int UtcOffsetMinutes()
{
    TIME_ZONE_INFORMATION zone{};
    switch (GetTimeZoneInformation(&zone))
    {
    case TIME_ZONE_ID_STANDARD:
        return -static_cast<int>(zone.Bias + zone.StandardBias);
    case TIME_ZONE_ID_DAYLIGHT:
        return -static_cast<int>(zone.Bias + zone.DaylightBias);
    case TIME_ZONE_ID_INVALID:
        return 0;
    default:
        return -static_cast<int>(zone.Bias);
    }
}
}

std::u16string LocalTimeNow()
{
    SYSTEMTIME local{};
    GetLocalTime(&local);
    return LocalTimeText(local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond,
                         UtcOffsetMinutes());
}

namespace
{
std::int64_t Steps(const SYSTEMTIME& time)
{
    FILETIME file{};
    SystemTimeToFileTime(&time, &file);
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(file.dwHighDateTime) << 32) | file.dwLowDateTime);
}
}

// The offset is that of the season at the moment itself, which the system knows from its zone's rules.
std::u16string Iso8601LocalTime(std::int64_t unixSeconds)
{
    constexpr std::int64_t kStepsPerSecond = 10000000;
    constexpr std::int64_t kStepsTo1970 = 116444736000000000;
    const auto steps = static_cast<std::uint64_t>(unixSeconds * kStepsPerSecond + kStepsTo1970);
    const FILETIME file{static_cast<DWORD>(steps), static_cast<DWORD>(steps >> 32)};
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    if (!FileTimeToSystemTime(&file, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
        return {};
    const auto offsetMinutes = static_cast<int>((Steps(local) - Steps(utc)) / (kStepsPerSecond * 60));
    return Iso8601Text(local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond, offsetMinutes);
}
}
