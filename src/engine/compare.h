#pragma once
// The four comparison operators of the rules, on numbers or texts alike.
#include <string_view>

namespace zovjak {

// a op b for "=", "<>", ">" and "<" (exact operator text); any other operator does not hold.
template <typename T>
bool VergelijkMet(std::string_view op, const T& a, const T& b) {
    if (op == "=") return a == b;
    if (op == "<>") return a != b;
    if (op == ">") return a > b;
    if (op == "<") return a < b;
    return false;
}

}  // namespace zovjak
