#include "core/log_file.h"

#include <gtest/gtest.h>

#include "support/file_text.h"
#include "support/open_descriptors.h"
#include "support/scratch_folder.h"

namespace zovjak {
namespace {

// A LOG opened while another is still open: the first is written and closed, not lost.
TEST(LogFileTest, OpeningAgainFinishesTheFirstLog) {
    const test::ScratchFolder scratch("zovjak-log-file");
    const size_t before = test::OpenDescriptors().size();
    {
        LogFile log;
        ASSERT_TRUE(log.Open(scratch / "eerste.LOG"));
        log.WriteLine("eerste");
        ASSERT_TRUE(log.Open(scratch / "tweede.LOG"));
        log.WriteLine("tweede");
        EXPECT_EQ(test::OpenDescriptors().size(), before + 1);
        EXPECT_TRUE(log.Close());
    }
    EXPECT_EQ(test::OpenDescriptors().size(), before);
    EXPECT_EQ(test::ReadFile(scratch / "eerste.LOG"), "eerste\r\n");
    EXPECT_EQ(test::ReadFile(scratch / "tweede.LOG"), "tweede\r\n");
}

// However a run ends, even by an exception that skips the close, the LOG keeps its lines.
TEST(LogFileTest, LinesWrittenAreKeptWithoutAClose) {
    const test::ScratchFolder scratch("zovjak-log-file");
    {
        LogFile log;
        ASSERT_TRUE(log.Open(scratch / "run.LOG"));
        log.WriteLine("Stichting PEMOLT;ZOVJAK 2.x CONTROLE;Versie 2.7");
        log.WriteLine("");
    }
    EXPECT_EQ(test::ReadFile(scratch / "run.LOG"),
              "Stichting PEMOLT;ZOVJAK 2.x CONTROLE;Versie 2.7\r\n\r\n");
}

}  // namespace
}  // namespace zovjak
