#include "core/file_error.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

namespace zovjak {
namespace {

// Every reason is Dutch: the numbers that working with a file gives have words of their own,
// any other is named by its number.
TEST(FileErrorTest, EveryReasonInDutch) {
    struct Case {
        int error;
        std::string reason;
    } cases[] = {
        {ENOENT, "het bestand of de map bestaat niet"},
        {EACCES, "geen toegang"},
        {EPERM, "geen toegang"},
        {ENOSPC, "de schijf is vol"},
        {EDQUOT, "het schijfquotum is overschreden"},
        {EROFS, "het bestandssysteem is alleen-lezen"},
        {ENAMETOOLONG, "de naam is te lang"},
        {ELOOP, "te veel symbolische koppelingen"},
        {EIO, "invoer-/uitvoerfout"},
        {EISDIR, "het is een map"},
        {ENOTDIR, "een deel van het pad is geen map"},
        {EFBIG, "het bestand is te groot"},
        {EOVERFLOW, "het bestand is te groot voor dit systeem"},
        {EINVAL, "de naam of de bewerking is ongeldig"},
        {ETXTBSY, "het bestand is een programma dat nu draait"},
        {EMFILE, "dit programma heeft te veel bestanden geopend"},
        {ENFILE, "het systeem heeft te veel bestanden geopend"},
        {ENOMEM, "onvoldoende geheugen"},
        {EBUSY, "het bestand of het apparaat is bezet"},
        {EAGAIN, "het bestand is tijdelijk niet beschikbaar"},
        {EWOULDBLOCK, "het bestand is tijdelijk niet beschikbaar"},
        {ENXIO, "het apparaat is niet bereikbaar"},
        {ENODEV, "het apparaat bestaat niet"},
        {ESTALE, "de verwijzing naar het bestand is niet meer geldig"},
        {EINTR, "de bewerking is onderbroken"},
        {EEXIST, "het bestand bestaat al"},
        {EXDEV, "het bestand staat op een ander bestandssysteem"},
        {ENOTSUP, "de bewerking wordt niet ondersteund"},
        {EOPNOTSUPP, "de bewerking wordt niet ondersteund"},
        {EBADF, "ongeldige bestandsverwijzing"},
        {EFAULT, "ongeldig geheugenadres"},
        {EPIPE, "de verbinding is verbroken"},
        {EDESTADDRREQ, "het bestemmingsadres ontbreekt"},
        {EHOSTDOWN, "systeemfout " + std::to_string(EHOSTDOWN)},
        {123456, "systeemfout 123456"},
    };
    for (const Case& c : cases) EXPECT_EQ(FileErrorReason(c.error), c.reason) << c.error;
}

TEST(FileErrorTest, KindsThatAreNoRegularFile) {
    EXPECT_STREQ(FileKindReason(S_IFDIR | 0755), "het is een map");
    for (mode_t kind : {S_IFIFO, S_IFCHR, S_IFBLK, S_IFSOCK}) {
        EXPECT_STREQ(FileKindReason(kind | 0644), "het is geen gewoon bestand") << kind;
    }
}

}  // namespace
}  // namespace zovjak
