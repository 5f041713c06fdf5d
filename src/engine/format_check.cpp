/*
 * Implements check type "4". Check4Format trims value and mask, lets an empty value pass, then
 * picks a validator by the exact mask text. Dates, times, durations, year ranges and coordinate
 * pairs each have a helper in the anonymous namespace. The numeric masks combine IsGetal and
 * ControleDecimalen from the value checks with ControleGeheelDeel. Year bounds come from
 * RunState::nHuidigJaar, and a failure is reported once through SchrijfFout with the trimmed
 * value.
 */
#include "engine/format_check.h"

#include <charconv>
#include <cmath>

#include "core/numbers.h"
#include "core/run_state.h"
#include "core/text.h"
#include "engine/schrijf_fout.h"
#include "engine/value_checks.h"

namespace zovjak {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The rounded number of a text lies in low..high.
bool RoundedIn(std::string_view text, double low, double high) {
    // The bounds are inclusive: with nHuidigJaar 2026 the text "2026" passes the YYYY mask and
    // "2027" fails.
    double n = RoundHalfEven(Val(text));
    return n >= low && n <= high;
}

// Gregorian rule: 2000 is a leap year, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// A calendar date written as YYYY-MM-DD that exists (month 01-12, a day the month has).
bool IsDatum(std::string_view v) {
    if (v.size() != 10 || v[4] != '-' || v[7] != '-') return false;
    // Positions 4 and 7 are the dashes checked above; every other position must be a digit, so
    // "2024-2-05" already fails on its size.
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (!IsDigit(v[i])) return false;
    }
    int year = (v[0] - '0') * 1000 + (v[1] - '0') * 100 + (v[2] - '0') * 10 + (v[3] - '0');
    int month = (v[5] - '0') * 10 + (v[6] - '0');
    int day = (v[8] - '0') * 10 + (v[9] - '0');
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) return false;
    // February gains a day in a leap year: "2024-02-29" passes, "2023-02-29" fails; day 00 and
    // month 13 fail on the line above.
    int days = kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
    return day <= days;
}

// A time of day that reads back unchanged as two-digit hours (00-23), ":" and two-digit
// minutes (00-59).
bool IsTijd(std::string_view v) {
    if (v.size() != 5 || v[2] != ':') return false;
    if (!IsDigit(v[0]) || !IsDigit(v[1]) || !IsDigit(v[3]) || !IsDigit(v[4])) return false;
    // "24:00" fails on the hours, "23:59" passes.
    int hours = (v[0] - '0') * 10 + (v[1] - '0');
    int minutes = (v[3] - '0') * 10 + (v[4] - '0');
    return hours <= 23 && minutes <= 59;
}

// "HH:MM:SS:SS": up to three ":" are looked for; parts that have no ":" to bound them read as
// two blanks (0), so with exactly two ":" the text after the second is not examined.
bool IsTijdsduur(std::string_view v) {
    // Eleven characters is the length of "HH:MM:SS:SS".
    if (v.size() > 11) return false;
    size_t p1 = v.find(':');
    if (p1 == std::string_view::npos) return false;
    size_t p2 = v.find(':', p1 + 1);
    if (p2 == std::string_view::npos) return false;
    size_t p3 = v.find(':', p2 + 1);
    std::string_view part1 = v.substr(0, p1);
    std::string_view part2 = v.substr(p1 + 1, p2 - p1 - 1);
    std::string_view part3 = "  ", part4 = "  ";
    if (p3 != std::string_view::npos) {
        part3 = v.substr(p2 + 1, p3 - p2 - 1);
        part4 = v.substr(p3 + 1);
    }
    // The bounds are inclusive, so hour 24 and minute or second 60 pass: "24:60:00:60" is
    // accepted.
    auto in = [](std::string_view part, double high) {
        double n = Val(part);
        return n >= 0 && n <= high;
    };
    return in(part1, 24) && in(part2, 60) && in(part3, 60) && in(part4, 60);
}

// One half of a coordinate pair: a number that rounds to more than 0, at most two decimals.
bool IsCoordinaat(std::string_view part) {
    part = Trim(part);
    return RoundHalfEven(Val(part)) > 0 && ControleDecimalen(part, 2);
}

bool IsCoordinaten(std::string_view v) {
    // Splits at the first slash: "155000.12/463000.50" gives two parts that are each trimmed and
    // tested; a value without a slash fails.
    size_t slash = v.find('/');
    if (slash == std::string_view::npos) return false;
    return IsCoordinaat(v.substr(0, slash)) && IsCoordinaat(v.substr(slash + 1));
}

}  // namespace

bool ControleGeheelDeel(RunState& r, std::string_view value, std::string_view mask) {
    // The point's position is the count of characters the mask allows before it: "###.##" gives 3.
    size_t point = mask.find('.');
    if (point == std::string_view::npos || point == 0) {
        SchrijfProgrammaFout(r, Concat("Er is een verkeerd FORMAT '", mask));
        return false;
    }
    // Example with "###.##": "123.45" floors to 123 (three characters, passes), "1234.5" to 1234
    // (four, fails), "-12.5" to -13, whose minus sign counts, so its three characters pass.
    double whole = std::floor(Val(value));
    // floor keeps a negative zero, which to_chars would write as "-0", two characters.
    if (whole == 0) whole = 0;  // no "-0"
    char digits[400];
    auto result =
        std::to_chars(digits, digits + sizeof(digits), whole, std::chars_format::fixed, 0);
    // A failed conversion counts as the whole buffer, longer than any point position, so the check
    // fails.
    size_t length =
        result.ec == std::errc() ? static_cast<size_t>(result.ptr - digits) : sizeof(digits);
    return length <= point;
}

bool Check4Format(RunState& r, std::string_view value, std::string_view mask,
                  std::string_view errorType, std::string_view message, std::string_view bron) {
    std::string_view v = Trim(value);
    mask = Trim(mask);
    // An empty value passes before the mask is looked at, so an unknown mask with an empty value
    // writes no program error.
    if (v.empty()) return true;

    const double jaar = r.nHuidigJaar;
    bool holds = false;
    if (mask == "YYYY") {
        // Only the first four characters are read: "1995abc" passes as 1995; the lower bound is
        // 1980.
        holds = RoundedIn(v.substr(0, 4), 1980, jaar);
    } else if (mask == "YYYY-MM-DD") {
        holds = IsDatum(v);
    } else if (mask == "YYYY-YYYY") {
        // One year, or two years split by a dash at position 4, each in 1800 to jaar: "1995-2010"
        // passes; any other shape leaves holds false.
        if (v.size() == 4) {
            holds = RoundedIn(v, 1800, jaar);
        } else if (v.size() >= 5 && v[4] == '-') {
            holds = RoundedIn(v.substr(0, 4), 1800, jaar) && RoundedIn(v.substr(5, 4), 1800, jaar);
        }
    } else if (mask == "######.##/######.##") {
        holds = IsCoordinaten(v);
    } else if (mask == "HH:MM") {
        holds = IsTijd(v);
    } else if (mask == "HH:MM:SS:SS") {
        holds = IsTijdsduur(v);
    } else if (mask == "##" || mask == "###" || mask == "####" || mask == "#####" ||
               mask == "######") {
        // The length limit counts every character, so mask "####" rejects "12345" on length alone.
        holds = v.size() <= mask.size() && IsGetal(v) && ControleDecimalen(v, 0);
    } else if (mask == "##.##" || mask == "###.##" || mask == "####.##" || mask == "#####.##" ||
               mask == "######.###") {
        // Only "######.###" allows three decimals; the length limit includes the point, so
        // "####.##" takes at most seven characters.
        const int decimals = mask == "######.###" ? 3 : 2;
        holds = v.size() <= mask.size() && IsGetal(v) && ControleDecimalen(v, decimals) &&
                ControleGeheelDeel(r, v, mask);
    } else {
        // holds stays false, so the rule's own error line follows this program error.
        SchrijfProgrammaFout(r, Concat("Er is een onbekend FORMAT '", mask));
    }
    if (!holds) SchrijfFout(r, errorType, v, message, bron);
    return holds;
}

}  // namespace zovjak
