#pragma once
// Small text helpers shared by every part of the check: trimming of spaces and joining of
// texts and whole numbers into one line.
#include <charconv>
#include <concepts>
#include <string>
#include <string_view>

namespace zovjak {

// Removes leading and trailing spaces (spaces only: a tab stays).
inline std::string_view Trim(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Blank: spaces only; the empty text is blank.
inline bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

namespace detail {
inline void AppendPiece(std::string& out, std::string_view piece) { out.append(piece); }
inline void AppendPiece(std::string& out, const char* piece) { out.append(piece); }
inline void AppendPiece(std::string& out, const std::string& piece) { out.append(piece); }
template <std::integral Number>
void AppendPiece(std::string& out, Number number) {
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof(digits), number);
    out.append(digits, result.ptr);
}
}  // namespace detail

// Joins texts and whole numbers (written as plain decimal integers) without separators.
template <typename... Pieces>
std::string Concat(const Pieces&... pieces) {
    std::string out;
    (detail::AppendPiece(out, pieces), ...);
    return out;
}

}  // namespace zovjak
