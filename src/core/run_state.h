#pragma once
// The state of one check run that every LOG writer shares: the line being checked, the error
// counter and the open LOG. A test creates a fresh one; nothing here is global.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/log_file.h"

namespace zovjak {

struct RunState {
    int64_t gnRegelNr = 0;
    int64_t gnAantalFouten = 0;
    LogFile* giLogBestand = nullptr;
    std::string gcZovJakVersie = "?";
    std::string gcExtensie;
    std::string gcInspectieMethode;
    std::string gcZovJak1File;
    std::string gcProgrammaVersie = "Versie 2.7";
    // Calendar year of the run's clock: the upper bound of the year masks.
    int nHuidigJaar = 2026;

    // Writes one line that is not an error line.
    void Schrijf(std::string_view line) {
        if (giLogBestand != nullptr) giLogBestand->WriteLine(line);
    }
    // Writes one error line ("Kritieke fout" or "Fout") and counts it.
    void SchrijfFoutregel(std::string_view line) {
        ++gnAantalFouten;
        Schrijf(line);
    }
};

}  // namespace zovjak
