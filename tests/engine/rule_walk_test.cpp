#include "engine/rule_walk.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/text.h"
#include "engine_fixture.h"
#include "rules/rule_index.h"

namespace zovjak {
namespace {

using testing::EngineState;
using Lines = std::vector<std::string>;

constexpr int32_t kEinde = 99999999;

// The field a test rule reads for each record type, and the value test lines carry in it.
std::string VeldVan(const std::string& recordType) {
    if (recordType == "*WAAR") return "ZZF";
    if (recordType == "*PUT") return "CAA";
    if (recordType == "*RIOO") return "AAA";
    if (recordType == "*ALGE") return "ABE";
    return "ZYE";
}

clValidate Rule(int32_t number, const std::string& recordType, const std::string& checkType,
                const std::string& field1, const std::string& check1, int32_t onTrue,
                int32_t onFalse, const std::string& message) {
    clValidate r;
    r.clNumber = number;
    r.clRecordType = recordType;
    r.clCheckType = checkType;
    r.clField1 = field1;
    r.clOperator = "=";
    r.clCheck1 = check1;
    r.clGotoTrue = onTrue;
    r.clGotoFalse = onFalse;
    r.clErrorType = "F";
    r.clMessage = message;
    r.clBron = "B";
    return r;
}

// A rule on the test field of its record type that fails (writing "Fout;B;7;R<number>" plus
// the suffix) and follows its false goto.
clValidate Faalt(int32_t number, const std::string& recordType, int32_t onFalse,
                 const std::string& suffix = "") {
    return Rule(number, recordType, "1", VeldVan(recordType), "nooit", kEinde, onFalse,
                Concat("R", number, suffix));
}

// A rule that holds (silently) and follows its true goto.
clValidate Slaagt(int32_t number, const std::string& recordType, int32_t onTrue) {
    return Rule(number, recordType, "1", VeldVan(recordType), "P", onTrue, kEinde,
                Concat("R", number));
}

std::string Gevonden(int32_t number) { return Concat("Fout;B;7;R", number); }

class RuleWalkTest : public ::testing::Test {
  protected:
    // Walks a line of the record type, whose test field holds the value, through the table.
    Lines Walk(const std::vector<clValidate>& rows, const std::string& recordType,
               WalkVersie versie = WalkVersie::k21, const std::string& value = "P") {
        colValidate table;
        for (const clValidate& r : rows) table.Add(r);
        RuleIndex index(table);
        std::string line = e_.Regel(recordType, {{VeldVan(recordType), value}});
        WalkRuleTable(e_.s, table, index, versie, recordType, line);
        return e_.Lines();
    }
    Lines WalkLine(const std::vector<clValidate>& rows, const std::string& recordType,
                   const std::string& line, WalkVersie versie = WalkVersie::k21) {
        colValidate table;
        for (const clValidate& r : rows) table.Add(r);
        RuleIndex index(table);
        WalkRuleTable(e_.s, table, index, versie, recordType, line);
        return e_.Lines();
    }

    EngineState e_;
};

TEST_F(RuleWalkTest, GotosLeadToTheFirstMatchingLaterRowOfTheBlock) {
    // To a later row: the rules in between do not run.
    EXPECT_EQ(Walk({Faalt(10, "*WAAR", 30), Faalt(20, "*WAAR", kEinde), Faalt(30, "*WAAR", kEinde)},
                   "*WAAR"),
              (Lines{Gevonden(10), Gevonden(30)}));
    // The true goto of a rule that holds.
    EXPECT_EQ(
        Walk({Slaagt(10, "*WAAR", 30), Faalt(20, "*WAAR", kEinde), Faalt(30, "*WAAR", kEinde)},
             "*WAAR"),
        (Lines{Gevonden(30)}));
    // To an earlier number: the search finds nothing after the rule and the block ends.
    EXPECT_EQ(Walk({Faalt(10, "*WAAR", 30), Faalt(20, "*WAAR", kEinde), Faalt(30, "*WAAR", 20),
                    Faalt(40, "*WAAR", kEinde)},
                   "*WAAR"),
              (Lines{Gevonden(10), Gevonden(30)}));
    // To its own number: the search starts after the rule, so it does not run again.
    EXPECT_EQ(Walk({Faalt(10, "*WAAR", 10), Faalt(20, "*WAAR", kEinde), Faalt(10, "*WAAR", kEinde)},
                   "*WAAR"),
              (Lines{Gevonden(10), Gevonden(10)}));
    EXPECT_EQ(Walk({Faalt(10, "*WAAR", 10), Faalt(20, "*WAAR", kEinde)}, "*WAAR"),
              (Lines{Gevonden(10)}));
    // A number nowhere in the block.
    EXPECT_EQ(Walk({Faalt(10, "*WAAR", 77), Faalt(20, "*WAAR", kEinde)}, "*WAAR"),
              (Lines{Gevonden(10)}));
}

TEST_F(RuleWalkTest, ANumberStandingTwiceLeadsToItsFirstRowAfterTheGoto) {
    EXPECT_EQ(Walk({Faalt(10, "*WAAR", 30), Faalt(30, "*WAAR", 20, "a"), Faalt(20, "*WAAR", 30),
                    Faalt(30, "*WAAR", kEinde, "b")},
                   "*WAAR"),
              (Lines{Gevonden(10), Gevonden(30) + "a", Gevonden(20), Gevonden(30) + "b"}));
    // A goto issued before the first of the two never reaches the second.
    EXPECT_EQ(Walk({Faalt(10, "*WAAR", 30), Faalt(30, "*WAAR", 40, "a"), Faalt(40, "*WAAR", kEinde),
                    Faalt(30, "*WAAR", kEinde, "b")},
                   "*WAAR"),
              (Lines{Gevonden(10), Gevonden(30) + "a", Gevonden(40)}));
}

TEST_F(RuleWalkTest, NinetyNineMillionEndsTheLine) {
    // No later rule runs, not even one numbered 99999999 or one in a later block of the type.
    EXPECT_EQ(Walk({Faalt(10, "*WAAR", kEinde), Faalt(kEinde, "*WAAR", kEinde),
                    Faalt(20, "*PUT", kEinde), Faalt(30, "*WAAR", kEinde)},
                   "*WAAR"),
              (Lines{Gevonden(10)}));
    EXPECT_EQ(Walk({Slaagt(10, "*WAAR", kEinde), Faalt(20, "*WAAR", kEinde)}, "*WAAR"), Lines{});
}

TEST_F(RuleWalkTest, ARecordTypeInTwoPlacesHasBothWalked) {
    const std::vector<clValidate> rows = {Faalt(10, "*WAAR", 40), Faalt(20, "*PUT", kEinde),
                                          Faalt(30, "*WAAR", 50), Faalt(40, "*WAAR", kEinde),
                                          Faalt(50, "*WAAR", kEinde)};
    // The goto of 10 does not cross into the second place; that place starts at its first row.
    EXPECT_EQ(Walk(rows, "*WAAR"), (Lines{Gevonden(10), Gevonden(30), Gevonden(50)}));
    EXPECT_EQ(Walk(rows, "*PUT"), (Lines{Gevonden(20)}));
    // A skipped last rule of the first place hands over to the second place too.
    EXPECT_EQ(Walk({Faalt(10, "*WAAR", 15), Rule(15, "*WAAR", "0", "", "", 1, 1, ""),
                    Faalt(20, "*PUT", kEinde), Faalt(30, "*WAAR", kEinde)},
                   "*WAAR"),
              (Lines{Gevonden(10),
                     "Kritieke fout;PROGRAMMA;7;Er is een onbekend CONTROLETYPE '0' "
                     "geconstateerd, WAARSCHUW DE PROGRAMMABEHEERDER !",
                     Gevonden(30)}));
}

TEST_F(RuleWalkTest, TheLastRuleOfABlockNamingTheNextBlockEndsTheLine) {
    const std::vector<clValidate> rows = {Faalt(10, "*ALGE", 20), Faalt(20, "*PUT", 30),
                                          Faalt(30, "*RIOO", kEinde)};
    EXPECT_EQ(Walk(rows, "*ALGE"), (Lines{Gevonden(10)}));
    EXPECT_EQ(Walk(rows, "*PUT"), (Lines{Gevonden(20)}));
}

TEST_F(RuleWalkTest, NoRulesForTheRecordTypeWritesNothing) {
    EXPECT_EQ(Walk({}, "*WAAR"), Lines{});
    EXPECT_EQ(Walk({Faalt(10, "*PUT", kEinde)}, "*WAAR"), Lines{});
    // Record types are compared exactly.
    EXPECT_EQ(WalkLine({Faalt(10, "*PUT", kEinde)}, "*PUT ", e_.Regel("*PUT", {})), Lines{});
    EXPECT_EQ(e_.s.run.gnAantalFouten, 0);
}

TEST_F(RuleWalkTest, AMissingFieldSkipsTheRuleWithoutItsGotos) {
    auto onbekend = [](const std::string& text) {
        return "Kritieke fout;PROGRAMMA;7;Er is een onbekend veld " + text +
               "' geconstateerd, WAARSCHUW DE PROGRAMMABEHEERDER !";
    };
    auto rows = [](const std::string& type) {
        clValidate missing = Rule(10, "*WAAR", type, "CAA", "x", kEinde, kEinde, "R10");
        missing.clField2 = "ZZG";
        return std::vector<clValidate>{missing, Faalt(20, "*WAAR", kEinde)};
    };
    EXPECT_EQ(Walk(rows("1"), "*WAAR"), (Lines{onbekend("[1-2.1] 'CAA"), Gevonden(20)}));
    EXPECT_EQ(Walk(rows("4"), "*WAAR"), (Lines{onbekend("[4-2.1] 'CAA"), Gevonden(20)}));
    EXPECT_EQ(Walk(rows("4"), "*WAAR", WalkVersie::k20), (Lines{onbekend("'CAA"), Gevonden(20)}));
    EXPECT_EQ(Walk(rows("7"), "*WAAR"), (Lines{onbekend("[7-2.1] 'CAA' of 'ZZG"), Gevonden(20)}));
    EXPECT_EQ(Walk(rows("9"), "*WAAR", WalkVersie::k20),
              (Lines{onbekend("'CAA' of 'ZZG"), Gevonden(20)}));
    EXPECT_EQ(e_.s.run.gnAantalFouten, 10);

    // Both fields of a type "7" rule missing: one line naming both.
    clValidate both = Rule(10, "*WAAR", "7", "CAA", "", kEinde, kEinde, "R10");
    both.clField2 = "CAB";
    EXPECT_EQ(Walk({both}, "*WAAR"), (Lines{onbekend("[7-2.1] 'CAA' of 'CAB")}));

    // Type "10" reads ZZI, ZZJ, ZZK and ZZL whatever its own fields say; on a record type
    // without them the line names the first and the last.
    EXPECT_EQ(
        Walk({Rule(10, "*PUT", "10", "", "", kEinde, kEinde, "R10"), Faalt(20, "*PUT", kEinde)},
             "*PUT"),
        (Lines{onbekend("[10-2.1] 'ZZI' of 'ZZL"), Gevonden(20)}));
    EXPECT_EQ(
        Walk({Rule(10, "*PUT", "10", "", "", kEinde, kEinde, "R10")}, "*PUT", WalkVersie::k20),
        (Lines{onbekend("'ZZI' of 'ZZL")}));
}

TEST_F(RuleWalkTest, AnUnknownCheckTypeSkipsTheRule) {
    for (const char* type : {"", " 1", "1 ", "01", "0", "11", "A"}) {
        EXPECT_EQ(Walk({Rule(10, "*WAAR", type, "ZZF", "P", kEinde, kEinde, "R10"),
                        Faalt(20, "*WAAR", kEinde)},
                       "*WAAR"),
                  (Lines{Concat("Kritieke fout;PROGRAMMA;7;Er is een onbekend CONTROLETYPE '", type,
                                "' geconstateerd, WAARSCHUW DE PROGRAMMABEHEERDER !"),
                         Gevonden(20)}))
            << "[" << type << "]";
    }
    EXPECT_EQ(e_.s.run.gnAantalFouten, 14);
}

TEST_F(RuleWalkTest, EveryCheckTypeReadsItsValues) {
    // Each rule fails with "[<VALUE>]" and leads to the next; the LOG shows what each read.
    auto rule = [](int32_t nr, const char* type, const char* f1, const char* f2, const char* check1,
                   const char* check2) {
        clValidate r = Rule(nr, "*WAAR", type, f1, check1, kEinde, nr + 1, "[<VALUE>]");
        r.clField2 = f2;
        r.clCheck2 = check2;
        return r;
    };
    clValidate format = rule(4, "4", "ZZA", "", "", "");
    format.clFormat = "##";
    clValidate clock = rule(9, "9", "ZZK", "ZZL", "", "");
    clock.clOperator = "=";
    clValidate type8 = rule(8, "8", "", "", " B ", "");
    type8.clField = "ABE";
    std::vector<clValidate> rows = {
        rule(1, "1", "ZZF", "", "BAJ", ""),
        rule(2, "2", "ZZG", "", "A", "B"),
        rule(3, "3", "ZZF", "", "", ""),
        format,
        rule(5, "5", "ZZG", "ABE", "", ""),
        rule(6, "6", "ZZF", "", "", ""),
        rule(7, "7", "ZZI", "ZZJ", "1", "2"),
        type8,
        clock,
        rule(10, "10", "", "", "", ""),
    };
    // Type "3" "=" fails on a filled field; "8" compares the trimmed clCheck1 with the method.
    rows[2].clOperator = "=";
    e_.s.run.gcInspectieMethode = "A";
    std::string line = e_.Regel("*WAAR", {{"ZZF", " BA"},
                                          {"ZZG", ""},
                                          {"ZZA", "123.5"},
                                          {"ZZI", " 7"},
                                          {"ZZJ", "x"},
                                          {"ZZK", " 0"},
                                          {"ZZL", "3"}});
    EXPECT_EQ(WalkLine(rows, "*WAAR", line),
              (Lines{"Fout;B;7;[BA]", "Fout;B;7;[]", "Fout;B;7;[BA]", "Fout;B;7;[123.5]",
                     "Fout;B;7;[ ]", "Fout;B;7;[BA]", "Fout;B;7;[7-x]", "Fout;B;7;[B]",
                     "Fout;B;7;[ 0-3 ]", "Fout;B;7;[]"}));
}

TEST_F(RuleWalkTest, RemarksFollowUpOfTypeOneDecidesTheGoto) {
    clValidate z = Rule(10, "*WAAR", "1", "ZZG", "Z", 40, 30, "R10");
    const std::vector<clValidate> rows = {z, Faalt(20, "*WAAR", kEinde), Faalt(30, "*WAAR", kEinde),
                                          Faalt(40, "*WAAR", kEinde)};
    const std::string omschreven =
        " een nieuwe code opgegeven, deze wordt echter niet in Opmerkingenveld omschreven !";
    // The check holds, but the remarks are empty: the remarks line names the main code and
    // the false goto is taken.
    EXPECT_EQ(WalkLine(rows, "*WAAR", e_.Regel("*WAAR", {{"ZZF", "BAJ"}, {"ZZG", "Z"}})),
              (Lines{"Kritieke fout;ZOVJAK-Verplicht;7;Er wordt voor veld BAJ" + omschreven,
                     Gevonden(30)}));
    EXPECT_EQ(WalkLine(rows, "*WAAR",
                       e_.Regel("*WAAR", {{"ZZF", "BAJ"}, {"ZZG", "Z"}, {"ZZP", "uitleg"}})),
              (Lines{Gevonden(40)}));
    // Another value under a "Z" rule, or "Z" under another check value: no remarks check.
    EXPECT_EQ(WalkLine(rows, "*WAAR", e_.Regel("*WAAR", {{"ZZF", "BAJ"}, {"ZZG", "A"}})),
              (Lines{Gevonden(10), Gevonden(30)}));
    clValidate a = Rule(10, "*WAAR", "1", "ZZG", "A", 40, 30, "R10");
    EXPECT_EQ(WalkLine({a, Faalt(30, "*WAAR", kEinde), Faalt(40, "*WAAR", kEinde)}, "*WAAR",
                       e_.Regel("*WAAR", {{"ZZF", "BAJ"}, {"ZZG", "Z"}})),
              (Lines{Gevonden(10), Gevonden(30)}));
    // A record type without a main code: the remarks line names the field the rule tested.
    clValidate abl = Rule(10, "*RIOO", "1", "ABL", "Z", kEinde, kEinde, "R10");
    EXPECT_EQ(WalkLine({abl}, "*RIOO", e_.Regel("*RIOO", {{"ABL", "Z"}})),
              (Lines{"Kritieke fout;ZOVJAK-Verplicht;7;Er wordt voor veld ABL" + omschreven}));
}

TEST_F(RuleWalkTest, RemarksFollowUpOfTypeFiveComesAfterTheChecksOwnLine) {
    const std::string omschreven =
        " een nieuwe code opgegeven, deze wordt echter niet in Opmerkingenveld omschreven !";
    const std::string gemeld =
        " een nieuwe code opgegeven, deze wordt echter niet in het Opmerkingenveld gemeld !";
    // "Z" is not in the list of AAK: the check's own line, then the remarks line.
    clValidate abe = Rule(10, "*RIOO", "5", "AAK", "", 40, 30, "R10 <VALUE>");
    std::vector<clValidate> rows = {abe, Faalt(30, "*RIOO", kEinde), Faalt(40, "*RIOO", kEinde)};
    std::string line = e_.Regel("*RIOO", {{"AAA", "P"}, {"AAK", "Z"}});
    EXPECT_EQ(WalkLine(rows, "*RIOO", line),
              (Lines{"Fout;B;7;R10 Z",
                     "Kritieke fout;ZOVJAK-Verplicht;7;Er wordt voor veld AAK" + omschreven,
                     Gevonden(30)}));
    // ACA admits "Z", but the remarks must hold "ACA:"; with them the true goto is taken.
    rows[0].clField1 = "ACA";
    line = e_.Regel("*RIOO", {{"AAA", "P"}, {"ACA", "Z"}});
    EXPECT_EQ(
        WalkLine(rows, "*RIOO", line),
        (Lines{"Kritieke fout;ZOVJAK-Verplicht;7;Er wordt voor veld ACA" + gemeld, Gevonden(30)}));
    line = e_.Regel("*RIOO", {{"AAA", "P"}, {"ACA", "Z"}, {"ADE", "ACA: eigen"}});
    EXPECT_EQ(WalkLine(rows, "*RIOO", line), (Lines{Gevonden(40)}));
    // A filled clField2 is the key of the list and the field the remarks check names.
    rows[0].clField2 = "AED";
    line = e_.Regel("*RIOO", {{"AAA", "P"}, {"ACA", "Z"}});
    EXPECT_EQ(WalkLine(rows, "*RIOO", line),
              (Lines{"Kritieke fout;ZOVJAK-Verplicht;7;Er wordt voor veld AED" + omschreven,
                     Gevonden(30)}));
}

TEST_F(RuleWalkTest, RelatedCheckGetsTheLine) {
    e_.s.relations.gcolPutInfo.Add(clPutInfo{"P1", 1, 0, 0, 2, ""});
    clValidate aad = Rule(10, "*RIOO", "8", "AAE", "", 40, 30, "eigen");
    aad.clField = "AAD";
    aad.clTabel = "*PUT";
    EXPECT_EQ(WalkLine({aad, Faalt(30, "*RIOO", kEinde), Faalt(40, "*RIOO", kEinde)}, "*RIOO",
                       e_.Regel("*RIOO", {{"AAA", "P"}, {"AAD", "P1"}})),
              (Lines{"Fout;ZOVJAK-Verplicht;7;Het toestandsaspect AAE-Knooppunt coordinaat "
                     "knooppunt 1 is ten onrechte ingevuld, dit dient bij *PUT toestandsaspect "
                     "CAB te staan !",
                     Gevonden(30)}));
}

// The walk as a scan of the whole table would do it, row by row with a forward search per
// goto, for rules of check type "1" with operator "=" on the test field (or "0", or a missing
// field), the test field holding the value (a text that is no number). It gives the LOG lines
// the walk must write.
Lines PlainScan(const std::vector<clValidate>& t, const std::string& recordType,
                const std::string& value = "P") {
    Lines out;
    const size_t n = t.size();
    auto runs = [&](const clValidate& r) -> std::optional<bool> {
        if (r.clCheckType != "1") {
            out.push_back(Concat("Kritieke fout;PROGRAMMA;7;Er is een onbekend CONTROLETYPE '",
                                 r.clCheckType,
                                 "' geconstateerd, WAARSCHUW DE PROGRAMMABEHEERDER !"));
            return std::nullopt;
        }
        if (r.clField1 != VeldVan(recordType)) {
            out.push_back(Concat("Kritieke fout;PROGRAMMA;7;Er is een onbekend veld [1-2.1] '",
                                 r.clField1, "' geconstateerd, WAARSCHUW DE PROGRAMMABEHEERDER !"));
            return std::nullopt;
        }
        if (Trim(r.clCheck1) == value) return true;
        if (r.clErrorType == "F") out.push_back(Concat("Fout;B;7;", r.clMessage));
        return false;
    };
    for (size_t p = 0; p < n; ++p) {
        if (t[p].clRecordType != recordType) continue;
        while (p < n && t[p].clRecordType == recordType) {
            std::optional<bool> outcome = runs(t[p]);
            if (!outcome) {
                ++p;
                continue;
            }
            int32_t target = *outcome ? t[p].clGotoTrue : t[p].clGotoFalse;
            if (target == kEinde) return out;
            size_t q = p + 1;
            while (q < n && t[q].clRecordType == recordType && t[q].clNumber != target) ++q;
            if (q >= n) return out;
            p = q;
            if (t[q].clRecordType != recordType) break;
        }
    }
    return out;
}

TEST_F(RuleWalkTest, WritesWhatAPlainScanOfTheTableWrites) {
    std::mt19937 random(20260101);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const std::string types[] = {"*WAAR", "*PUT", "*RIOO"};
    for (int round = 0; round < 400; ++round) {
        std::vector<clValidate> rows;
        const int count = 1 + pick(30);
        for (int i = 0; i < count; ++i) {
            // Few record types and numbers, so blocks split and numbers repeat.
            const std::string& type = types[pick(round % 2 == 0 ? 1 : 3)];
            auto target = [&]() -> int32_t {
                int k = pick(12);
                return k == 0 ? kEinde : k == 1 ? 5 : 10 * (1 + pick(10));
            };
            int32_t number = 10 * (1 + pick(10));
            clValidate r =
                Rule(number, type, pick(15) == 0 ? "0" : "1", pick(15) == 0 ? "XYZ" : VeldVan(type),
                     pick(2) == 0 ? "P" : "Q", target(), target(), Concat("row", i, "nr", number));
            rows.push_back(r);
        }
        for (const std::string& type : types) {
            EXPECT_EQ(Walk(rows, type), PlainScan(rows, type)) << "round " << round << type;
        }
    }
}

// Runs of choices (rules "field = text" of error type "G" chained by their false gotos) are
// taken at once by the walk: it must still end where the rule-by-rule walk ends, enter a run
// in its middle, take the first of two rules with the same text, and leave a rule with the
// new code "Z", a number, another field or another error type to the rule-by-rule walk.
TEST_F(RuleWalkTest, RunsOfChoicesEndWhereTheRuleByRuleWalkEnds) {
    std::mt19937 random(20261217);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const std::string texts[] = {"P", "Q", "R", " Q ", "5", "Z"};
    for (int round = 0; round < 600; ++round) {
        std::vector<clValidate> rows;
        const int count = 1 + pick(40);
        for (int i = 0; i < count; ++i) {
            auto target = [&]() -> int32_t {
                int k = pick(14);
                return k == 0 ? kEinde : k == 1 ? 5 : 10 * (1 + pick(12));
            };
            // Mostly false gotos to the next number, so long runs form.
            int32_t number = 10 * (1 + i % 12);
            int32_t onFalse = pick(4) == 0 ? target() : number + 10;
            clValidate r = Rule(number, pick(10) == 0 ? "*PUT" : "*WAAR", pick(20) == 0 ? "0" : "1",
                                pick(20) == 0 ? "XYZ" : "ZZF", texts[pick(6)], target(), onFalse,
                                Concat("row", i));
            if (pick(5) > 0) r.clErrorType = "G";
            rows.push_back(r);
        }
        for (const std::string value : {"P", "Q", "R", "S"}) {
            EXPECT_EQ(Walk(rows, "*WAAR", WalkVersie::k21, value), PlainScan(rows, "*WAAR", value))
                << "round " << round << " value " << value;
        }
    }
}

}  // namespace
}  // namespace zovjak
