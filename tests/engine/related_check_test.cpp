/*
 * Tests Check8InAlge, which compares the run's inspection method with an expected value by an
 * operator. For a "*PUT" table it looks up the pipe line's node reference among stored manhole
 * records. A failed comparison writes the rule's message with "<VALUE>" set to the expected value.
 * A node check writes its own fixed ZOVJAK-Verplicht line instead. An unknown field gives a
 * PROGRAMMA line.
 */
#include "engine/related_check.h"

#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"

namespace zovjak {
namespace {

using testing::EngineState;

// Both the method and the expected value are trimmed ("" equals " "), and the comparison is
// case-sensitive. An operator with a trailing blank matches none of "=", "<>", ">" and "<", so the
// check fails.
TEST(Check8InAlgeTest, MethodOfInspection) {
    struct Case {
        const char* methode;
        const char* op;
        const char* expected;
        bool holds;
    } cases[] = {
        {"B", "=", "B", true},   {"A", "=", "B", false}, {" B ", "=", "B", true},
        {"", "=", "B", false},   {"", "<>", "B", true},  {"", "=", " ", true},
        {"B", "<>", "B", false}, {"C", ">", "B", true},  {"A", ">", "B", false},
        {"A", "<", "B", true},   {"b", "=", "B", false}, {"B", "= ", "B", false},
    };
    for (const auto& c : cases) {
        EngineState e;
        // The method is set directly on the run state; each case reads only gcInspectieMethode.
        e.s.run.gcInspectieMethode = c.methode;
        EXPECT_EQ(
            Check8InAlge(e.s, c.expected, c.op, "F", "*ALGE", "ABE", "Methode <VALUE>", "B", ""),
            c.holds)
            << "[" << c.methode << "]" << c.op << c.expected;
        auto lines = e.Lines();
        if (c.holds) {
            EXPECT_TRUE(lines.empty());
        } else {
            EXPECT_EQ(lines,
                      std::vector<std::string>{std::string("Fout;B;7;Methode ") + c.expected});
        }
    }

    // Error type "G", as in the shipped rows: a failure writes nothing.
    EngineState e;
    e.s.run.gcInspectieMethode = "A";
    EXPECT_FALSE(Check8InAlge(e.s, "B", "=", "G", "*ALGE", "ABE", "", "B", ""));
    EXPECT_TRUE(e.Lines().empty());
    // Besides writing nothing, error type "G" counts no error.
    EXPECT_EQ(e.s.run.gnAantalFouten, 0);
}

constexpr const char* kAadLeeg =
    "Fout;ZOVJAK-Verplicht;7;Het toestandsaspect AAE-Knooppunt coordinaat knooppunt 1 is ten "
    "onrechte ingevuld, dit dient bij *PUT toestandsaspect CAB te staan !";
constexpr const char* kAadGevuld =
    "Fout;ZOVJAK-Verplicht;7;Het toestandsaspect AAE-Knooppunt coordinaat knooppunt 1 is ten "
    "onrechte ingevuld, bij *PUT toestandsaspect CAB is al iets ingevuld !";
constexpr const char* kAafLeeg =
    "Fout;ZOVJAK-Verplicht;7;Het toestandsaspect AAG-Knooppunt coordinaat knooppunt 2 is ten "
    "onrechte ingevuld, dit dient bij *PUT, toestandsaspect CAB te staan !";
constexpr const char* kAafGevuld =
    "Fout;ZOVJAK-Verplicht;7;Het toestandsaspect AAG-Knooppunt coordinaat knooppunt 2 is ten "
    "onrechte ingevuld, bij *PUT toestandsaspect CAB is al iets ingevuld !";

// The reference is trimmed and compared case-sensitively. The first stored record with that
// reference decides. An empty coordinate there gives the "dient bij *PUT" line, and a filled one
// gives the "al iets ingevuld" line. An unknown or empty reference writes nothing, and the rule's
// own message never appears.
TEST(Check8InAlgeTest, NodeCoordinateOfAKnownManhole) {
    struct Case {
        const char* field;
        const char* node;  // the pipe line's AAD or AAF
        const char* line;  // nullptr: nothing written
    } cases[] = {
        {"AAD", "P1", kAadLeeg},   {"AAD", "P2", kAadGevuld},     {"AAF", "P1", kAafLeeg},
        {"AAF", "P2", kAafGevuld}, {"AAD", "  P2  ", kAadGevuld},  // trimmed on both sides
        {"AAD", "p1", nullptr},    {"AAD", "P9", nullptr},        {"AAF", "", nullptr},
        {"AAD", "P3", kAadLeeg},  // the first record of a reference decides
    };
    for (const auto& c : cases) {
        EngineState e;
        // P3 is stored twice: first without a coordinate, then with one, so the P3 case shows
        // which record wins.
        e.s.relations.gcolPutInfo.Add(clPutInfo{"P1", 1, 0, 0, 2, ""});
        e.s.relations.gcolPutInfo.Add(clPutInfo{"P2", 1, 0, 0, 3, "155000.00/463000.00"});
        e.s.relations.gcolPutInfo.Add(clPutInfo{"P3", 2, 0, 0, 4, ""});
        e.s.relations.gcolPutInfo.Add(clPutInfo{"P3", 1, 0, 0, 5, "1/1"});
        std::string line = e.Regel("*RIOO", {{c.field, c.node}});
        // The result is false whether or not a line is written.
        EXPECT_FALSE(Check8InAlge(e.s, "", "", "F", "*PUT", c.field, "eigen <VALUE>", "B", line))
            << c.field << c.node;
        auto lines = e.Lines();
        if (c.line == nullptr) {
            EXPECT_TRUE(lines.empty()) << c.field << c.node;
        } else {
            EXPECT_EQ(lines, std::vector<std::string>{c.line}) << c.field << c.node;
        }
        // An error is counted only when a line is written.
        EXPECT_EQ(e.s.run.gnAantalFouten, c.line == nullptr ? 0 : 1);
    }

    // Before any "*PUT" line has been read nothing is known and nothing is written.
    EngineState e;
    EXPECT_FALSE(
        Check8InAlge(e.s, "", "", "F", "*PUT", "AAD", "", "B", e.Regel("*RIOO", {{"AAD", "P1"}})));
    EXPECT_TRUE(e.Lines().empty());
}

TEST(Check8InAlgeTest, UnknownRelatedCheck) {
    EngineState e;
    e.s.run.gcInspectieMethode = "B";
    // The method matches the expected value, yet the unknown field "XYZ" makes the result false.
    // Only the program-error line is written, not the rule's message.
    EXPECT_FALSE(Check8InAlge(e.s, "B", "=", "F", "*ALGE", "XYZ", "eigen", "B", ""));
    EXPECT_EQ(e.Lines(), std::vector<std::string>{
                             "Kritieke fout;PROGRAMMA;7;Er is een onbekend GERELATEERDE CONTROLE "
                             "geconstateerd 'XYZ' geconstateerd, WAARSCHUW DE "
                             "PROGRAMMABEHEERDER !"});
    EXPECT_EQ(e.s.run.gnAantalFouten, 1);
}

}  // namespace
}  // namespace zovjak
