#pragma once
// The whole content of a file as bytes, read or written in one call: for fixtures and LOGs.
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace zovjak::test {

// The file's bytes; the empty text when it cannot be read.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Creates or replaces the file with exactly these bytes.
inline void WriteFile(const std::string& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace zovjak::test
