#include "core/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/file_error.h"

namespace zovjak {

namespace {

constexpr size_t kFlushAt = 1 << 20;
constexpr const char* kCannotOpen = "kan niet worden geopend";
constexpr const char* kCannotWrite = "kan niet worden geschreven";

}  // namespace

LogFile::~LogFile() {
    // Whatever stopped the run, the LOG keeps what was written so far.
    try {
        Close();
    } catch (...) {
        // Only the remembered error could not be stored; the file is closed all the same.
        if (fd_ >= 0) ::close(fd_);
    }
}

bool LogFile::Open(const std::string& path) {
    // A LOG opened before is finished first, so its descriptor is not lost.
    Close();
    error_.clear();
    buffer_.clear();
    // Without O_TRUNC and non-blocking: a FIFO without a reader fails at once instead of
    // waiting for one, and nothing is emptied before the file is known to be a regular one.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        const int error = errno;
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
            Fail(kCannotOpen, FileKindReason(info.st_mode));
        } else {
            Fail(kCannotOpen, error);
        }
        return false;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        Fail(kCannotOpen, errno);
    } else if (!S_ISREG(info.st_mode)) {
        Fail(kCannotOpen, FileKindReason(info.st_mode));
    } else if (::ftruncate(fd_, 0) != 0) {
        Fail(kCannotOpen, errno);
    }
    if (failed()) {
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags != -1) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
    return true;
}

void LogFile::WriteLine(std::string_view line) {
    if (fd_ < 0 || failed()) return;
    buffer_.append(line);
    buffer_.append("\r\n");
    if (buffer_.size() >= kFlushAt) Flush();
}

void LogFile::Flush() {
    if (fd_ < 0 || failed()) return;
    size_t written = 0;
    while (written < buffer_.size()) {
        ssize_t n = ::write(fd_, buffer_.data() + written, buffer_.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Fail(kCannotWrite, n < 0 ? errno : ENOSPC);
            break;
        }
        written += static_cast<size_t>(n);
    }
    buffer_.clear();
}

bool LogFile::Close() {
    if (fd_ < 0) return !failed();
    Flush();
    if (::close(fd_) != 0 && !failed()) Fail("kan niet worden gesloten", errno);
    fd_ = -1;
    return !failed();
}

void LogFile::Fail(const char* what, int error) { Fail(what, FileErrorReason(error)); }

void LogFile::Fail(const char* what, const std::string& reason) {
    error_ = std::string(what) + " (" + reason + ")";
}

}  // namespace zovjak
