#pragma once
// Why a file could not be used, in the program's own words, for the messages of a run that
// stops on a file problem.
#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace zovjak {

// The reason for a system error number, in Dutch; a number without a text of its own is
// given as "systeemfout" with the number.
std::string FileErrorReason(int error);

// The reason a file of this kind (st_mode of a status look-up) is refused: it is a folder, or
// it is something else that is no regular file (a FIFO, a device, a socket).
const char* FileKindReason(mode_t mode);

// A failure kept as an error number or as a file kind's reason, without its text: recording
// one needs no memory and cannot throw, so a failure is never lost to exhausted memory. The
// text is made when it is asked for.
class FileFailure {
  public:
    static FileFailure OfError(int error) noexcept { return FileFailure(error, nullptr); }
    static FileFailure OfKind(mode_t mode) noexcept { return FileFailure(0, FileKindReason(mode)); }

    FileFailure() noexcept = default;
    bool failed() const noexcept { return failed_; }
    // The reason in Dutch; empty when nothing failed.
    std::string Reason() const;

  private:
    FileFailure(int error, const char* kindReason) noexcept
        : failed_(true), error_(error), kindReason_(kindReason) {}

    bool failed_ = false;
    int error_ = 0;
    const char* kindReason_ = nullptr;
};

// Looks up the status of an open file into `info`: the failure of the look-up, or the kind of a
// file that is no regular file (a folder, a FIFO, a device, a socket); no failure for a regular
// file.
FileFailure RegularFileStatus(int fd, struct stat& info) noexcept;

}  // namespace zovjak
