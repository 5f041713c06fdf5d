#pragma once
// Fixed code sets: the main codes of observations.
#include <string>

namespace zovjak {

// Wraps the trimmed main code in colons (the caller sees ":code:" afterwards) and tells
// whether it is a known main code.
bool ControleHoofdcode(std::string& code);

}  // namespace zovjak
