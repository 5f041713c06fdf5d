#pragma once
// The default text form of a distance in a LOG line.
#include <string>
#include <string_view>

namespace zovjak {

// At most 15 significant digits, no trailing zeros and no decimal separator for a whole
// number; exponent form (as 1E-05, 1,5E+15) only below 1E-4 and from 1E15 on; "0" for zero.
// The decimal separator is the one given (the user's locale in a run).
std::string AfstandTekst(double value, std::string_view decimalSeparator);

// The decimal separator of the user's current locale.
std::string LocaleDecimalSeparator();

}  // namespace zovjak
