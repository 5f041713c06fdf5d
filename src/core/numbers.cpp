/*
 * Reads numbers out of text without regard to the locale. Val walks the text with a Scanner that
 * skips spaces, tabs and line feeds at every step. It gathers sign, digits, one point and an
 * exponent into a plain string for std::from_chars, or passes "&H" and "&O" texts to WholeNumber.
 * IsGetal only tests which characters occur.
 */
#include "core/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "core/text.h"

namespace zovjak {

namespace {

bool Skipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A cursor over the text that steps over the characters the conversion ignores.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) { SkipIgnored(); }
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void Next() {
        ++pos_;
        SkipIgnored();
    }
    size_t Mark() const { return pos_; }
    void Reset(size_t mark) { pos_ = mark; }

private:
    void SkipIgnored() {
        while (pos_ < text_.size() && Skipped(text_[pos_])) ++pos_;
    }
    std::string_view text_;
    size_t pos_ = 0;
};

// Accumulates in a double, so long hexadecimal texts do not overflow, and stops at the first digit
// too large for the base: "&O178" gives 15.
double WholeNumber(Scanner& in, int base) {
    double value = 0;
    for (;;) {
        char c = in.Peek();
        int digit;
        if (IsDigit(c)) {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            break;
        }
        if (digit >= base) break;
        value = value * base + digit;
        in.Next();
    }
    return value;
}

}  // namespace

bool IsGetal(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return false;
    int points = 0, minus = 0, plus = 0;
    for (char c : text) {
        if (c == '.') {
            ++points;
        } else if (c == '-') {
            ++minus;
        } else if (c == '+') {
            ++plus;
        } else if (!IsDigit(c)) {
            return false;
        }
    }
    // Only the counts are checked, not where the signs stand, so "1-2" and "+." also pass.
    return points <= 1 && minus <= 1 && plus <= 1;
}

double Val(std::string_view text) {
    Scanner in(text);
    if (in.Peek() == '&') {
        size_t mark = in.Mark();
        in.Next();
        char kind = in.Peek();
        if (kind == 'H' || kind == 'h' || kind == 'O' || kind == 'o') {
            in.Next();
            return WholeNumber(in, (kind == 'H' || kind == 'h') ? 16 : 8);
        }
        in.Reset(mark);
        return 0;
    }

    // Gather the number's characters in the plain form std::from_chars reads.
    std::string number;
    if (in.Peek() == '-' || in.Peek() == '+') {
        // std::from_chars rejects a leading "+", so it is dropped; "-" is kept.
        if (in.Peek() == '-') number += '-';
        in.Next();
    }
    bool digits = false, point = false;
    for (;;) {
        char c = in.Peek();
        if (IsDigit(c)) {
            number += c;
            digits = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
        in.Next();
    }
    // A lone sign or point, or no digit at all, gives 0.
    if (!digits) return 0;

    char e = in.Peek();
    if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
        size_t mark = in.Mark();
        // D and d are written as "e", the only exponent letter from_chars reads: "1.5D2" becomes
        // "1.5e2", which is 150.
        std::string exponent = "e";
        in.Next();
        if (in.Peek() == '-' || in.Peek() == '+') {
            exponent += in.Peek();
            in.Next();
        }
        bool expDigits = false;
        while (IsDigit(in.Peek())) {
            exponent += in.Peek();
            expDigits = true;
            in.Next();
        }
        if (expDigits) {
            number += exponent;
        } else {
            // An exponent letter without digits is not part of the number: "12E" gives 12.
            in.Reset(mark);
        }
    }

    double value = 0;
    const char* first = number.data();
    const char* last = number.data() + number.size();
    auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large becomes infinite, too small becomes zero, keeping the sign.
        bool negative = number[0] == '-';
        size_t ePos = number.find('e');
        // A gathered exponent always has a digit after its sign, so ePos + 1 is in range. A
        // negative exponent counts as tiny: "1e400" gives infinity and "-1e-400" gives -0.0. A
        // long digit string with no exponent counts as large.
        bool tiny = ePos != std::string::npos && number[ePos + 1] == '-';
        double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        return negative ? -magnitude : magnitude;
    }
    return value;
}

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    double whole = std::floor(value);
    double rest = value - whole;
    if (rest > 0.5) return whole + 1;
    // Only -0.0 has a whole of zero with the sign bit set, since the floor of any other negative
    // is at most -1; it comes back as +0.0.
    if (rest < 0.5) return whole == 0 && std::signbit(whole) ? 0.0 : whole;
    // An exact half goes to the even whole: 2.5 has whole 2 and stays 2, 3.5 becomes 4, and -1.5
    // has whole -2 and stays -2.
    return std::fmod(whole, 2.0) == 0 ? whole : whole + 1;
}

}  // namespace zovjak
