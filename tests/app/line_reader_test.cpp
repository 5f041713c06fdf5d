/*
 * Tests a LineReader by writing raw bytes to a temporary file, reading it back line by line until
 * AtEnd, and comparing the lines it returns. The cases cover each kind of line end, embedded NUL
 * and BOM bytes, lines spanning several blocks, and paths that cannot be opened as a file.
 */
#include "app/line_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zovjak {
namespace {

// The file name carries the current test's name. The file is closed at the end of the inner block,
// before Open reads it.
std::vector<std::string> ReadAll(const std::string& bytes) {
    // One file per test: ctest runs the tests of this suite in parallel processes.
    auto path = std::filesystem::temp_directory_path() /
                ("zovjak_line_reader_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    {
        // Binary mode keeps every CR and LF byte as given.
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    LineReader reader;
    EXPECT_TRUE(reader.Open(path.string()));
    std::vector<std::string> lines;
    while (!reader.AtEnd()) lines.emplace_back(reader.ReadLine());
    std::filesystem::remove(path);
    return lines;
}

// A final line end adds no empty line, but each bare CR ends a line of its own. NUL and BOM bytes
// stay inside the line.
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
        {std::string("x\0y", 3), {std::string("x\0y", 3)}},
        {"\xEF\xBB\xBF*ALGE\r\n", {"\xEF\xBB\xBF*ALGE"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadAll(c.bytes), c.expected);
}

TEST(LineReaderTest, ReadsLinesLongerThanItsBlockAndPairsAcrossBlocks) {
    // 1 << 20 is 1048576, so the CR of the first line's pair is at index 1048575 and its LF at
    // 1048576. The last line is 3145745 bytes long.
    const size_t block = 1 << 20;
    std::string longLine(3 * block + 17, 'x');
    // The CR of a CR LF pair is the last byte of the first block.
    std::string first(block - 1, 'a');
    auto lines = ReadAll(first + "\r\nb\r\n" + longLine);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], first);
    EXPECT_EQ(lines[1], "b");
    EXPECT_EQ(lines[2], longLine);
}

TEST(LineReaderTest, RefusesWhatIsNoReadableFile) {
    LineReader reader;
    EXPECT_FALSE(reader.Open("/nonexistent/zovjak.JAK"));
    EXPECT_FALSE(reader.error().empty());
    // The temporary directory exists but is a folder, so Open fails with that reason.
    EXPECT_FALSE(reader.Open(std::filesystem::temp_directory_path().string()));
    EXPECT_EQ(reader.error(), "het is een map");
}

}  // namespace
}  // namespace zovjak
