#pragma once
// Shared helpers of the version 2.0 end-to-end tests: the two valid inspection files under
// tests/fixtures/versie20, variants of them with one field changed, the "CONTROLE VALIDATIES"
// section of a LOG, and the finding lines of the rule tables written out from their parts
// (error type, source, line number, message with the tested value in place of "<VALUE>").
//
// geldig_b.ZOV (method of inspection "B") and geldig_a.ZOV (method "A") share lines 1 to 6:
//   1 *ALGE   2 *PUT PUT001 (coordinates)   3 *PUT PUT002 (coordinates)   4 *PUT PUT003 (none)
//   5 *RIOO STR001 PUT001-PUT002 (ACA "A")   6 *RIOO STR002 PUT002-PUT003 (ACA "B")
// and hold observations on lines 7 to 20:
//   line  geldig_b                          geldig_a
//    7    BCD STR001                        BCD STR001
//    8    AEA STR001                        BAA A, no band, no clock
//    9    BAB A A 0.3, clock 12             BAB B, nothing else
//   10    BAA A, band 5-10, clock 3-9       BAE A, ZZI 50, clock 3
//   11    BAJ B, ZZI 5, clock 4             BAJ A, ZZI 5, ZZR A, clock 12
//   12    BBA A, ZZI 10, ZZR A, clock 3-9   BBA B, ZZI 30, ZZR C, clock 3
//   13    BCE STR001                        BCE STR001
//   14    BCD STR002                        BCD STR002
//   15    BDB with remarks                  BCA A A, ZZI 150, clock 10
//   16    BCE STR002                        BCE STR002
//   17    CED AB on PUT001                  CEC A 800 800 on PUT001
//   18    DAA A, ZZI 5, clock 2 on PUT001   DBA A, ZZR B, clock 1-3 on PUT001
//   19    DAN clock 6 on PUT002             DAN clock 6 on PUT002
//   20    DBG clock 6 on PUT003             DBG clock 6 on PUT003
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/e2e.h"
#include "support/record_builder.h"

namespace zovjak::test::v20 {

inline constexpr const char* kVersie = "ZOVJAK2.0";
inline constexpr const char* kB = "geldig_b.ZOV";
inline constexpr const char* kA = "geldig_a.ZOV";

inline const std::string kGeenFouten =
    "Geen fouten;ALLE NORMEN;0;Er zijn GEEN fouten bij de toetsing m.b.v. de Validatietabel "
    "gevonden !";

// The lines of a fixture of this folder, without their CR LF.
inline std::vector<std::string> FixtureLines(const std::string& name) {
    return SplitCrlf(ReadFixture("versie20/" + name));
}

// One change of a variant: field `field` of line `line` (1-based) gets `value`; an empty field
// replaces the whole line by `value`.
struct Change {
    int line;
    std::string field;
    std::string value;
};

inline Change Set(int line, std::string field, std::string value) {
    return {line, std::move(field), std::move(value)};
}

// An observation on STR001 from node 1 at distance 10.00, with the given fields besides.
inline std::string Obs(std::vector<std::pair<const char*, std::string>> fields) {
    std::string line =
        BuildLine(kVersie, "*WAAR", {{"ZZA", "10.00"}, {"ZZB", "1"}, {"ZZE", "STR001"}});
    for (const auto& [field, value] : fields)
        line = WithField(kVersie, "*WAAR", line, field, value);
    return line;
}

inline Change Replace(int line, std::string whole) { return {line, "", std::move(whole)}; }

inline std::string TagOf(const std::string& line) {
    std::string tag = line.substr(0, 5);
    return tag == "*PUT|" ? "*PUT" : tag;
}

// The fixture with the changes applied, as file text with CR LF line ends.
inline std::string Variant(const std::string& base, const std::vector<Change>& changes) {
    std::vector<std::string> lines = FixtureLines(base);
    for (const Change& c : changes) {
        std::string& line = lines.at(static_cast<size_t>(c.line - 1));
        line = c.field.empty() ? c.value
                               : WithField(kVersie, TagOf(line), line, c.field.c_str(), c.value);
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The lines between "CONTROLE VALIDATIES" (and its empty line) and the three empty lines before
// "CONTROLE RELATIES", joined by "\n"; "<no section>" when the LOG lacks it.
inline std::string ValidatieSection(const std::string& log) {
    const std::string open = "\r\nCONTROLE VALIDATIES\r\n\r\n";
    const std::string close = "\r\n\r\n\r\n\r\nCONTROLE RELATIES\r\n";
    size_t start = log.find(open);
    if (start == std::string::npos) return "<no section>";
    start += open.size();
    size_t end = log.find(close, start);
    if (end == std::string::npos) return "<no section>";
    std::string section;
    for (size_t i = start; i < end; ++i) {
        if (log[i] != '\r') section += log[i];
    }
    return section;
}

// A table of single-fault variants: each runs as "variant.ZOV" and must give exactly the
// expected "CONTROLE VALIDATIES" lines, in a LOG that keeps its invariants.
struct VariantCase {
    std::string name;
    std::string base;
    std::vector<Change> changes;
    std::vector<std::string> expected;
};

inline void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.name; }

inline std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += (out.empty() ? "" : "\n") + line;
    return out;
}

inline void RunVariant(const VariantCase& c) {
    HeadlessResult result = RunHeadless(Variant(c.base, c.changes), "variant.ZOV");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(ValidatieSection(result.log), Joined(c.expected));
    EXPECT_EQ(LogInvariantProblems(result.log), "");
}

inline std::string CaseName(const ::testing::TestParamInfo<VariantCase>& info) {
    return info.param.name;
}

// Finding lines: error type, source, line number and message, joined by ";".
inline std::string Fout(const std::string& bron, int line, const std::string& message) {
    return "Fout;" + bron + ";" + std::to_string(line) + ";" + message;
}
inline std::string Kritiek(const std::string& bron, int line, const std::string& message) {
    return "Kritieke fout;" + bron + ";" + std::to_string(line) + ";" + message;
}

// The separator rows: "Het scheidingsteken '|' staat niet op positie " + position + "  !".
inline std::string Scheiding(int line, int position) {
    return Fout(
        "ZOVJAK-Verplicht", line,
        "Het scheidingsteken '|' staat niet op positie " + std::to_string(position) + "  !");
}

// The lines of the remarks check for a new code "Z": `gemeld` for the field IDs whose new code
// must be named in the remarks, otherwise the line for empty remarks.
inline std::string NieuweCode(int line, const std::string& veld, bool gemeld) {
    return Kritiek("ZOVJAK-Verplicht", line,
                   "Er wordt voor veld " + veld +
                       (gemeld ? " een nieuwe code opgegeven, deze wordt echter niet in het "
                                 "Opmerkingenveld gemeld !"
                               : " een nieuwe code opgegeven, deze wordt echter niet in "
                                 "Opmerkingenveld omschreven !"));
}

// The code-list message of the general-record, manhole and pipe rows (two blanks after
// "toestandsaspect").
inline std::string CodeLijst(const std::string& value, const std::string& aspect) {
    return "De code '" + value + "' van het toestandsaspect  " + aspect +
           " komt niet in de codelijst voor !";
}

// The message families of the observation-code blocks.
inline std::string Titel(const std::string& title) { return "Van het toestandsaspect " + title; }
inline std::string K1(const std::string& t, const std::string& v) {
    return Titel(t) + " is de karakterisering 1 door '" + v + "' niet correct ingevuld  !";
}
inline std::string K2(const std::string& t, const std::string& v) {
    return Titel(t) + " is de karakterisering 2 door '" + v + "' niet correct ingevuld  !";
}
inline std::string K3(const std::string& t, const std::string& v) {
    return Titel(t) + " is de karakterisering 3 door '" + v + "' niet correct ingevuld  !";
}
inline std::string Q1(const std::string& t, const std::string& v) {
    return Titel(t) + " is de kwantificering 1 door '" + v + "' niet correct ingevuld  !";
}
inline std::string Q1N(const std::string& t, const std::string& v) {
    return Titel(t) + " is de kwantificering 1 door '" + v + "' niet numeriek  !";
}
inline std::string Q2(const std::string& t, const std::string& v) {
    return Titel(t) + " is de kwantificering 2 door '" + v + "' niet correct ingevuld  !";
}
inline std::string Q2N(const std::string& t, const std::string& v) {
    return Titel(t) + " is de kwantificering 2 door '" + v + "' niet numeriek  !";
}
inline std::string BB(const std::string& t, const std::string& v) {
    return Titel(t) + " de bandbreedte door '" + v + "' niet correct ingevuld  !";
}
inline std::string KL(const std::string& t, const std::string& v) {
    return Titel(t) + " is de klokwaarde door '" + v + "' niet correct ingevuld  !";
}
inline std::string NG(const std::string& t) {
    return Titel(t) +
           " is de Karakteriseringen, Kwantificeringen of Klokwaarden niet correct "
           "ingevuld  !";
}

}  // namespace zovjak::test::v20
