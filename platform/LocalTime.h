#pragma once

#include <string>

namespace platform
{
// The date and time as the clock of this computer shows them now, with how far local time lies
// from UTC, so that a record kept for years still says when it was made: "2026-12-10 18:17:10
// UTC+01:00".
std::u16string LocalTimeNow();

// A text of LocalTimeNow as ISO 8601 writes it, for programs: "2026-12-10T18:17:10+01:00".
std::u16string Iso8601(const std::u16string& localTimeText);

// The same text for a given local time and its offset from UTC in minutes.
std::u16string LocalTimeText(int year, int month, int day, int hour, int minute, int second, int utcOffsetMinutes);

// A moment as seconds since 1970-01-01 UTC in local time, ISO 8601 with its offset from UTC, as
// scripts read it: "2026-12-10T18:17:10+01:00". Empty when the system cannot convert it.
std::u16string Iso8601LocalTime(std::int64_t unixSeconds);
// The same text for a given local time and its offset from UTC in minutes.
std::u16string Iso8601Text(int year, int month, int day, int hour, int minute, int second, int utcOffsetMinutes);
}
