/*
 * Turns a system error number or a file's kind into a reason in Dutch, and uses fstat to check
 * that an open descriptor is a regular file. A FileFailure holds only the number or a pointer to a
 * literal kind text. Reason makes the string only when it is asked for, and the kind text takes
 * precedence over the number.
 */
#include "core/file_error.h"

#include <sys/stat.h>

#include <cerrno>

#include "core/text.h"

namespace zovjak {

// Every number that opening, reading, writing, emptying, a status look-up and closing can give
// has a text of its own, so no message of a run shows the system's English.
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
        case ENOTDIR:
            return "een deel van het pad is geen map";
        case EFBIG:
            return "het bestand is te groot";
        case EOVERFLOW:
            return "het bestand is te groot voor dit systeem";
        case EINVAL:  // a name that the file system refuses, such as one with ':' on a FAT stick
            return "de naam of de bewerking is ongeldig";
        case ETXTBSY:
            return "het bestand is een programma dat nu draait";
        case EMFILE:
            return "dit programma heeft te veel bestanden geopend";
        case ENFILE:
            return "het systeem heeft te veel bestanden geopend";
        case ENOMEM:
            return "onvoldoende geheugen";
        case EBUSY:
            return "het bestand of het apparaat is bezet";
        case EAGAIN:
#if EWOULDBLOCK != EAGAIN
        case EWOULDBLOCK:
#endif
            return "het bestand is tijdelijk niet beschikbaar";
        case ENXIO:
            return "het apparaat is niet bereikbaar";
        case ENODEV:
            return "het apparaat bestaat niet";
        case ESTALE:
            return "de verwijzing naar het bestand is niet meer geldig";
        case EINTR:
            return "de bewerking is onderbroken";
        case EEXIST:
            return "het bestand bestaat al";
        case EXDEV:
            return "het bestand staat op een ander bestandssysteem";
        case ENOTSUP:
#if EOPNOTSUPP != ENOTSUP
        case EOPNOTSUPP:
#endif
            return "de bewerking wordt niet ondersteund";
        case EBADF:
            return "ongeldige bestandsverwijzing";
        case EFAULT:
            return "ongeldig geheugenadres";
        case EPIPE:
            return "de verbinding is verbroken";
        case EDESTADDRREQ:
            return "het bestemmingsadres ontbreekt";
        default:
            // Any other number is given with its value after "systeemfout ".
            return Concat("systeemfout ", error);
    }
}

const char* FileKindReason(mode_t mode) {
    // Only a folder gets its own text; FIFOs, devices and sockets share the other one. Both texts
    // are literals, so the pointer a FileFailure keeps stays valid.
    return S_ISDIR(mode) ? "het is een map" : "het is geen gewoon bestand";
}

std::string FileFailure::Reason() const {
    if (!failed_) return std::string();
    // OfKind stores error 0, so without the kind test a kind failure would read as "systeemfout
    // 0".
    return kindReason_ != nullptr ? std::string(kindReason_) : FileErrorReason(error_);
}

FileFailure RegularFileStatus(int fd, struct stat& info) noexcept {
    // errno is taken right after the failed fstat, before any other call can change it.
    if (::fstat(fd, &info) != 0) return FileFailure::OfError(errno);
    if (!S_ISREG(info.st_mode)) return FileFailure::OfKind(info.st_mode);
    // A default FileFailure means success: failed() is false and Reason() is empty.
    return FileFailure();
}

}  // namespace zovjak
