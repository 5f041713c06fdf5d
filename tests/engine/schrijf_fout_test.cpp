/*
 * Checks how SchrijfFout turns an error type, a value, a message and a source into one written
 * line, or none, and whether it counts that line in gnAantalFouten. Each case runs on a fresh
 * EngineState, so any line and any count seen come from that single call. Only the first <VALUE>
 * is replaced, and only in that exact case. "G" writes and counts nothing. Any type other than
 * exactly "F", "KF" or "G" becomes a critical line with source PROGRAMMA that quotes the type
 * untrimmed.
 */
#include "engine/schrijf_fout.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace zovjak {
namespace {

using testing::EngineState;

TEST(SchrijfFoutTest, WritesTheFindingByErrorType) {
    struct Case {
        const char* type;
        const char* value;
        const char* message;
        const char* bron;
        const char* line;  // nullptr: nothing written, nothing counted
    } cases[] = {
        {"F", "12", "Waarde <VALUE> te groot", "EN13508", "Fout;EN13508;7;Waarde 12 te groot"},
        {"KF", "x", "<VALUE>", "NEN3399", "Kritieke fout;NEN3399;7;x"},
        {"F", "A", "<VALUE> en <VALUE>", "B", "Fout;B;7;A en <VALUE>"},
        {"F", "A", "geen waarde", "B", "Fout;B;7;geen waarde"},
        {"F", "", "[<VALUE>]", "B", "Fout;B;7;[]"},
        {"F", "a;b", "<VALUE>", " ", "Fout; ;7;a;b"},
        {"F", "A", "<value>", "B", "Fout;B;7;<value>"},
        {"G", "A", "<VALUE>", "B", nullptr},
        {"kf", "A", "<VALUE>", "B",
         "Kritieke fout;PROGRAMMA;7;Er is een onbekend FOUTTYPE 'kf' geconstateerd, "
         "WAARSCHUW DE PROGRAMMABEHEERDER !"},
        {"KF ", "A", "<VALUE>", "B",
         "Kritieke fout;PROGRAMMA;7;Er is een onbekend FOUTTYPE 'KF ' geconstateerd, "
         "WAARSCHUW DE PROGRAMMABEHEERDER !"},
        {"", "A", "<VALUE>", "B",
         "Kritieke fout;PROGRAMMA;7;Er is een onbekend FOUTTYPE '' geconstateerd, "
         "WAARSCHUW DE PROGRAMMABEHEERDER !"},
    };
    for (const Case& c : cases) {
        EngineState e;
        // The call returns true for every row, including the silent "G" and the unknown types, so
        // only the written lines and the counter tell the outcomes apart.
        EXPECT_TRUE(SchrijfFout(e.s.run, c.type, c.value, c.message, c.bron));
        auto lines = e.Lines();
        if (c.line == nullptr) {
            EXPECT_TRUE(lines.empty()) << c.type;
            EXPECT_EQ(e.s.run.gnAantalFouten, 0) << c.type;
        } else {
            EXPECT_EQ(lines, std::vector<std::string>{c.line}) << c.type;
            EXPECT_EQ(e.s.run.gnAantalFouten, 1) << c.type;
        }
    }
}

}  // namespace
}  // namespace zovjak
