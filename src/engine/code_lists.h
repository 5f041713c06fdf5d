#pragma once
// Fixed code sets: the code lists of check type "5", the remarks check that a new code ("Z")
// is explained, and the known main codes of observations.
#include <string>
#include <string_view>

namespace zovjak {

struct ProgramState;
struct RunState;

// Type "5": the value occurs in the code list of the key (field2 when it is not "", else
// field1). A key without a list writes a counted program error and fails.
bool Check5CodeLijst(RunState& r, std::string_view value, std::string_view field1,
                     std::string_view field2, std::string_view errorType, std::string_view message,
                     std::string_view bron);

// Whether the remarks field of the line explains the new code that a rule of check type
// cType ("1" or "5") met in field or code cVeld; otherwise writes its own counted line.
bool ControleOpmerkingenveld(ProgramState& s, std::string_view cType, std::string_view cRecordType,
                             std::string_view cVeld, std::string_view cRegel);

// Wraps the main code in colons (the caller sees ":code:" afterwards) and tells whether it is
// a known main code; the empty code is known.
bool ControleHoofdcode(std::string& code);

}  // namespace zovjak
