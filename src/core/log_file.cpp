#include "core/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

#include "core/text.h"

namespace zovjak {

namespace {

constexpr size_t kFlushAt = 1 << 20;
constexpr const char* kCannotOpen = "kan niet worden geopend";
constexpr const char* kCannotWrite = "kan niet worden geschreven";
constexpr const char* kCannotClose = "kan niet worden gesloten";

}  // namespace

bool LogFile::Open(const std::string& path) {
    // A LOG opened before is finished first, so its descriptor is not lost.
    Close();
    failedTo_ = nullptr;
    failure_ = FileFailure();
    buffer_.clear();
    fileBytes_ = 0;
    // Without O_TRUNC and non-blocking: a FIFO without a reader fails at once instead of
    // waiting for one, and nothing is emptied before the file is known to be a regular one.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        const int error = errno;
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
            Fail(kCannotOpen, FileFailure::OfKind(info.st_mode));
        } else {
            Fail(kCannotOpen, FileFailure::OfError(error));
        }
        return false;
    }
    struct stat info {};
    if (FileFailure status = RegularFileStatus(fd_, info); status.failed()) {
        Fail(kCannotOpen, status);
    } else if (::ftruncate(fd_, 0) != 0) {
        Fail(kCannotOpen, FileFailure::OfError(errno));
    }
    if (failed()) {
        ::close(std::exchange(fd_, -1));
        return false;
    }
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags != -1) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
    return true;
}

void LogFile::WriteLine(std::string_view line) {
    if (fd_ < 0 || failed()) return;
    // Room for the whole line first: memory that runs out leaves no line without its end.
    buffer_.reserve(buffer_.size() + line.size() + 2);
    buffer_.append(line);
    buffer_.append("\r\n");
    if (buffer_.size() >= kFlushAt) Flush(fd_);
}

void LogFile::Flush(int fd) noexcept {
    size_t written = 0;
    while (written < buffer_.size() && !failed()) {
        ssize_t n = ::write(fd, buffer_.data() + written, buffer_.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Fail(kCannotWrite, FileFailure::OfError(n < 0 ? errno : ENOSPC));
            CutToWholeLines(fd, written);
            break;
        }
        written += static_cast<size_t>(n);
    }
    fileBytes_ += static_cast<off_t>(written);
    buffer_.clear();
}

void LogFile::CutToWholeLines(int fd, size_t reached) noexcept {
    // A LOG read as records gets no broken last one. Every line ends in CR LF and the file held
    // whole lines before this buffer, so the cut is just after the last CR LF of the part of the
    // buffer that reached the file, or else where the file stood before the buffer. A cut that
    // fails changes nothing else: the write's failure is the one reported.
    const size_t lineEnd = std::string_view(buffer_.data(), reached).rfind("\r\n");
    const size_t keep = lineEnd == std::string_view::npos ? 0 : lineEnd + 2;
    while (::ftruncate(fd, fileBytes_ + static_cast<off_t>(keep)) != 0 && errno == EINTR) {
    }
}

bool LogFile::Close() noexcept {
    if (fd_ < 0) return !failed();
    // Marked closed before anything is tried: this number is never closed a second time,
    // when it may already belong to another file.
    const int fd = std::exchange(fd_, -1);
    Flush(fd);
    if (::close(fd) != 0) Fail(kCannotClose, FileFailure::OfError(errno));
    return !failed();
}

std::string LogFile::error() const {
    if (!failed()) return std::string();
    return Concat(failedTo_, " (", failure_.Reason(), ")");
}

void LogFile::Fail(const char* what, FileFailure failure) noexcept {
    if (failed()) return;
    failedTo_ = what;
    failure_ = failure;
}

}  // namespace zovjak
