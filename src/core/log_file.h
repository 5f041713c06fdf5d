#pragma once
// The LOG: written in binary mode, one line per write, every line ending in CR LF. Bytes are
// copied as they are. A failed open or write is remembered, so the run can stop and say why.
#include <string>
#include <string_view>

namespace zovjak {

class LogFile {
public:
    LogFile() = default;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    // Writes what is buffered and closes, as Close does.
    ~LogFile();

    // Opens (creates or empties) a regular file; on failure returns false and sets error(). A
    // path that names a folder, a FIFO, a device or a socket is refused before anything is
    // written, and opening never waits. A LOG that is still open is closed first.
    bool Open(const std::string& path);
    void WriteLine(std::string_view line);
    // Writes what is buffered and closes; false when any write or the close failed.
    bool Close();
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

private:
    void Flush();
    void Fail(const char* what, int error);
    void Fail(const char* what, const std::string& reason);

    int fd_ = -1;
    std::string buffer_;
    std::string error_;
};

}  // namespace zovjak
