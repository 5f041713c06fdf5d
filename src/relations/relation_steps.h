#pragma once
// The steps of the end-of-run relation checks that live in their own files, and what they
// share: the error line and the error read-out.
#include <cstdint>
#include <string_view>

namespace zovjak {

struct ProgramState;

inline constexpr std::string_view kKritiekVerplicht = "Kritieke fout;ZOVJAK-Verplicht;";

// Shows the error count in the main window's read-out and repaints it.
void ToonAantalFouten(ProgramState& s);

// The three duplicate checks over the first nRiool pipe and nPut manhole records.
void ControleDubbeleReferenties(ProgramState& s, int64_t nRiool, int64_t nPut);

// Builds the continuous-defect spans from the first nWaar observations and checks them.
void ControleMeeLopen(ProgramState& s, int64_t nWaar, std::string_view decimalSeparator);

// The companion codes that must stand at the spot of eleven main codes.
void ControleRelatieCodes(ProgramState& s);

}  // namespace zovjak
