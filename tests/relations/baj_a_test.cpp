#include "relations/baj_a.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/program_state.h"
#include "relations/relation_test_support.h"

namespace zovjak {
namespace {

using testing_support::LogVanger;
using testing_support::MeldendScherm;

constexpr const char* kNietConform = "' niet conform de Bijlage B ingevuld !";
constexpr const char* kNietNumeriek = "' niet numeriek !";

std::string Regel(int64_t regel, const std::string& kwa1, const std::string& kwa2,
                  const char* slot) {
    return "Kritieke fout;ZOVJAK-Verplicht;" + std::to_string(regel) +
           ";Van een verplaatste verbinding, axiaal [BAJ A] is de kwantifiseringen '" + kwa1 +
           "' - '" + kwa2 + slot;
}

class BajATest : public ::testing::Test {
  protected:
    BajATest() : vanger_(s_) {
        VulBijlageB(s_);
        s_.view = &scherm_;
    }

    void Buis(const char* ref, const char* vorm, const char* breedte, const char* hoogte,
              const char* materiaal, const char* verbinding = "") {
        s_.relations.gcolRioolInfo.Add(clRioolInfo{.cStrengReferentie = ref,
                                                   .nAantalRioo = 1,
                                                   .cBuisVorm = vorm,
                                                   .cBuisHoogte = hoogte,
                                                   .cBuisBreedte = breedte,
                                                   .cBuisMateriaal = materiaal,
                                                   .cBuisVerbinding = verbinding});
    }

    void Baj(int64_t regel, const char* ref, const char* kwa1, const char* kwa2) {
        s_.relations.gcolBajInfo.Add(clBajInfo{.nRegelNr = regel,
                                               .cWaarReferentie = ref,
                                               .cKar1 = "A",
                                               .cKwa1 = kwa1,
                                               .cKwa2 = kwa2,
                                               .cBuisVorm = " ",
                                               .cBuisHoogte = "     ",
                                               .cBuisBreedte = "     ",
                                               .cBuisMateriaal = "     ",
                                               .cBuisVerbinding = "     "});
    }

    ProgramState s_;
    LogVanger vanger_;
    MeldendScherm scherm_;
};

// One pipe and one observation per case; the expected line, if any, is built from the case.
TEST_F(BajATest, ClassTestPerMaterialGroupAndSize) {
    struct Case {
        const char* vorm;
        const char* breedte;
        const char* hoogte;
        const char* materiaal;
        const char* kwa1;
        const char* kwa2;
        const char* slot;  // nullptr: no line
    } cases[] = {
        // Stone-like material, circular 300 (row 3, Ms 0 20 30 50 70).
        {"A", "300", "300", "AG", "20", "30", nullptr},
        {"A", "300", "300", "AG", "0", "20", nullptr},
        {"A", "300", "300", "AG", "70", "80", nullptr},
        {"A", "300", "300", "AG", "70", "70", kNietConform},
        {"A", "300", "300", "AG", "20", "50", kNietConform},
        {"A", "300", "300", "AG", "20.5", "30", nullptr},       // 20.5 rounds to 20
        {"A", "300", "300", "AG", "21.5", "30", kNietConform},  // 21.5 rounds to 22
        {"A", "300", "300", "", "20", "30", nullptr},           // empty material: stone-like
        // Plastic, circular 315 (row 4, Pvc 0 10 30 40 60) and 300 (row 3, Pvc all -1).
        {"A", "315", "315", "AX", "10", "30", nullptr},
        {"A", "300", "300", "AX", "10", "30", kNietConform},
        {"A", "300", "300", "AX", "-1", "-1", nullptr},
        // Egg-shaped 400 x 600 (row 18): no Ms classes.
        {"C", "400", "600", "AG", "0", "5", kNietConform},
        // Any other material takes the Vm columns (row 3, Vm 0 5 10 15 20).
        {"A", "300", "300", "ZZ", "5", "10", nullptr},
        {"A", "300", "300", "ZZ", "30", "50", kNietConform},  // conform in the Ms columns
        {"C", "400", "600", "ZZ", "10", "20", nullptr},
        // ... unless its profile is neither "A" nor "C": no test at all.
        {"B", "300", "300", "ZZ", "999", "999", nullptr},
        // Nearest height: 357.5 takes row 4 (Pvc 0 10 30 40 60), not row 5 (... 50 70).
        {"A", "357.5", "357.5", "AX", "40", "60", nullptr},
        {"A", "357.5", "357.5", "AX", "50", "70", kNietConform},
        // 307.5 takes row 4, not row 3 (Pvc all -1).
        {"A", "307.5", "307.5", "AX", "10", "30", nullptr},
        // Width 450, height 700, egg-shaped: nearest height 750 (row 19, Vm 0 5 10 20 30).
        {"C", "450", "700", "ZZ", "20", "30", nullptr},
        // An empty size takes the other's text: 400 x 400 (row 5, Ms ... 50 70).
        {"A", "400", "", "AG", "50", "70", nullptr},
        {"A", "", "400", "AG", "50", "70", nullptr},
        // A quantification beyond 32 bits, or a size no row is near, is not conform.
        {"A", "300", "300", "AG", "9999999999", "1", kNietConform},
        {"A", "300", "300", "AG", "70", "2147483647.5", kNietConform},
        {"A", "300", "300", "AG", "70", "2147483647", nullptr},
        {"A", "1E99", "1E99", "AG", "0", "20", kNietConform},
        // Numbers: quantification 2 not a number passes; quantification 1 not a number is
        // reported, whatever quantification 2 holds.
        {"A", "300", "300", "AG", "20", "", nullptr},
        {"A", "300", "300", "AG", "20", "x", nullptr},
        {"A", "300", "300", "AG", "", "20", kNietNumeriek},
        {"A", "300", "300", "AG", "1,5", "20", kNietNumeriek},
        {"A", "300", "300", "AG", "+-", "20", nullptr},  // a number by the test, worth 0
    };
    std::vector<std::string> verwacht;
    int64_t regel = 100;
    for (const Case& c : cases) {
        const std::string ref = "R" + std::to_string(regel);
        Buis(ref.c_str(), c.vorm, c.breedte, c.hoogte, c.materiaal);
        Baj(regel, ref.c_str(), c.kwa1, c.kwa2);
        if (c.slot != nullptr) verwacht.push_back(Regel(regel, c.kwa1, c.kwa2, c.slot));
        ++regel;
    }
    EXPECT_EQ(ControleBajA(s_), verwacht.empty());
    EXPECT_EQ(vanger_.Regels(), verwacht);
    EXPECT_EQ(s_.run.gnAantalFouten, static_cast<int64_t>(verwacht.size()));
}

TEST_F(BajATest, GroupBUsesMsColumnsWhateverTheJointType) {
    Buis("R1", "A", "300", "300", "AG", "A");
    Baj(5, "R1", "20", "30");  // Ms row 3: conform; Vm row 3 would not be
    EXPECT_TRUE(ControleBajA(s_));
    EXPECT_TRUE(vanger_.Regels().empty());
    EXPECT_EQ(scherm_.getoond, (std::vector<int64_t>{0, 0}));
    EXPECT_EQ(scherm_.hertekend, 2);
}

TEST_F(BajATest, MissingPipesFirstThenQuantifications) {
    Buis("R1", "A", "300", "300", "AG", "A");
    Baj(3, " R9 ", "x", "");
    Baj(4, "r1", "20", "30");  // letter case: no pipe; placeholders pass without a test
    Baj(5, " R1", "70", "70");
    EXPECT_FALSE(ControleBajA(s_));
    const std::string geenBuis = ", een BAJ A geconstateerd, die bij geen enkele *RIOO voorkomt !";
    EXPECT_EQ(vanger_.Regels(),
              (std::vector<std::string>{
                  "Kritieke fout;ZOVJAK-Verplicht;3;Er is bij een *WAAR, met strengreferentie R9" +
                      geenBuis,
                  "Kritieke fout;ZOVJAK-Verplicht;4;Er is bij een *WAAR, met strengreferentie r1" +
                      geenBuis,
                  Regel(3, "x", "", kNietNumeriek),
                  Regel(5, "70", "70", kNietConform),
              }));
    // The read-out after every record of both passes.
    EXPECT_EQ(scherm_.getoond, (std::vector<int64_t>{1, 2, 2, 3, 3, 4}));
    EXPECT_EQ(scherm_.hertekend, 6);

    // Pass 1 copied the pipe's data, or left the placeholders.
    const clBajInfo& zonder = s_.relations.gcolBajInfo.Item(2);
    EXPECT_EQ(zonder.cBuisVorm, " ");
    EXPECT_EQ(zonder.cBuisMateriaal, "     ");
    const clBajInfo& met = s_.relations.gcolBajInfo.Item(3);
    EXPECT_EQ(met.cBuisVorm, "A");
    EXPECT_EQ(met.cBuisHoogte, "300");
    EXPECT_EQ(met.cBuisMateriaal, "AG");
    EXPECT_EQ(met.cBuisVerbinding, "A");
}

}  // namespace
}  // namespace zovjak
