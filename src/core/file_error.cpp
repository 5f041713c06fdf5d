#include "core/file_error.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace zovjak {

std::string FileErrorReason(int error) {
    switch (error) {
        case ENOENT:
            return "het bestand of de map bestaat niet";
        case EACCES:
        case EPERM:
            return "geen toegang";
        case ENOSPC:
            return "de schijf is vol";
        case EDQUOT:
            return "het schijfquotum is overschreden";
        case EROFS:
            return "het bestandssysteem is alleen-lezen";
        case ENAMETOOLONG:
            return "de naam is te lang";
        case ELOOP:
            return "te veel symbolische koppelingen";
        case EIO:
            return "invoer-/uitvoerfout";
        case EISDIR:
            return "het is een map";
        default:
            return std::strerror(error);
    }
}

const char* FileKindReason(mode_t mode) {
    return S_ISDIR(mode) ? "het is een map" : "het is geen gewoon bestand";
}

}  // namespace zovjak
