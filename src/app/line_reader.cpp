#include "app/line_reader.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zovjak {

namespace {
constexpr size_t kBlock = 1 << 20;
}

LineReader::~LineReader() { Close(); }

bool LineReader::Open(const std::string& path) {
    Close();
    error_.clear();
    buffer_.clear();
    pos_ = 0;
    eof_ = false;
    file_ = std::fopen(path.c_str(), "rb");
    if (file_ == nullptr) {
        error_ = std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (fstat(fileno(file_), &info) != 0 || !S_ISREG(info.st_mode)) {
        error_ = S_ISDIR(info.st_mode) ? "het is een map" : "het is geen gewoon bestand";
        Close();
        return false;
    }
    fileSize_ = static_cast<size_t>(info.st_size);
    readSoFar_ = 0;
    Fill();
    return !failed();
}

bool LineReader::Fill() {
    if (eof_ || file_ == nullptr) return false;
    if (pos_ > 0) {
        buffer_.erase(0, pos_);
        pos_ = 0;
    }
    // Read blocks of kBlock bytes, but no more than the file has left (plus one byte to see
    // its end), so a small file costs a small buffer.
    size_t left = fileSize_ > readSoFar_ ? fileSize_ - readSoFar_ : 0;
    size_t want = std::min(kBlock, std::max<size_t>(left + 1, 4096));
    size_t old = buffer_.size();
    buffer_.resize(old + want);
    size_t got = std::fread(buffer_.data() + old, 1, want, file_);
    buffer_.resize(old + got);
    readSoFar_ += got;
    if (got < want) {
        if (std::ferror(file_)) error_ = std::strerror(errno);
        eof_ = true;
    }
    return got > 0;
}

bool LineReader::AtEnd() {
    if (pos_ < buffer_.size()) return false;
    if (!eof_) Fill();
    return pos_ >= buffer_.size();
}

std::string_view LineReader::ReadLine() {
    size_t end;
    size_t scanned = 0;  // bytes of this line already searched, so long lines stay linear
    for (;;) {
        end = buffer_.find_first_of("\r\n", pos_ + scanned);
        if (end != std::string::npos || eof_) break;
        // The line continues past the buffer: read more behind it.
        scanned = buffer_.size() - pos_;
        if (!Fill()) break;
    }
    if (end == std::string::npos) end = buffer_.size();
    std::string_view line(buffer_.data() + pos_, end - pos_);
    size_t next = end;
    if (next < buffer_.size()) {
        if (buffer_[next] == '\r') {
            ++next;
            // A CR LF pair is one line end, even when the LF is in the next block.
            if (next == buffer_.size() && !eof_) {
                size_t lineStart = pos_;
                size_t offset = next - lineStart;
                pos_ = lineStart;
                Fill();
                line = std::string_view(buffer_.data() + pos_, offset - 1);
                next = pos_ + offset;
            }
            if (next < buffer_.size() && buffer_[next] == '\n') ++next;
        } else {
            ++next;
        }
    }
    pos_ = next;
    return line;
}

void LineReader::Close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
}

}  // namespace zovjak
