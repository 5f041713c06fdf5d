#include "core/file_error.h"

#include <gtest/gtest.h>
#include <locale.h>
#include <string.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

namespace zovjak {
namespace {

// No reason is the system's English: for every error number, the reason is not the text the
// system gives for it in the C locale, nor does it hold that text.
TEST(FileErrorTest, NoReasonIsTheSystemsText) {
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    ASSERT_NE(c, locale_t(0));
    for (int error = 1; error <= 133; ++error) {
        const std::string system = strerror_l(error, c);
        EXPECT_EQ(FileErrorReason(error).find(system), std::string::npos)
            << error << ": " << FileErrorReason(error);
    }
    freelocale(c);
}

// The reasons a user meets most, word for word; a number without words of its own is named.
TEST(FileErrorTest, ReasonsInDutch) {
    struct Case {
        int error;
        std::string reason;
    } cases[] = {
        {ENOENT, "het bestand of de map bestaat niet"},
        {ENOSPC, "de schijf is vol"},
        {EFBIG, "het bestand is te groot"},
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
