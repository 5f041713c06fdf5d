// The generator of synthetic files: a valid file of each kind passes the whole check without a
// single finding (a regression test of every rule, relation and BAJ A check the file touches),
// and every fault it puts in shows up in the LOG.
#include "generator.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "observation_forms.h"
#include "record_lines.h"
#include "support/e2e.h"

namespace zovjak::bench {
namespace {

using test::SplitCrlf;

// Generates into a string stream and copies the returned statistics out only when the caller asks
// for them.
std::string GenerateText(const GeneratorOptions& options, GeneratorStats* stats = nullptr) {
    std::ostringstream out;
    GeneratorStats s = Generate(options, out);
    if (stats != nullptr) *stats = s;
    return out.str();
}

// Every finding line of a LOG: "Fout" and "Kritieke fout" lines.
std::vector<std::string> Findings(const std::string& log) {
    std::vector<std::string> findings;
    for (const std::string& line : SplitCrlf(log)) {
        // rfind at position 0 tests for a prefix. Lines that merely contain these words further
        // along are not findings.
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
    // The extension is derived from the generated kind, so the headless run sees a file name that
    // matches its content.
    std::string name = std::string("net.") + ExtensionOf(c.kind);
    test::HeadlessResult result = test::RunHeadless(file, name);

    std::vector<std::string> findings = Findings(result.log);
    // Gtest streams the message only when the check fails, so findings[0] is read only when the
    // list is not empty.
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings, the first: " << findings[0];
    EXPECT_TRUE(Contains(result.log, "\r\nGeen fouten;ALLE NORMEN;0;"));
    EXPECT_TRUE(Contains(result.log,
                         "\r\nGeen fouten;ZOVJAK-Verplicht;0;Er zijn GEEN fouten in "
                         "de onderlinge relaties gevonden !\r\n"));
    // The BAJ A summary line is expected only for method B files that are not of kind kJkw. For
    // every other case, the test checks that it is absent.
    const bool phase3 = c.kind != FileKind::kJkw && c.method == 'B';
    EXPECT_EQ(phase3, Contains(result.log, "Er zijn GEEN fouten bij het toestandsaspect BAJ A"));
    // The totals must match the 4000 lines asked for, with no faults.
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
                             // The case's name becomes the suffix of each instantiated test's
                             // name.
                             return info.param.name;
                         });

// The observations of a file of a few thousand lines cover every main code of the method set,
// and the relation phases get continuous defects, companion codes and axial displaced joints.
TEST(GeneratorTest, SpreadsObservationsOverEveryCodeOfTheMethodSet) {
    for (FileKind kind : {FileKind::kJak, FileKind::kZov}) {
        for (char method : {'B', 'A'}) {
            GeneratorOptions options;
            options.kind = kind;
            options.method = method;
            options.lines = 4000;
            // Zov files are laid out as ZOVJAK2.0 and the other kinds as ZOVJAK2.1. RecordLines
            // gives the field positions of that layout.
            const std::string version = kind == FileKind::kZov ? "ZOVJAK2.0" : "ZOVJAK2.1";
            RecordLines layout(version);
            auto zzc = layout.Where("*WAAR", "ZZC");
            auto zzf = layout.Where("*WAAR", "ZZF");
            auto zzg = layout.Where("*WAAR", "ZZG");
            std::set<std::string> seen;
            int spanStarts = 0, axial = 0;
            for (const std::string& line : SplitCrlf(GenerateText(options))) {
                if (line.rfind("*WAAR", 0) != 0) continue;
                // Positions from Where are 1-based, hence the minus one. The main code is the
                // three bytes at the ZZF field.
                std::string code = line.substr(zzf.start - 1, 3);
                seen.insert(code);
                if (line[zzc.start - 1] == 'A') ++spanStarts;
                if (code == "BAJ" && line[zzg.start - 1] == 'A') ++axial;
            }
            std::set<std::string> expected;
            // The codes expected are those of every observation form of the version, in the method
            // B set or the other.
            for (const ObservationForm& form : ObservationForms(version, method == 'B')) {
                expected.insert(std::string(form.code));
            }
            std::string missing;
            for (const std::string& code : expected) {
                if (seen.count(code) == 0) missing += " " + code;
            }
            // Missing codes are joined into one string so that a failure lists all of them at
            // once.
            EXPECT_EQ("", missing) << version << " method " << method;
            // At least 11 span starts and at least one axial BAJ must occur, so the relation
            // phases get something to check.
            EXPECT_GT(spanStarts, 10);
            EXPECT_GT(axial, 0);
        }
    }
}

TEST(GeneratorTest, IsDeterministicForASeed) {
    GeneratorOptions options;
    options.lines = 2000;
    // A nonzero fault share makes the fault placement part of what must repeat for the seed.
    options.faultShare = 0.05;
    options.seed = 3;
    std::string first = GenerateText(options);
    EXPECT_EQ(first, GenerateText(options));
    options.seed = 4;
    // A different seed must change the output.
    EXPECT_NE(first, GenerateText(options));
}

TEST(GeneratorTest, WritesExactlyTheLinesAsked) {
    for (FileKind kind : {FileKind::kJak, FileKind::kJkw, FileKind::kZov}) {
        // The counts include one-line and two-line files as well as values around the thousand.
        for (int64_t n : {1, 2, 3, 4, 5, 6, 7, 11, 29, 1000, 1001}) {
            GeneratorOptions options;
            options.kind = kind;
            options.lines = n;
            GeneratorStats stats;
            std::string text = GenerateText(options, &stats);
            EXPECT_EQ(n, static_cast<int64_t>(SplitCrlf(text).size())) << ExtensionOf(kind) << n;
            EXPECT_EQ(n, stats.lines);
            // stats.bytes must equal the text's size, line ends included.
            EXPECT_EQ(static_cast<int64_t>(text.size()), stats.bytes);
        }
    }
}

// Files of one or two lines are only counted elsewhere; validity is checked here from three lines
// up.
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
    // Each call changes one option from the previous one, so only that option is out of range. The
    // three cases are zero lines, a fault share above 1 and a lowercase method letter.
    EXPECT_THROW(Generate(options, out), std::invalid_argument);
    options.lines = 10;
    options.faultShare = 1.5;
    EXPECT_THROW(Generate(options, out), std::invalid_argument);
    options.faultShare = 0;
    options.method = 'b';
    EXPECT_THROW(Generate(options, out), std::invalid_argument);
}

// What each fault the generator puts in makes the check write.
struct FaultTrace {
    const char* fault;
    const char* logText;
};
// Each entry pairs a fault name, as it appears as a key of stats.faultsByKind, with a piece of
// text the LOG must then contain.
constexpr FaultTrace kFaultTraces[] = {
    {"wrong length", ";De regellengte van "},
    {"separator out of place", ";Gebruik van het pipeline teken '|' op positie "},
    {"unknown main code", ";Er is een onbekend toestandsaspect ':BZZ:' geconstateerd !"},
    {"value outside code list", "komt niet in de codelijst voor"},
    {"value in wrong format", "CAB-Knooppuntcoordinaten, met format"},
    {"node coordinates on pipe", "is ten onrechte ingevuld, bij *PUT toestandsaspect CAB"},
    {"reference without partner", "gevonden die bij geen enkele"},
    {"broken continuous defect", "MeelopendeschadeID = "},
    {"missing companion code", "Kritieke fout;EN13508;"},
    {"axial displacement outside class", "niet conform de Bijlage B ingevuld !"},
};

TEST(GeneratorTest, EveryFaultShowsInTheLog) {
    for (FileKind kind : {FileKind::kJak, FileKind::kJkw, FileKind::kZov}) {
        GeneratorOptions options;
        options.kind = kind;
        options.lines = 20000;
        options.faultShare = 0.05;
        GeneratorStats stats;
        std::string file = GenerateText(options, &stats);
        // With 20000 lines, the faulty share must lie between 4% and 6%, that is 800 to 1200
        // lines.
        EXPECT_NEAR(0.05, static_cast<double>(stats.faultyLines) / 20000.0, 0.01);
        std::string log = test::RunHeadless(file, std::string("fout.") + ExtensionOf(kind)).log;
        // An empty string means LogInvariantProblems found no problem in the LOG.
        EXPECT_EQ("", test::LogInvariantProblems(log));
        std::set<std::string> kinds;
        for (const auto& [fault, count] : stats.faultsByKind) kinds.insert(fault);
        for (const FaultTrace& trace : kFaultTraces) {
            // erase returns 0 for a fault the generator did not put in this file, so its trace is
            // not required.
            if (kinds.erase(trace.fault) == 0) continue;
            EXPECT_TRUE(Contains(log, trace.logText)) << ExtensionOf(kind) << ": " << trace.fault;
        }
        // Whatever is left is a fault the generator used that has no entry in kFaultTraces. The
        // message reads begin only on failure, when the set is not empty.
        EXPECT_TRUE(kinds.empty()) << "a fault without its trace: " << *kinds.begin();
    }
}

}  // namespace
}  // namespace zovjak::bench
