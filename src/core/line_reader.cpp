#include "core/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "core/file_error.h"

namespace zovjak {

namespace {

// The position of the first CR or LF at or after from, or npos. Searched window by window with
// two memchr calls each, so a file without CR (or without LF) does not send every line's
// search to the end of the buffer.
size_t FindLineEnd(const std::string& text, size_t from) {
    constexpr size_t kWindow = 1024;
    while (from < text.size()) {
        const char* begin = text.data() + from;
        size_t n = std::min(kWindow, text.size() - from);
        const void* cr = std::memchr(begin, '\r', n);
        size_t limit =
            cr != nullptr ? static_cast<size_t>(static_cast<const char*>(cr) - begin) : n;
        const void* lf = std::memchr(begin, '\n', limit);
        if (lf != nullptr) return from + static_cast<size_t>(static_cast<const char*>(lf) - begin);
        if (cr != nullptr) return from + limit;
        from += n;
    }
    return std::string::npos;
}

// The offset from `from` of the first "|" in [from, to), or npos.
size_t FindPipe(const std::string& text, size_t from, size_t to) {
    if (from >= to) return std::string::npos;
    const void* pipe = std::memchr(text.data() + from, '|', to - from);
    return pipe == nullptr ? std::string::npos
                           : static_cast<size_t>(static_cast<const char*>(pipe) - text.data()) -
                                 from;
}

}  // namespace

LineReader::LineReader(LineReaderLimits limits) : limits_(std::move(limits)) {
    if (!limits_.read) limits_.read = [](int fd, void* into, size_t want) {
        return ::read(fd, into, want);
    };
    limits_.blockBytes = std::max<size_t>(limits_.blockBytes, 1);
}

LineReader::~LineReader() { Close(); }

bool LineReader::Open(const std::string& path) {
    Close();
    error_ = FileFailure();
    buffer_.clear();
    pos_ = 0;
    eof_ = false;
    crPending_ = false;
    pendingError_ = FileFailure();
    // Non-blocking, so that a FIFO without a writer (or a device) cannot hold the run up; it is
    // refused below before anything is read from it.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = FileFailure::OfError(errno);
        return false;
    }
    struct stat info {};
    error_ = RegularFileStatus(fd_, info);
    if (failed()) {
        Close();
        return false;
    }
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags != -1) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
    fileSize_ = static_cast<size_t>(info.st_size);
    readSoFar_ = 0;
    Fill();
    return !failed();
}

bool LineReader::Fill() {
    if (eof_ || fd_ < 0) return false;
    // A read that failed after part of a block came in: what came in has been used, and the
    // failure is reported now that more is needed.
    if (pendingError_.failed()) {
        error_ = std::exchange(pendingError_, FileFailure());
        eof_ = true;
        return false;
    }
    if (pos_ > 0) {
        buffer_.erase(0, pos_);
        pos_ = 0;
    }
    // Read blocks of blockBytes, but no more than the file has left (plus one byte to see its
    // end), so a small file costs a small buffer.
    size_t left = fileSize_ > readSoFar_ ? fileSize_ - readSoFar_ : 0;
    size_t want = std::min(limits_.blockBytes, std::max<size_t>(left + 1, 4096));
    size_t old = buffer_.size();
    buffer_.resize(old + want);
    size_t got = 0;
    while (got < want) {
        ssize_t n = limits_.read(fd_, buffer_.data() + old + got, want - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && got > 0) {
            pendingError_ = FileFailure::OfError(errno);
            break;
        }
        if (n < 0) error_ = FileFailure::OfError(errno);
        if (n <= 0) {
            eof_ = true;
            break;
        }
        got += static_cast<size_t>(n);
    }
    buffer_.resize(old + got);
    readSoFar_ += got;
    return got > 0;
}

void LineReader::SkipLfAfterCr() {
    if (!crPending_) return;
    crPending_ = false;
    if (pos_ >= buffer_.size()) Fill();
    if (pos_ < buffer_.size() && buffer_[pos_] == '\n') ++pos_;
}

bool LineReader::AtEnd() {
    SkipLfAfterCr();
    if (pos_ < buffer_.size()) return false;
    if (!eof_) Fill();
    return pos_ >= buffer_.size();
}

Line LineReader::ReadLine() {
    SkipLfAfterCr();
    size_t scanned = 0;  // bytes of this line already searched, so long lines stay linear
    for (;;) {
        size_t end = FindLineEnd(buffer_, pos_ + scanned);
        if (end != std::string::npos) return TakeLine(end);
        if (eof_) return TakeLine(buffer_.size());
        scanned = buffer_.size() - pos_;
        if (scanned > limits_.headBytes) return ReadLongLine();
        // The line continues past the buffer: read more behind it.
        Fill();
    }
}

Line LineReader::TakeLine(size_t end) {
    const size_t length = end - pos_;
    Line line;
    line.head = std::string_view(buffer_.data() + pos_, std::min(length, limits_.headBytes));
    line.length = static_cast<int64_t>(length);
    if (length > limits_.headBytes) {
        size_t pipe = FindPipe(buffer_, pos_ + limits_.headBytes, end);
        if (pipe != std::string::npos) {
            line.firstPipeBeyond = static_cast<int64_t>(limits_.headBytes + pipe + 1);
        }
    }
    StepOverLineEnd(end);
    return line;
}

Line LineReader::ReadLongLine() {
    longHead_.assign(buffer_, pos_, limits_.headBytes);
    Line line;
    line.head = longHead_;
    size_t from = pos_ + limits_.headBytes;  // the bytes beyond the head start here
    auto length = static_cast<int64_t>(limits_.headBytes);
    for (;;) {
        size_t end = FindLineEnd(buffer_, from);
        size_t stop = end == std::string::npos ? buffer_.size() : end;
        if (line.firstPipeBeyond == 0) {
            if (size_t pipe = FindPipe(buffer_, from, stop); pipe != std::string::npos) {
                line.firstPipeBeyond = length + static_cast<int64_t>(pipe) + 1;
            }
        }
        length += static_cast<int64_t>(stop - from);
        if (end != std::string::npos) {
            StepOverLineEnd(end);
            break;
        }
        // Nothing of this block is kept: the next block takes the buffer's place.
        pos_ = buffer_.size();
        if (!Fill()) break;
        from = 0;
    }
    line.length = length;
    return line;
}

void LineReader::StepOverLineEnd(size_t end) {
    size_t next = end;
    if (next < buffer_.size()) {
        if (buffer_[next] == '\r') {
            ++next;
            if (next < buffer_.size()) {
                if (buffer_[next] == '\n') ++next;
            } else if (!eof_) {
                // A CR LF pair is one line end, even when the LF is in the next block.
                crPending_ = true;
            }
        } else {
            ++next;
        }
    }
    pos_ = next;
}

void LineReader::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace zovjak
