/*
 * Turns a broken-down local time into the locale's date and time texts plus the full year, and
 * reads a "YYYY-MM-DD HH:MM:SS" text into such a time.
 */
#include "core/clock.h"

#include <cstdio>

namespace zovjak {

ClockReading ReadingOf(const std::tm& moment) {
    char date[64];
    char time[64];
    if (std::strftime(date, sizeof(date), "%x", &moment) == 0) date[0] = '\0';
    if (std::strftime(time, sizeof(time), "%X", &moment) == 0) time[0] = '\0';
    return ClockReading{date, time, moment.tm_year + 1900};
}

ClockReading SystemClock::Now() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return ReadingOf(local);
}

bool ParseMoment(const char* text, std::tm& moment) {
    int year, month, day, hour, minute, second;
    char tail;
    // Text after the seconds fills tail, which makes the count 7, so the text is refused.
    if (std::sscanf(text, "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute,
                    &second, &tail) != 6) {
        return false;
    }
    moment = std::tm{};
    moment.tm_year = year - 1900;
    moment.tm_mon = month - 1;
    moment.tm_mday = day;
    moment.tm_hour = hour;
    moment.tm_min = minute;
    moment.tm_sec = second;
    moment.tm_isdst = -1;
    // mktime normalises a copy, so moment keeps its fields as read and takes only the weekday and
    // the day of the year.
    std::tm normalised = moment;
    if (std::mktime(&normalised) == -1) return false;
    moment.tm_wday = normalised.tm_wday;
    moment.tm_yday = normalised.tm_yday;
    return true;
}

}  // namespace zovjak
