#pragma once
// Check type "4": a field written in the notation of a format mask (years, dates, times,
// coordinates, numbers with a given count of digits and decimals).
#include <string_view>

namespace zovjak {

struct RunState;

// True when the trimmed value passes the trimmed mask; an empty value passes every mask. The
// year masks accept years up to the calendar year of the run's clock (r.nHuidigJaar). An
// unknown mask writes a counted program error and fails.
bool Check4Format(RunState& r, std::string_view value, std::string_view mask,
                  std::string_view errorType, std::string_view message, std::string_view bron);

// True when the whole part of the value (rounded down) has no more characters than the mask
// has before its point. A mask without a point, or beginning with one, is a program error.
bool ControleGeheelDeel(RunState& r, std::string_view value, std::string_view mask);

}  // namespace zovjak
