/*
 * Collects lines in memory, each followed by CR LF, and writes them with stdio to a file opened in
 * binary mode whenever 1 MiB has gathered, and again at Close. The first failure becomes an error
 * text with the system's reason. After that, WriteLine and Flush write nothing, but Close still
 * closes the file.
 */
#include "app/log_file.h"

#include <cerrno>
#include <cstring>

namespace zovjak {

namespace {
constexpr size_t kFlushAt = 1 << 20;
}

LogFile::~LogFile() {
    if (file_ != nullptr) std::fclose(file_);
}

bool LogFile::Open(const std::string& path) {
    error_.clear();
    buffer_.clear();
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) {
        Fail("kan niet worden geopend");
        return false;
    }
    return true;
}

void LogFile::WriteLine(std::string_view line) {
    if (file_ == nullptr || failed()) return;
    buffer_.append(line);
    buffer_.append("\r\n");
    if (buffer_.size() >= kFlushAt) Flush();
}

void LogFile::Flush() {
    if (file_ == nullptr || failed() || buffer_.empty()) return;
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
        Fail("kan niet worden geschreven");
    }
    buffer_.clear();
}

bool LogFile::Close() {
    if (file_ == nullptr) return !failed();
    Flush();
    if (!failed() && std::fflush(file_) != 0) Fail("kan niet worden geschreven");
    // A close failure is recorded only when nothing failed earlier, so the first reason stays.
    if (std::fclose(file_) != 0 && !failed()) Fail("kan niet worden gesloten");
    file_ = nullptr;
    return !failed();
}

void LogFile::Fail(const char* what) {
    error_ = std::string(what) + " (" + std::strerror(errno) + ")";
}

}  // namespace zovjak
