#include "LocalTime.h"

#include <cstdio>
#include <cstdlib>

namespace platform
{
namespace
{
constexpr std::size_t kDateLength = 10;
constexpr char16_t kUtc[] = u" UTC";

std::u16string TimeText(const char* format, int year, int month, int day, int hour, int minute, int second,
                        int utcOffsetMinutes)
{
    const char sign = utcOffsetMinutes < 0 ? '-' : '+';
    const int offset = std::abs(utcOffsetMinutes);
    char text[48];
    std::snprintf(text, sizeof text, format, year, month, day, hour, minute, second, sign, offset / 60, offset % 60);
    const std::string ascii = text;
    return std::u16string(ascii.begin(), ascii.end());
}
}

std::u16string Iso8601(const std::u16string& localTimeText)
{
    std::u16string iso = localTimeText;
    if (const std::size_t utc = iso.find(kUtc); utc != std::u16string::npos)
        iso.erase(utc, std::char_traits<char16_t>::length(kUtc));
    if (iso.size() > kDateLength)
        iso[kDateLength] = u'T';
    return iso;
}

std::u16string LocalTimeText(int year, int month, int day, int hour, int minute, int second, int utcOffsetMinutes)
{
    return TimeText("%04d-%02d-%02d %02d:%02d:%02d UTC%c%02d:%02d", year, month, day, hour, minute, second,
                    utcOffsetMinutes);
}

std::u16string Iso8601Text(int year, int month, int day, int hour, int minute, int second, int utcOffsetMinutes)
{
    return TimeText("%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", year, month, day, hour, minute, second,
                    utcOffsetMinutes);
}
}
