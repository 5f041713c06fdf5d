// Rows 1 to 501 of the version 2.0 rule table, as VulValidatie20Deel1 and VulValidatie20Deel2
// append them: block layout, counts, numbering, the dispatch chain, every goto, the separator
// rows against the 2.0 layout, and rows whose stored blanks and escapes are easy to lose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "layouts/layout_table.h"
#include "model/cl_validate.h"
#include "rules/fill_procedures.h"
#include "rules/rule_row.h"
#include "rules/rule_table_walk.h"

namespace zovjak {
namespace {

using table_walk::FindForward;
using table_walk::kEndOfWalk;

colValidate FirstTwoParts() {
    colValidate table;
    VulValidatie20Deel1(table);
    VulValidatie20Deel2(table);
    return table;
}

// Table positions are 1-based throughout, as Item counts them.
struct BlockSpan {
    const char* recordType;
    int64_t firstRow;
    int64_t lastRow;
    int32_t firstNumber;
    int32_t lastNumber;
};

// The *WAAR block goes on past row 501; only its first 199 rows are here.
constexpr BlockSpan kBlocks[] = {
    {"*ALGE", 1, 17, 1000, 15500},        {"*PUT", 18, 121, 16000, 80000},
    {"*RIOO", 122, 258, 82000, 163100},   {"*MEET", 259, 302, 500000, 504200},
    {"*WAAR", 303, 501, 900000, 1014200},
};

TEST(Validatie20Deel12Test, EachFillProcedureAppendsItsOwnRows) {
    colValidate deel1;
    VulValidatie20Deel1(deel1);
    ASSERT_EQ(deel1.Count(), 251);
    EXPECT_EQ(deel1.Item(1).clNumber, 1000);
    EXPECT_EQ(deel1.Item(251).clNumber, 162600);

    colValidate deel2;
    VulValidatie20Deel2(deel2);
    ASSERT_EQ(deel2.Count(), 250);
    EXPECT_EQ(deel2.Item(1).clNumber, 162650);
    EXPECT_EQ(deel2.Item(7).clNumber, 163100);  // the last seven pipe rows open it
    EXPECT_EQ(deel2.Item(8).clNumber, 500000);
    EXPECT_EQ(deel2.Item(250).clNumber, 1014200);

    // Appended one after the other they keep both orders, and nothing is replaced or sorted.
    colValidate both = FirstTwoParts();
    ASSERT_EQ(both.Count(), 501);
    for (int64_t i = 1; i <= 251; ++i) EXPECT_EQ(both.Item(i).clNumber, deel1.Item(i).clNumber);
    for (int64_t i = 1; i <= 250; ++i) {
        EXPECT_EQ(both.Item(251 + i).clNumber, deel2.Item(i).clNumber);
    }
}

TEST(Validatie20Deel12Test, RecordTypesFormContiguousBlocksInTheirOrder) {
    const colValidate t = FirstTwoParts();
    for (const BlockSpan& b : kBlocks) {
        SCOPED_TRACE(b.recordType);
        for (int64_t i = b.firstRow; i <= b.lastRow; ++i) {
            EXPECT_EQ(t.Item(i).clRecordType, b.recordType) << "row " << i;
        }
        EXPECT_EQ(t.Item(b.firstRow).clNumber, b.firstNumber);
        EXPECT_EQ(t.Item(b.lastRow).clNumber, b.lastNumber);
    }
    // The last row of each closed block names the first number of the next block with both
    // targets, which ends the walk of the line.
    const struct {
        int64_t row;
        int32_t exit;
    } exits[] = {{17, 16000}, {121, 82000}, {258, 500000}, {302, 900000}};
    for (const auto& e : exits) {
        EXPECT_EQ(t.Item(e.row).clGotoTrue, e.exit) << "row " << e.row;
        EXPECT_EQ(t.Item(e.row).clGotoFalse, e.exit) << "row " << e.row;
    }
}

TEST(Validatie20Deel12Test, CountsByCheckTypeAndErrorTypePerBlock) {
    const colValidate t = FirstTwoParts();
    // Per closed block: rows by check type "1" to "10", then by error type KF, F, G.
    const struct {
        const char* recordType;
        int rows;
        int byCheckType[10];
        int kf, f, g;
    } expected[] = {
        {"*ALGE", 17, {12, 0, 3, 0, 2, 0, 0, 0, 0, 0}, 3, 13, 1},
        {"*PUT", 104, {40, 1, 30, 10, 17, 6, 0, 0, 0, 0}, 17, 60, 27},
        {"*RIOO", 137, {49, 3, 41, 13, 17, 10, 0, 4, 0, 0}, 17, 84, 36},
        {"*MEET", 44, {19, 0, 7, 8, 3, 6, 0, 0, 1, 0}, 3, 37, 4},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.recordType);
        std::map<std::string, int> byCheck;
        std::map<std::string, int> byError;
        int rows = 0;
        for (const clValidate& r : t) {
            if (r.clRecordType != e.recordType) continue;
            ++rows;
            ++byCheck[r.clCheckType];
            ++byError[r.clErrorType];
        }
        EXPECT_EQ(rows, e.rows);
        int checkTotal = 0;
        for (int type = 1; type <= 10; ++type) {
            EXPECT_EQ(byCheck[std::to_string(type)], e.byCheckType[type - 1]) << "type " << type;
            checkTotal += e.byCheckType[type - 1];
        }
        EXPECT_EQ(checkTotal, rows);  // no check type outside "1" to "10"
        EXPECT_EQ(byError["KF"], e.kf);
        EXPECT_EQ(byError["F"], e.f);
        EXPECT_EQ(byError["G"], e.g);
        EXPECT_EQ(byError.size(), 3u);
    }

    // Rows of the whole table that all stand in these two parts: the 135 separator rows, the
    // five related-check rows, and the rows that carry a second field on a code-list or blank
    // test.
    int separators = 0;
    std::vector<int32_t> related, codeListField2, blankTestField2;
    for (const clValidate& r : t) {
        if (r.clField1.starts_with("SCH")) ++separators;
        if (r.clCheckType == "8") related.push_back(r.clNumber);
        if (r.clCheckType == "5" && !r.clField2.empty()) codeListField2.push_back(r.clNumber);
        if (r.clCheckType == "3" && !r.clField2.empty()) blankTestField2.push_back(r.clNumber);
    }
    EXPECT_EQ(separators, 135);
    EXPECT_EQ(related, (std::vector<int32_t>{127425, 127625, 160000, 160100, 1000000}));
    EXPECT_EQ(codeListField2, (std::vector<int32_t>{903600, 903800, 903900}));
    EXPECT_EQ(blankTestField2, (std::vector<int32_t>{1009500, 1010110}));

    // Every type "7" and "9" row names its second field; no row but G rows has an empty message.
    for (const clValidate& r : t) {
        if (r.clCheckType == "7" || r.clCheckType == "9") {
            EXPECT_FALSE(r.clField2.empty()) << r.clNumber;
        }
        if (r.clMessage.empty()) {
            EXPECT_EQ(r.clErrorType, "G") << r.clNumber;
        }
    }
}

TEST(Validatie20Deel12Test, NumbersAreUniqueAndRiseExceptAfterBae) {
    const colValidate t = FirstTwoParts();
    std::set<int32_t> seen;
    std::vector<int64_t> notRising;
    for (int64_t i = 1; i <= t.Count(); ++i) {
        EXPECT_TRUE(seen.insert(t.Item(i).clNumber).second)
            << "number twice: " << t.Item(i).clNumber;
        if (i > 1 && t.Item(i).clNumber <= t.Item(i - 1).clNumber) notRising.push_back(i);
    }
    // 1003800 follows 1007370 at row 396: BAE's rows 1007360 and 1007370 stand before it.
    ASSERT_EQ(notRising, (std::vector<int64_t>{396}));
    EXPECT_EQ(t.Item(395).clNumber, 1007370);
    EXPECT_EQ(t.Item(396).clNumber, 1003800);
}

TEST(Validatie20Deel12Test, EveryGotoIsResolvedByTheWalk) {
    const colValidate t = FirstTwoParts();
    std::map<std::string, int64_t> firstRowOfBlock;
    for (const BlockSpan& b : kBlocks) firstRowOfBlock[b.recordType] = b.firstRow;
    const std::map<std::string, std::string> nextBlock = {
        {"*ALGE", "*PUT"}, {"*PUT", "*RIOO"}, {"*RIOO", "*MEET"}, {"*MEET", "*WAAR"}};

    int endOfWalk = 0, intoLaterParts = 0;
    for (int64_t i = 1; i <= t.Count(); ++i) {
        const clValidate& r = t.Item(i);
        for (int32_t target : {r.clGotoTrue, r.clGotoFalse}) {
            SCOPED_TRACE(testing::Message()
                         << "row " << i << " (" << r.clNumber << ") -> " << target);
            if (target == kEndOfWalk) {
                // Only observation rows end a walk at once; the other blocks run to the next.
                EXPECT_EQ(r.clRecordType, "*WAAR");
                ++endOfWalk;
                continue;
            }
            const int64_t at = FindForward(t, i, target);
            if (at == 0) {
                // The first set of B-code blocks goes on past row 501 (1014210 to 1026920), and
                // the method switch names the start of the second set (2000000 to 2021700).
                EXPECT_EQ(r.clRecordType, "*WAAR");
                EXPECT_GT(target, r.clNumber);
                EXPECT_TRUE((target >= 1014210 && target <= 1026920) ||
                            (target >= 2000000 && target <= 2021700));
                ++intoLaterParts;
                continue;
            }
            EXPECT_GT(at, i);  // strictly ahead, never the row itself
            const clValidate& hit = t.Item(at);
            if (hit.clRecordType != r.clRecordType) {
                ASSERT_TRUE(nextBlock.contains(r.clRecordType));
                EXPECT_EQ(hit.clRecordType, nextBlock.at(r.clRecordType));
                EXPECT_EQ(at, firstRowOfBlock.at(hit.clRecordType));
            }
        }
    }
    EXPECT_GT(endOfWalk, 0);
    // BAP's rows 1014200 (1014210, 1014300) and 1014100 (1014400), and the switch (2000000).
    EXPECT_EQ(intoLaterParts, 4);
}

TEST(Validatie20Deel12Test, DispatchChainLinksTheBlocksInOrder) {
    const colValidate t = FirstTwoParts();
    // Main code of each dispatch row and its table position; the method switch stands between
    // AEG and BAA.
    const struct {
        const char* code;
        int64_t row;
    } dispatch[] = {
        {"AEA", 332}, {"AEB", 334}, {"AEC", 336}, {"AED", 344}, {"AEE", 346}, {"AEF", 349},
        {"AEG", 351}, {"BAA", 354}, {"BAB", 364}, {"BAC", 373}, {"BAD", 382}, {"BAE", 392},
        {"BAF", 402}, {"BAG", 410}, {"BAH", 415}, {"BAI", 422}, {"BAJ", 438}, {"BAK", 460},
        {"BAL", 472}, {"BAM", 479}, {"BAN", 485}, {"BAO", 493}, {"BAP", 500},
    };
    std::vector<int64_t> found;
    for (int64_t i = 1; i <= t.Count(); ++i) {
        const clValidate& r = t.Item(i);
        if (r.clRecordType == "*WAAR" && r.clCheckType == "1" && r.clField1 == "ZZF") {
            found.push_back(i);
        }
    }
    ASSERT_EQ(found.size(), std::size(dispatch));
    for (size_t k = 0; k < std::size(dispatch); ++k) {
        const clValidate& r = t.Item(dispatch[k].row);
        SCOPED_TRACE(dispatch[k].code);
        EXPECT_EQ(found[k], dispatch[k].row);
        EXPECT_EQ(r.clCheck1, dispatch[k].code);
        EXPECT_EQ(r.clOperator, "=");
        EXPECT_EQ(r.clErrorType, "G");
        // True enters the block on the next row; False goes to the next dispatch row.
        EXPECT_EQ(r.clGotoTrue, t.Item(dispatch[k].row + 1).clNumber);
        if (k + 1 < std::size(dispatch) && k != 6) {
            EXPECT_EQ(r.clGotoFalse, t.Item(dispatch[k + 1].row).clNumber);
        }
    }
    const clValidate& aeg = t.Item(351);
    const clValidate& methodSwitch = t.Item(353);
    EXPECT_EQ(aeg.clGotoFalse, methodSwitch.clNumber);
    EXPECT_EQ(methodSwitch.clNumber, 1000000);
    EXPECT_EQ(methodSwitch.clGotoTrue, t.Item(354).clNumber);  // method B: this set, from BAA
    EXPECT_EQ(methodSwitch.clGotoFalse, 2000000);              // any other: the second set
    EXPECT_EQ(t.Item(500).clGotoFalse, 1014400);               // BAP on to BBA

    // A message written with a family key carries the title of its own block.
    std::string code;
    for (int64_t i = 354; i <= t.Count(); ++i) {
        const clValidate& r = t.Item(i);
        if (r.clField1 == "ZZF" && r.clCheckType == "1") code = r.clCheck1;
        for (const char* lead : {"Van het toestandsaspect ", "van het toestandsaspect "}) {
            if (r.clMessage.starts_with(lead)) {
                EXPECT_EQ(r.clMessage.substr(std::string(lead).size(), 4), code + "-")
                    << r.clNumber;
            }
        }
    }
}

TEST(Validatie20Deel12Test, SeparatorRowsStandAtTheSeparatorsOfThe20Layout) {
    const colValidate t = FirstTwoParts();
    LayoutTable layout;
    layout.VulVeldIndeling("ZOVJAK2.0");

    for (const BlockSpan& b : kBlocks) {
        SCOPED_TRACE(b.recordType);
        // The block opens with its run of separator rows, and no separator row follows it.
        std::vector<int32_t> positions;
        int64_t i = b.firstRow;
        for (; i <= b.lastRow && t.Item(i).clField1.starts_with("SCH"); ++i) {
            const clValidate& r = t.Item(i);
            const int32_t pos = std::stoi(r.clField1.substr(3));
            positions.push_back(pos);
            EXPECT_EQ(r.clCheckType, "1");
            EXPECT_EQ(r.clOperator, "=");
            EXPECT_EQ(r.clCheck1, "|");
            EXPECT_EQ(r.clField2 + r.clCheck2 + r.clFormat + r.clTabel + r.clField, "");
            EXPECT_EQ(r.clErrorType, "F");
            EXPECT_EQ(r.clBron, "ZOVJAK-Verplicht");
            // Row 107000 keeps its stored message, which names the position after its own.
            const int32_t named = r.clNumber == 107000 ? 337 : pos;
            EXPECT_EQ(r.clMessage, "Het scheidingsteken '|' staat niet op positie " +
                                       std::to_string(named) + "  !");
            EXPECT_EQ(r.clGotoTrue, t.Item(i + 1).clNumber);
            EXPECT_EQ(r.clGotoFalse, t.Item(i + 1).clNumber);
        }
        for (; i <= b.lastRow; ++i) EXPECT_FALSE(t.Item(i).clField1.starts_with("SCH"));
        EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));

        if (std::string(b.recordType) == "*MEET") {
            // Version 2.0 has no measurement layout: the block names positions of its own.
            EXPECT_EQ(positions, (std::vector<int32_t>{6, 13, 15, 46, 49, 52, 59, 66, 72, 83, 95,
                                                       97, 99, 110, 114, 145, 176, 207, 238}));
            EXPECT_EQ(layout.GeefVeldWaarde("*MEET", std::string(300, '|'), "SCH6"), kNotFound);
            continue;
        }
        std::vector<int32_t> layoutPositions;
        for (const clRowFields& f : layout.gcolRowFields()) {
            if (f.clRecordType == b.recordType && f.clField.starts_with("SCH")) {
                EXPECT_EQ(f.clField, "SCH" + std::to_string(f.clStartPos));
                EXPECT_EQ(f.clLength, 1);
                layoutPositions.push_back(f.clStartPos);
            }
        }
        std::sort(layoutPositions.begin(), layoutPositions.end());
        EXPECT_EQ(positions, layoutPositions);
    }
}

TEST(Validatie20Deel12Test, FieldsReadByTheRowsExistInThe20Layout) {
    const colValidate t = FirstTwoParts();
    LayoutTable layout;
    layout.VulVeldIndeling("ZOVJAK2.0");
    const std::string line(600, 'x');
    for (const clValidate& r : t) {
        // Type "8" reads no field, type "10" fixed fields; no "*MEET" field is in the layout.
        if (r.clCheckType == "8" || r.clCheckType == "10") continue;
        const bool expectFound = r.clRecordType != "*MEET";
        EXPECT_EQ(layout.GeefVeldWaarde(r.clRecordType, line, r.clField1) != kNotFound, expectFound)
            << r.clNumber << " " << r.clField1;
        if (r.clCheckType == "7" || r.clCheckType == "9") {
            EXPECT_EQ(layout.GeefVeldWaarde(r.clRecordType, line, r.clField2) != kNotFound,
                      expectFound)
                << r.clNumber << " " << r.clField2;
        }
    }
}

// Rows written out by hand from the table text, chosen where a cell holds blanks, an escaped
// separator, a family key or an unusual column.
TEST(Validatie20Deel12Test, RowsKeepTheirStoredTextExactly) {
    const RuleRow expected[] = {
        {13000, "*ALGE", "1", "ABA", "", "=", "ZOVJAK2.0", "", "", "", "", 13100, 13100, "KF",
         "Het toestandsaspect ABA-De Norm is door '<VALUE>' niet correct ingevuld !",
         "ZOVJAK-Verplicht"},
        {58000, "*PUT", "3", "CBL", "", "=", " ", "", "", "", "", 58800, 58100, "G", "FOTOBEELDEN",
         "ZOVJAK-Soms Verplicht"},
        {58200, "*PUT", "1", "CBL", "", "=", "A", "", "", "", "", 58400, 58300, "G", " ",
         "ZOVJAK-Soms Verplicht"},
        {73100, "*PUT", "6", "CCC", "", " ", "", "", "", "", "", 73150, 74000, "F",
         "Het toestandsaspect CCC-Breedte van de toegang, met format '####', is door '<VALUE>' "
         "niet numeriek  !",
         "ZOVJAK-Informatief"},
        {80000, "*PUT", "5", "CBD", "", "=", " ", "", "", "", "", 82000, 82000, "KF",
         "De code '<VALUE>' van het toestandsaspect  CBD-Omtreksreferentiepunt komt niet in de "
         "codelijst voor  !",
         "ZOVJAK-Verplicht"},
        {107000, "*RIOO", "1", "SCH336", "", "=", "|", "", "", "", "", 108000, 108000, "F",
         "Het scheidingsteken '|' staat niet op positie 337  !", "ZOVJAK-Verplicht"},
        {127425, "*RIOO", "8", "AAE", "", "<>", "", "", "", "*PUT", "AAD", 127450, 127500, "G",
         "Eventuele fouten worden in het programma afgehandeld !", "ZOVJAK-Informatief"},
        {149000, "*RIOO", "4", "ACN", "", "", "", "", "YYYY ", "", "", 160000, 150000, "G", "",
         "ZOVJAK-Informatief"},
        {160000, "*RIOO", "8", " ", "", "=", "A", "", "", "*ALGE", "ABE", 160200, 160100, "G", "",
         "ZOVJAK-Informatief"},
        {502300, "*MEET", "9", "ZYK", "ZYL", "<>", "", "", "", "", "", 502400, 502400, "F",
         "De klokwaarde is door '<VALUE>' niet correct ingevuld !", "ZOVJAK-Informatief"},
        {503400, "*MEET", "4", "ZYQ", "", "", "", "", "HH:MM:SS:SS", "", "", 503500, 503500, "F",
         "Het toestandsaspect ZYQ-Tijd, met format HH:MM:SS:SS', is door '<VALUE>' niet correct "
         "ingevuld  !",
         "ZOVJAK-Informatief"},
        {902400, "*WAAR", "3", "ZZF", "", "<>", "", "", "", "", "", 902500, 99999999, "KF",
         "De hoofdcode van het toestandsaspect ZZF is niet gevuld  !", "NEN3399-Verplicht"},
        {903100, "*WAAR", "1", "ZZG", "", "=", "Z ", "", "", "", "", 903110, 903110, "F",
         "van het toestandsaspect AEC-Vorm is de karakterisering 1 door '<VALUE>' niet correct "
         "ingevuld  !",
         "EN13508"},
        {903800, "*WAAR", "5", "ZZG", "AEE", "=", "", " ", "", "", "", 99999999, 903900, "KF",
         "van het toestandsaspect AEE-Lining is de karakterisering 1 door '<VALUE>' niet correct "
         "ingevuld  !",
         "EN13508"},
        {1000000, "*WAAR", "8", "", "", "=", "B", "", "", "*ALGE", "ABE", 1000370, 2000000, "G",
         "INSPECTIE MET RIJDENDE CAMERA", "ZOVJAK-Informatief"},
        {1000390, "*WAAR", "10", "", "", "", "", "", "", "", "", 99999999, 99999999, "F",
         "Van het toestandsaspect BAA-Deformatie is de Karakteriseringen, Kwantificeringen of "
         "Klokwaarden niet correct ingevuld  !",
         "NEN3399"},
        {1000400, "*WAAR", "2", "ZZG", "", "", "A", "B", "", "", "", 1000600, 1000600, "F",
         "Van het toestandsaspect BAA-Deformatie is de karakterisering 1 door '<VALUE>' niet "
         "correct ingevuld  !",
         "NEN3399-Verplicht"},
        {1002260, "*WAAR", "2", "ZZI", "", " ", "1", "1000", "", "", "", 1002270, 1002270, "F",
         "Van het toestandsaspect BAC-Breuk/Instorting is de kwantificering 1 - Lengte van de "
         "breuk-Instorting door '<VALUE>' niet correct ingevuld  !",
         "NEN3399-Verplicht"},
        {1003110, "*WAAR", "10", "", "", "", "", "", "", "", "", 99999999, 99999999, "F",
         "van het toestandsaspect BAD-Defectief metselwerk de Karakteriseringen, Kwantificeringen "
         "of Klokwaarden niet correct ingevuld  !",
         " "},
        {1004200, "*WAAR", "7", "ZZI", "ZZJ", "", "40", "999999", "", "", "", 1004210, 1004210, "F",
         "Van het toestandsaspect BAE-Ontbrekende metselspecie de bandbreedte door '<VALUE>' niet "
         "correct ingevuld  !",
         "NEN3399-Verplicht"},
        {1007750, "*WAAR", "2", "ZZR", "", "", "A", "C", "", "", "", 1007800, 1007800, "F",
         "Van het toestandsaspect BAI-Indringend afdichtingsmateriaal is de karakterisering 3 door "
         "'<VALUE>' niet correct ingevuld  !",
         "ZOVJAK-Informatief"},
        {1009500, "*WAAR", "3", "ZZI", " ", "=", " ", " ", "", "", "", 1009510, 1009620, "G", "",
         "NEN3399-Verplicht"},
        {1011570, "*WAAR", "2", "ZZI", "", "", "0", "100", "", "", "", 1011600, 1011600, "F",
         "Van het toestandsaspect BAK-Defectieve lining is de kwantificering 1 door '<VALUE>' niet "
         "correct ingevuld  !",
         "NEN3399-Informatief"},
        {1014020, "*WAAR", "9", "ZZK", "ZZL", "<>", "", "", "", "", "", 99999999, 99999999, "F",
         "Van het toestandsaspect BAO-Grond zichtbaar door defect is de klokwaarde door '<VALUE>' "
         "niet correct ingevuld  !",
         "NEN3399-Informatief"},
        {1014200, "*WAAR", "3", "ZZG", "", "=", "", "", "", "", "", 1014210, 1014300, "G", "",
         "NEN3399-Informatief"},
    };
    const colValidate t = FirstTwoParts();
    for (const RuleRow& e : expected) {
        SCOPED_TRACE(e.clNumber);
        const int64_t at = FindForward(t, 1, e.clNumber);
        ASSERT_NE(at, 0);
        const clValidate& r = t.Item(at);
        EXPECT_EQ(r.clRecordType, e.clRecordType);
        EXPECT_EQ(r.clCheckType, e.clCheckType);
        EXPECT_EQ(r.clField1, e.clField1);
        EXPECT_EQ(r.clField2, e.clField2);
        EXPECT_EQ(r.clOperator, e.clOperator);
        EXPECT_EQ(r.clCheck1, e.clCheck1);
        EXPECT_EQ(r.clCheck2, e.clCheck2);
        EXPECT_EQ(r.clFormat, e.clFormat);
        EXPECT_EQ(r.clTabel, e.clTabel);
        EXPECT_EQ(r.clField, e.clField);
        EXPECT_EQ(r.clGotoTrue, e.clGotoTrue);
        EXPECT_EQ(r.clGotoFalse, e.clGotoFalse);
        EXPECT_EQ(r.clErrorType, e.clErrorType);
        EXPECT_EQ(r.clMessage, e.clMessage);
        EXPECT_EQ(r.clBron, e.clBron);
    }
}

}  // namespace
}  // namespace zovjak
