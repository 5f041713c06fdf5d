#pragma once
// The LOG: written in binary mode, one line per write, every line ending in CR LF. Bytes are
// copied as they are. A failed open or write is remembered, so the run can stop and say why;
// a LOG that a failed write cut short ends at a line end all the same.
#include <sys/types.h>

#include <string>
#include <string_view>

#include "core/file_error.h"

namespace zovjak {

class LogFile {
  public:
    LogFile() = default;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    // Writes what is buffered and closes, as Close does.
    ~LogFile() { Close(); }

    // Opens (creates or empties) a regular file; on failure returns false and sets error(). A
    // path that names a folder, a FIFO, a device or a socket is refused before anything is
    // written, and opening never waits. A LOG that is still open is closed first.
    bool Open(const std::string& path);
    void WriteLine(std::string_view line);
    // Writes what is buffered and closes; false when any write or the close failed. Whatever
    // fails, the descriptor is closed once and the buffer is written at most once.
    bool Close() noexcept;
    bool failed() const noexcept { return failure_.failed(); }
    // What failed and why, as "kan niet worden geschreven (de schijf is vol)"; empty when
    // nothing failed. The first failure counts.
    std::string error() const;

  private:
    // Writes the buffer to fd and empties it, also when a write fails.
    void Flush(int fd) noexcept;
    // After a failed write of which `reached` bytes of the buffer got into the file: cuts the
    // file back to just after the last CR LF in it.
    void CutToWholeLines(int fd, size_t reached) noexcept;
    // Records a failure without allocating, so it cannot throw.
    void Fail(const char* what, FileFailure failure) noexcept;

    int fd_ = -1;
    std::string buffer_;
    off_t fileBytes_ = 0;             // the bytes written to the file before those of the buffer
    const char* failedTo_ = nullptr;  // "kan niet worden geopend" and its siblings
    FileFailure failure_;
};

}  // namespace zovjak
