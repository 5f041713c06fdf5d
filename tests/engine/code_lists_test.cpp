/*
 * Tests the code-list check, the remarks-field follow-up and the main-code lookup against a
 * captured LOG. Every case builds a fresh EngineState, so its LOG lines and its error count
 * gnAantalFouten start empty. A check that holds writes nothing. One that fails writes error type,
 * source, line number 7 and the message with "<VALUE>" replaced by the value.
 */
#include "engine/code_lists.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine_fixture.h"

namespace zovjak {
namespace {

using testing::EngineState;

// Error type "F" prints as "Fout", followed by the source "B" and the line number 7 that
// EngineState sets. The value follows because the message is only "<VALUE>".
const std::string kRuleLine = "Fout;B;7;";

// The value is sought in the list of its key, with case mattering ("a" fails where "B" holds). A
// blank-led value such as " Z" holds for ACD while "BA" does not.
TEST(Check5CodeLijstTest, ValueOccursInTheListOfItsKey) {
    struct Case {
        const char* value;
        const char* field1;
        const char* field2;
        bool holds;
    } cases[] = {
        {"B", "ABE", "", true},     {"D", "ABE", "", false},
        {"A:B", "ABE", "", true},  // a plain substring search admits pieces of the list
        {":", "ABE", "", true},     {"a", "ABE", "", false},
        {"Z", "ABP", "", true},     {"AZ", "ACD", "", true},
        {"BA", "ACD", "", false},   {" Z", "ACD", "", true},
        {"1", "ZZG", "AED", false},  // the key is clField2 when it is filled
        {"AB", "ZZG", "AED", true}, {"1", "ZZB", "", true},
        {"G", "ZZB", "", false},    {"Q", "BDB", "", true},
        {"K", "ZYR", "", true},     {"L", "ZYR", "", false},
        {"L", "ZYS", "", true},     {"J", "???", "", true},
    };
    for (const auto& c : cases) {
        EngineState e;
        EXPECT_EQ(Check5CodeLijst(e.s.run, c.value, c.field1, c.field2, "F", "<VALUE>", "B"),
                  c.holds)
            << c.value << " " << c.field1 << "/" << c.field2;
        auto lines = e.Lines();
        if (c.holds) {
            EXPECT_TRUE(lines.empty()) << c.value;
        } else {
            EXPECT_EQ(lines, std::vector<std::string>{kRuleLine + c.value}) << c.value;
        }
    }
}

// Each of the 67 keys is tried with a single blank; only the eight in blankAdmitted accept it.
TEST(Check5CodeLijstTest, EveryKeyHasAListAndOnlySomeAdmitABlank) {
    const char* keys[] = {
        "ABE", "AAK", "AAQ", "CAQ", "ADA", "CDA", "CEG", "ABP", "AAL", "CAL", "ABC", "CBC",
        "ABK", "CBK", "ABL", "CBL", "ABM", "CBM", "ACO", "CEC", "ACA", "ACD", "ACF", "AED",
        "CCD", "CCP", "CED", "ACE", "AEE", "ACJ", "ACM", "CCM", "ADB", "CDB", "BAJ", "DAJ",
        "ACK", "CCS", "CDD", "CEH", "ACQ", "ADC", "CDC", "CBD", "BAI", "DAI", "CAR", "CCA",
        "CCO", "CCT", "CCK", "BBD", "DBD", "ZZB", "ZYB", "ZZM", "BBA", "DBA", "BBF", "DBF",
        "???", "BDB", "DDB", "BDD", "DDD", "ZYR", "ZYS",
    };
    // Pins the size of the key table, so an added or dropped key stops the test before the loop
    // runs.
    ASSERT_EQ(std::size(keys), 67u);
    const std::set<std::string> blankAdmitted = {"ACA", "ACD", "ACF", "AED",
                                                 "CCD", "CCP", "CED", "ZZM"};
    for (const char* key : keys) {
        EngineState e;
        bool holds = Check5CodeLijst(e.s.run, " ", key, "", "F", "<VALUE>", "B");
        // A failure must count exactly one error: the rule's own line. A second error would mean
        // the key had no list.
        EXPECT_EQ(holds, blankAdmitted.count(key) == 1) << key;
        // No program error: the key is known.
        EXPECT_EQ(e.s.run.gnAantalFouten, holds ? 0 : 1) << key;
    }
}

// A key with no list writes a PROGRAMMA line naming the key, then the rule's line. Error type "KF"
// prints as "Kritieke fout", and both lines count, giving two errors.
TEST(Check5CodeLijstTest, KeyWithoutListWritesTwoLines) {
    EngineState e;
    EXPECT_FALSE(Check5CodeLijst(e.s.run, "A", "ZZG", "", "KF", "Code <VALUE>", "B"));
    EXPECT_EQ(e.Lines(), (std::vector<std::string>{
                             "Kritieke fout;PROGRAMMA;7;Er is een onbekend CODELIJST 'ZZG' "
                             "geconstateerd, WAARSCHUW DE PROGRAMMABEHEERDER !",
                             "Kritieke fout;B;7;Code A"}));
    EXPECT_EQ(e.s.run.gnAantalFouten, 2);

    // A blank clField2 is filled: it is the key, and it has no list.
    EXPECT_FALSE(Check5CodeLijst(e.s.run, "A", "ABE", " ", "G", "<VALUE>", "B"));
    // Error type "G" writes no rule line, so only the program-error line about the unknown key
    // remains.
    EXPECT_EQ(e.Lines(),
              std::vector<std::string>{"Kritieke fout;PROGRAMMA;7;Er is een onbekend CODELIJST ' ' "
                                       "geconstateerd, WAARSCHUW DE PROGRAMMABEHEERDER !"});
}

// The two message tails differ in wording; the cases use them to tell which kind of remarks
// failure was written.
constexpr const char* kOmschreven =
    " een nieuwe code opgegeven, deze wordt echter niet in Opmerkingenveld omschreven !";
constexpr const char* kGemeld =
    " een nieuwe code opgegeven, deze wordt echter niet in het Opmerkingenveld gemeld !";

// From the cases: for type "5", ACA and CBL need their own code followed by ":" in the remarks, in
// upper case. Other type-"5" fields and type "1" need only non-blank remarks. A record type
// without a remarks field fails with the "omschreven" tail.
TEST(ControleOpmerkingenveldTest, RemarksMustExplainTheNewCode) {
    struct Case {
        const char* type;
        const char* recordType;
        const char* remarksField;  // nullptr: the line has no remarks field
        const char* remarks;
        const char* veld;
        const char* tail;  // nullptr: holds without a line
        bool holds;
    } cases[] = {
        {"5", "*RIOO", "ADE", "zie ACA: nieuw", "ACA", nullptr, true},
        {"5", "*RIOO", "ADE", "ACA nieuw", "ACA", kGemeld, false},
        {"5", "*RIOO", "ADE", "aca: nieuw", "ACA", kGemeld, false},
        {"5", "*RIOO", "ADE", "", "ACA", kGemeld, false},
        {"5", "*RIOO", "ADE", "", "AED", kOmschreven, false},
        {"5", "*RIOO", "ADE", "iets", "AED", nullptr, true},
        {"5", "*PUT", "CDE", "CBL:x", "CBL", nullptr, true},
        {"5", "*PUT", "CDE", "CBL x", "CBL", kGemeld, false},
        {"1", "*WAAR", "ZZP", "", "BAJ", kOmschreven, false},
        {"1", "*WAAR", "ZZP", "   ", "BAJ", kOmschreven, false},
        {"1", "*WAAR", "ZZP", "x", "BAJ", nullptr, true},
        {"1", "*MEET", "ZYV", "x", "ZYR", nullptr, true},
        {"1", "*ALGE", nullptr, "", "ABE", kOmschreven, false},  // no remarks field
        {"3", "*WAAR", "ZZP", "x", "BAJ", nullptr, false},       // other types: False, silent
    };
    for (const auto& c : cases) {
        EngineState e;
        // A null remarksField builds a line with no fields set, for a record type whose layout has
        // no remarks field.
        std::string line = c.remarksField == nullptr
                               ? e.Regel(c.recordType, {})
                               : e.Regel(c.recordType, {{c.remarksField, c.remarks}});
        EXPECT_EQ(ControleOpmerkingenveld(e.s, c.type, c.recordType, c.veld, line), c.holds)
            << c.type << c.recordType << c.veld << "[" << c.remarks << "]";
        auto lines = e.Lines();
        if (c.tail == nullptr) {
            EXPECT_TRUE(lines.empty()) << c.recordType << c.veld;
        } else {
            EXPECT_EQ(lines,
                      std::vector<std::string>{
                          std::string("Kritieke fout;ZOVJAK-Verplicht;7;Er wordt voor veld ") +
                          c.veld + c.tail})
                << c.recordType << c.veld;
            // Each failure writes one line and counts one error.
            EXPECT_EQ(e.s.run.gnAantalFouten, 1);
        }
    }
}

// An unknown code is not an error: the function only reports false and writes nothing. The empty
// code counts as known, while lower case, padding and "A:B" do not.
TEST(ControleHoofdcodeTest, KnownMainCodes) {
    struct Case {
        const char* code;
        bool known;
    } cases[] = {
        {"BAJ", true},  {"AAA", true},  {"AEG", true},   {"BDG", true},  {"CCH", true},
        {"CBI", true},  {"DDG", true},  {"ADE", true},   {"", true},     {"baj", false},
        {"XYZ", false}, {"BA", false},  {"B J", false},  {"A:B", false}, {"ABD", false},
        {"CCE", false}, {"DCC", false}, {" BAJ", false},
    };
    for (const auto& c : cases) {
        std::string code = c.code;
        EXPECT_EQ(ControleHoofdcode(code), c.known) << c.code;
        // The argument is rewritten in place to ":code:" whether or not the code is known.
        EXPECT_EQ(code, std::string(":") + c.code + ":");
    }
}

}  // namespace
}  // namespace zovjak
