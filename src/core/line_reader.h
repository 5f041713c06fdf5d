#pragma once
// Reads the inspection file line by line as bytes. A line ends at CR, at LF or at a CR LF
// pair; the line end is not part of the line. A last line without a line end is still read,
// and a line end after the last line adds no empty line.
//
// No record is longer than a few hundred bytes, so of each line only a head is kept (tens of
// kilobytes, far beyond every record layout) together with what the checks need of the rest:
// the line's true length and the position of the first "|" beyond the head. Memory therefore
// does not grow with the length of a line, however long it is. Lines are handed out as views
// into a buffer that is refilled in blocks, so a line is copied at most once.
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/file_error.h"

namespace zovjak {

// One line as the checks see it.
struct Line {
    std::string_view head;     // the line, or its first bytes when it is longer than the bound
    int64_t length = 0;        // the true length of the line in bytes
    int64_t firstPipeBeyond = 0;  // 1-based position of the first "|" after the head; 0: none
};

struct LineReaderLimits {
    // How much of a line is kept; the layouts' last positions lie far below it.
    size_t headBytes = 64 * 1024;
    // How much is read from the file at once.
    size_t blockBytes = 1 << 20;
    // Reads from the file as read(2) does; empty: read(2) itself. Tests put a failing one here.
    std::function<ssize_t(int fd, void* into, size_t want)> read;
};

class LineReader {
public:
    explicit LineReader(LineReaderLimits limits = {});
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;
    ~LineReader();

    // Opens a regular file for reading and reads its first block; false (with error()) when
    // the path is no readable regular file. Opening never waits: a FIFO or a device is
    // refused without being read.
    bool Open(const std::string& path);
    // True when no byte is left.
    bool AtEnd();
    // The next line; its head is valid until the next call. At the end it is the empty line.
    // When failed() is true after it, the line may be cut short where the read failed: the
    // lines before it were whole.
    Line ReadLine();
    bool failed() const noexcept { return error_.failed(); }
    // Why reading failed, in Dutch; empty when nothing failed.
    std::string error() const { return error_.Reason(); }
    void Close();

private:
    // Reads one block behind what is left unread in the buffer; false at the end of the file
    // or when reading failed.
    bool Fill();
    // The rest of a line whose unread part in the buffer is already longer than the head: the
    // head is set aside and the rest streamed through the buffer block by block.
    Line ReadLongLine();
    // Steps over the line end at end (none, CR, LF or CR LF) and returns the line before it.
    Line TakeLine(size_t end);
    void StepOverLineEnd(size_t end);
    // An LF right after a CR that ended the last line, when the CR was the last byte read.
    void SkipLfAfterCr();

    LineReaderLimits limits_;
    int fd_ = -1;
    std::string buffer_;
    std::string longHead_;  // the head of a line that was longer than the buffer could keep
    size_t pos_ = 0;
    size_t fileSize_ = 0;  // size at opening: how much to read at most per block
    size_t readSoFar_ = 0;
    bool eof_ = false;
    bool crPending_ = false;
    // A failure is kept without its text, so recording it cannot throw and leave the buffer
    // holding bytes that were never read.
    FileFailure pendingError_;  // a failure that came after part of a block was read
    FileFailure error_;
};

}  // namespace zovjak
