#include "core/line_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/failing_read.h"
#include "support/scratch_folder.h"

namespace zovjak {
namespace {

namespace fs = std::filesystem;

struct ReadLine {
    std::string head;
    int64_t length = 0;
    int64_t firstPipeBeyond = 0;
    bool operator==(const ReadLine&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ReadLine& line) {
    return out << "{head " << line.head.size() << " bytes '" << line.head.substr(0, 40)
               << "', length " << line.length << ", pipe beyond " << line.firstPipeBeyond << "}";
}

std::vector<ReadLine> ReadAll(const std::string& bytes, LineReaderLimits limits = {}) {
    const test::ScratchFolder scratch("zovjak-line-reader");
    const std::string path = scratch / "regels.JAK";
    std::ofstream(path, std::ios::binary) << bytes;
    LineReader reader(std::move(limits));
    EXPECT_TRUE(reader.Open(path));
    std::vector<ReadLine> lines;
    while (!reader.AtEnd()) {
        Line line = reader.ReadLine();
        lines.push_back({std::string(line.head), line.length, line.firstPipeBeyond});
    }
    EXPECT_FALSE(reader.failed()) << reader.error();
    return lines;
}

std::vector<std::string> Heads(const std::vector<ReadLine>& lines) {
    std::vector<std::string> heads;
    for (const ReadLine& line : lines) heads.push_back(line.head);
    return heads;
}

// The lines as a plain reading of the whole text gives them, cut to the head bound.
std::vector<ReadLine> Expected(const std::string& bytes, size_t headBytes) {
    std::vector<ReadLine> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        const std::string whole = bytes.substr(start, end - start);
        ReadLine line{whole.substr(0, headBytes), static_cast<int64_t>(whole.size()), 0};
        if (size_t pipe = whole.find('|', headBytes); pipe != std::string::npos) {
            line.firstPipeBeyond = static_cast<int64_t>(pipe) + 1;
        }
        lines.push_back(line);
        start = end;
        if (start < bytes.size()) {
            const bool pair = bytes.compare(start, 2, "\r\n") == 0;
            start += pair ? 2 : 1;
        }
    }
    return lines;
}

TEST(LineReaderTest, SplitsAtEveryKindOfLineEnd) {
    using Lines = std::vector<std::string>;
    struct Case {
        std::string bytes;
        Lines expected;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\r\r\r", {"", "", ""}},
        {"\n\r", {"", ""}},
        {std::string("x\0y", 3), {std::string("x\0y", 3)}},
        {"\xEF\xBB\xBF*ALGE\r\n", {"\xEF\xBB\xBF*ALGE"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Heads(ReadAll(c.bytes)), c.expected);
}

// Lines around, at and far beyond the head bound, with "|" before and beyond it and line ends
// that fall on the bound or across a block boundary, read with small bounds and blocks: every
// line keeps its head, its true length and the first "|" beyond its head.
TEST(LineReaderTest, KeepsAHeadAndTheLengthAndFirstPipeOfTheRest) {
    const size_t bound = 8;
    const std::string inputs[] = {
        "1234567\r\n12345678\r\n123456789\r\n",
        "12345678|\r\n1234|678\r\n1234567|9|\r\n",
        std::string(100, 'x') + "|" + std::string(300, 'y') + "|\r\nshort\r\n",
        std::string(5000, 'z') + "\r" + std::string(3000, '|') + "\n\n",
        "12345678\r\n|\r\n" + std::string(8, 'a') + "\r",
        std::string(77, 'q'),  // no line end at all
        "|" + std::string(30, 'p') + "\n" + std::string(9, 'r') + "\r\n\r\n",
    };
    for (const std::string& input : inputs) {
        for (size_t block : {1, 2, 3, 7, 8, 9, 16, 4096}) {
            SCOPED_TRACE("input of " + std::to_string(input.size()) + " bytes, block " +
                         std::to_string(block));
            EXPECT_EQ(ReadAll(input, {.headBytes = bound, .blockBytes = block}),
                      Expected(input, bound));
        }
    }
}

TEST(LineReaderTest, ReadsLinesLongerThanItsBlockAndPairsAcrossBlocks) {
    const size_t block = 1 << 20;
    const size_t head = 64 * 1024;
    std::string longLine(3 * block + 17, 'x');
    longLine[2 * block] = '|';
    // The CR of a CR LF pair is the last byte of the first block.
    std::string first(block - 1, 'a');
    const std::string input = first + "\r\nb\r\n" + longLine;
    auto lines = ReadAll(input);
    EXPECT_EQ(lines, Expected(input, head));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].length, static_cast<int64_t>(first.size()));
    EXPECT_EQ(lines[1].head, "b");
    EXPECT_EQ(lines[2].length, static_cast<int64_t>(longLine.size()));
    EXPECT_EQ(lines[2].firstPipeBeyond, static_cast<int64_t>(2 * block + 1));
}

// A read that fails: the lines before it are whole and come without a failure; the line it
// cuts short comes with failed(), also when the failure follows a short read in one block and
// when the line is longer than the head.
TEST(LineReaderTest, ReportsAFailedReadWithTheLineItCut) {
    const test::ScratchFolder scratch("zovjak-line-reader");
    const std::string path = scratch / "regels.JAK";
    std::ofstream(path, std::ios::binary) << "*ALGE\r\n" << std::string(100, 'x') << "\r\n";
    struct Case {
        std::string name;
        size_t headBytes, blockBytes, failFrom;
    } cases[] = {
        {"at the end of a block", 200, 8, 16},
        {"after a short read in one block", 200, 4096, 20},
        {"in a line longer than the head", 6, 8, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineReader reader({.headBytes = c.headBytes,
                           .blockBytes = c.blockBytes,
                           .read = test::ReadThatFailsFrom(c.failFrom)});
        ASSERT_TRUE(reader.Open(path));
        EXPECT_EQ(reader.ReadLine().head, "*ALGE");
        EXPECT_FALSE(reader.failed());
        ASSERT_FALSE(reader.AtEnd());
        const Line cut = reader.ReadLine();
        EXPECT_TRUE(reader.failed());
        EXPECT_LT(cut.length, 100);
        EXPECT_EQ(reader.error(), "invoer-/uitvoerfout");
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(LineReaderTest, RefusesWhatIsNoReadableRegularFile) {
    const test::ScratchFolder scratch("zovjak-line-reader");
    const std::string fifo = scratch / "pijp.JAK";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path, error;
    } cases[] = {
        {"/nonexistent/zovjak.JAK", "het bestand of de map bestaat niet"},
        {fs::temp_directory_path().string(), "het is een map"},
        {"/dev/zero", "het is geen gewoon bestand"},
        // A FIFO without a writer: opening it must not wait for one.
        {fifo, "het is geen gewoon bestand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        test::ChildOutcome outcome = test::RunInChild(
            [&] {
                LineReader reader;
                if (reader.Open(c.path)) return std::string("opened");
                return reader.error() == c.error ? std::string() : "error: " + reader.error();
            },
            10);
        EXPECT_FALSE(outcome.timedOut);
        EXPECT_EQ(outcome.problems, "");
    }
}

}  // namespace
}  // namespace zovjak
