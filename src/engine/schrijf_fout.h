#pragma once
// The one way a rule's finding reaches the LOG, and the program-error line that every part of
// the engine writes when a rule names something the engine does not know.
#include <string_view>

namespace zovjak {

struct RunState;

// Writes the finding of a failed rule by its error type: "KF" a counted "Kritieke fout" line,
// "F" a counted "Fout" line, "G" nothing; any other type a counted program error quoting it.
// The first "<VALUE>" of the message is replaced by the tested value. Always returns true.
bool SchrijfFout(RunState& r, std::string_view cFoutType, std::string_view waarde,
                 std::string_view cMelding, std::string_view cBron);

// Writes the counted line "Kritieke fout;PROGRAMMA;<line>;" + omschrijving +
// "' geconstateerd, WAARSCHUW DE PROGRAMMABEHEERDER !". The description ends with the opening
// quote of the unknown value and the value itself.
void SchrijfProgrammaFout(RunState& r, std::string_view omschrijving);

}  // namespace zovjak
