#pragma once
// A read function for the line reader that reads the file as read(2) does until `bytes`
// bytes are read, and then fails as a lost disk would (EIO). As on such a disk, the read that
// reaches the bad spot comes back short, and the next one fails.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <functional>
#include <memory>

namespace zovjak::test {

inline std::function<ssize_t(int, void*, size_t)> ReadThatFailsFrom(size_t bytes) {
    auto readSoFar = std::make_shared<size_t>(0);
    return [bytes, readSoFar](int fd, void* into, size_t want) -> ssize_t {
        if (*readSoFar >= bytes) {
            errno = EIO;
            return -1;
        }
        ssize_t n = ::read(fd, into, std::min(want, bytes - *readSoFar));
        if (n > 0) *readSoFar += static_cast<size_t>(n);
        return n;
    };
}

}  // namespace zovjak::test
