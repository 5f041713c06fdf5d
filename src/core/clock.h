#pragma once
// The real clock and a fixed one, both giving the date and time texts of the user's locale.
#include <ctime>

#include "core/run_view.h"

namespace zovjak {

// The texts of a moment: the locale's short date ("%x") and time of day ("%X").
ClockReading ReadingOf(const std::tm& moment);

class SystemClock : public IClock {
public:
    ClockReading Now() override;
};

class FixedClock : public IClock {
public:
    explicit FixedClock(const std::tm& moment) : moment_(moment) {}
    ClockReading Now() override { return ReadingOf(moment_); }

private:
    std::tm moment_;
};

// Reads "YYYY-MM-DD HH:MM:SS"; false when the text has another form.
bool ParseMoment(const char* text, std::tm& moment);

}  // namespace zovjak
