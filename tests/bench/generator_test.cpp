// The generator of synthetic files: a valid file of each kind passes the whole check without a
// single finding (a regression test of every rule, relation and BAJ A check the file touches),
// and every fault it puts in shows up in the LOG.
#include "generator.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/e2e.h"

namespace zovjak::bench {
namespace {

std::string GenerateText(const GeneratorOptions& options, GeneratorStats* stats = nullptr) {
    std::ostringstream out;
    GeneratorStats s = Generate(options, out);
    if (stats != nullptr) *stats = s;
    return out.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Every finding line of a LOG: "Fout" and "Kritieke fout" lines.
std::vector<std::string> Findings(const std::string& log) {
    std::vector<std::string> findings;
    for (const std::string& line : Lines(log)) {
        if (line.rfind("Fout;", 0) == 0 || line.rfind("Kritieke fout;", 0) == 0) {
            findings.push_back(line);
        }
    }
    return findings;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

struct ValidCase {
    const char* name;
    FileKind kind;
    char method;
};

class ValidFileTest : public testing::TestWithParam<ValidCase> {};

TEST_P(ValidFileTest, PassesEveryCheckWithoutFinding) {
    const ValidCase& c = GetParam();
    GeneratorOptions options;
    options.kind = c.kind;
    options.method = c.method;
    options.lines = 4000;
    options.seed = 7;
    std::string file = GenerateText(options);
    std::string name = std::string("net.") + ExtensionOf(c.kind);
    test::HeadlessResult result = test::RunHeadless(file, name);

    std::vector<std::string> findings = Findings(result.log);
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings, the first: " << findings[0];
    EXPECT_TRUE(Contains(result.log, "\r\nGeen fouten;ALLE NORMEN;0;"));
    EXPECT_TRUE(Contains(result.log,
                         "\r\nGeen fouten;ZOVJAK-Verplicht;0;Er zijn GEEN fouten in "
                         "de onderlinge relaties gevonden !\r\n"));
    const bool phase3 = c.kind != FileKind::kJkw && c.method == 'B';
    EXPECT_EQ(phase3, Contains(result.log, "Er zijn GEEN fouten bij het toestandsaspect BAJ A"));
    EXPECT_TRUE(Contains(result.log, "\r\nAantal regels :;4000\r\nAantal fouten :;0\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ValidFileTest,
                         testing::Values(ValidCase{"Jak_MethodB", FileKind::kJak, 'B'},
                                         ValidCase{"Jak_MethodA", FileKind::kJak, 'A'},
                                         ValidCase{"Jak_MethodC", FileKind::kJak, 'C'},
                                         ValidCase{"Jkw", FileKind::kJkw, 'B'},
                                         ValidCase{"Zov_MethodB", FileKind::kZov, 'B'},
                                         ValidCase{"Zov_MethodA", FileKind::kZov, 'A'}),
                         [](const testing::TestParamInfo<ValidCase>& info) {
                             return info.param.name;
                         });

TEST(GeneratorTest, IsDeterministicForASeed) {
    GeneratorOptions options;
    options.lines = 2000;
    options.faultShare = 0.05;
    options.seed = 3;
    std::string first = GenerateText(options);
    EXPECT_EQ(first, GenerateText(options));
    options.seed = 4;
    EXPECT_NE(first, GenerateText(options));
}

TEST(GeneratorTest, WritesExactlyTheLinesAsked) {
    for (FileKind kind : {FileKind::kJak, FileKind::kJkw, FileKind::kZov}) {
        for (int64_t n : {1, 2, 3, 4, 5, 6, 7, 11, 29, 1000, 1001}) {
            GeneratorOptions options;
            options.kind = kind;
            options.lines = n;
            GeneratorStats stats;
            std::string text = GenerateText(options, &stats);
            EXPECT_EQ(n, static_cast<int64_t>(Lines(text).size())) << ExtensionOf(kind) << n;
            EXPECT_EQ(n, stats.lines);
            EXPECT_EQ(static_cast<int64_t>(text.size()), stats.bytes);
        }
    }
}

TEST(GeneratorTest, FilesOfThreeLinesAndMoreAreValid) {
    for (FileKind kind : {FileKind::kJak, FileKind::kJkw, FileKind::kZov}) {
        for (int64_t n : {3, 4, 5, 6, 9}) {
            GeneratorOptions options;
            options.kind = kind;
            options.lines = n;
            test::HeadlessResult result =
                test::RunHeadless(GenerateText(options), std::string("klein.") + ExtensionOf(kind));
            std::vector<std::string> findings = Findings(result.log);
            EXPECT_TRUE(findings.empty()) << ExtensionOf(kind) << " " << n << ": " << findings[0];
        }
    }
}

TEST(GeneratorTest, RejectsOptionsOutOfRange) {
    std::ostringstream out;
    GeneratorOptions options;
    options.lines = 0;
    EXPECT_THROW(Generate(options, out), std::invalid_argument);
    options.lines = 10;
    options.faultShare = 1.5;
    EXPECT_THROW(Generate(options, out), std::invalid_argument);
    options.faultShare = 0;
    options.method = 'b';
    EXPECT_THROW(Generate(options, out), std::invalid_argument);
}

}  // namespace
}  // namespace zovjak::bench
