#pragma once
// Why a file could not be used, in the program's own words, for the messages of a run that
// stops on a file problem.
#include <sys/types.h>

#include <string>

namespace zovjak {

// The reason for a system error number, in Dutch; a number without a text of its own is
// given as "systeemfout" with the number.
std::string FileErrorReason(int error);

// The reason a file of this kind (st_mode of a status look-up) is refused: it is a folder, or
// it is something else that is no regular file (a FIFO, a device, a socket).
const char* FileKindReason(mode_t mode);

}  // namespace zovjak
