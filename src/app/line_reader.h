#pragma once
// Reads the inspection file line by line as bytes. A line ends at CR, at LF or at a CR LF
// pair; the line end is not part of the line. A last line without a line end is still read,
// and a line end after the last line adds no empty line. Lines are handed out as views into
// a buffer that is refilled in large blocks, so a line is copied at most once.
#include <cstdio>
#include <string>
#include <string_view>

namespace zovjak {

class LineReader {
public:
    LineReader() = default;
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;
    ~LineReader();

    // Opens a regular file for reading and reads its first block; false (with error()) when
    // the path is no readable file.
    bool Open(const std::string& path);
    // True when no byte is left.
    bool AtEnd();
    // The next line; valid until the next call. At the end it yields the empty line.
    std::string_view ReadLine();
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    void Close();

private:
    bool Fill();

    std::FILE* file_ = nullptr;
    std::string buffer_;
    size_t pos_ = 0;
    size_t fileSize_ = 0;   // size at opening: how much to read at most per block
    size_t readSoFar_ = 0;
    bool eof_ = false;
    std::string error_;
};

}  // namespace zovjak
