#include "core/file_error.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace zovjak {
namespace {

TEST(FileErrorTest, CommonReasonsInDutchOthersInTheSystemsText) {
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
        {ENOTDIR, std::strerror(ENOTDIR)},
        {EFBIG, std::strerror(EFBIG)},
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
