#pragma once
// The number rules that every check shares: the number test, the leading-number conversion and
// rounding. Locale-independent: "." is always the decimal point.
#include <string_view>

namespace zovjak {

// Whether the trimmed text is non-empty and holds only "-+0123456789.", with at most one ".",
// one "-" and one "+".
bool IsGetal(std::string_view text);

// The number with which a text begins: an optional sign, digits with at most one ".", an
// optional exponent (E or D in either case, an optional sign, digits); "&H" and "&O" begin a
// hexadecimal or octal whole number. Spaces, tabs and line feeds are skipped wherever they
// stand; reading stops at the first character that cannot continue the number; a text that
// does not begin with a number gives 0.
double Val(std::string_view text);

// Nearest whole number, a half to the even neighbour (2.5 gives 2, -1.5 gives -2). Stays a
// double, so values beyond any integer range are compared without overflow.
double RoundHalfEven(double value);

}  // namespace zovjak
