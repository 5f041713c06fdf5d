/*
 * Formats a distance as text: NaN, the infinities and zero get fixed texts, and any other value is
 * rounded to 15 significant digits, stripped of trailing zeros and written plainly or, for a
 * decimal exponent below -4 or from 15 on, as one digit, the rest after the separator, then "E", a
 * sign and at least two exponent digits. LocaleDecimalSeparator reads the separator from the
 * current C locale.
 */
#include "relations/distance_text.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace zovjak {

std::string AfstandTekst(double value, std::string_view decimalSeparator) {
    // NaN is tested first because every comparison below is false for it.
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    // Negative zero equals zero here too, so it also gives "0" with no sign.
    if (value == 0) return "0";

    // Round to 15 significant digits first: the rounding can carry into the next power of
    // ten, and that power decides between the plain and the exponent form.
    char buffer[64];
    // Precision 14 in scientific form gives one digit before the point and fourteen after, 15
    // significant in all: 1234.5 becomes "1.23450000000000e+03". The sign is left out here and
    // added later.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value),
                                std::chars_format::scientific, 14);
    std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    size_t e = text.find('e');
    std::string digits;
    digits += text[0];
    // The digits are the leading digit plus everything between the point and the 'e', and the
    // exponent is the text after 'e': "+03" gives 3. Trimming trailing zeros leaves "12345".
    digits.append(text.substr(2, e - 2));
    int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    if (exponent < -4 || exponent >= 15) {
        out += digits[0];
        if (digits.size() > 1) {
            out.append(decimalSeparator);
            out.append(digits, 1);
        }
        out += exponent < 0 ? "E-" : "E+";
        int magnitude = std::abs(exponent);
        // Pads the exponent to two digits, so 0.00001 gives "1E-05".
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (exponent < 0) {
        out += '0';
        out.append(decimalSeparator);
        // 0.00125 has digits "125" and exponent -3, giving "0", the separator, two zeros, then
        // "125".
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        const size_t whole = static_cast<size_t>(exponent) + 1;
        // With exponent 3, whole is 4. Digits "12" give "1200", and digits "12345" give "1234",
        // the separator, then "5".
        if (digits.size() <= whole) {
            out += digits;
            out.append(whole - digits.size(), '0');
        } else {
            out.append(digits, 0, whole);
            out.append(decimalSeparator);
            out.append(digits, whole);
        }
    }
    return out;
}

std::string LocaleDecimalSeparator() {
    const std::lconv* conventions = std::localeconv();
    if (conventions == nullptr || conventions->decimal_point == nullptr ||
        conventions->decimal_point[0] == '\0') {
        // Falls back to "." when the locale gives no usable separator.
        return ".";
    }
    return conventions->decimal_point;
}

}  // namespace zovjak
