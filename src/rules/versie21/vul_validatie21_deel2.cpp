#include "rules/fill_procedures.h"
#include "rules/rule_row.h"

namespace zovjak {

// Rows not transcribed yet: adds nothing.
void VulValidatie21Deel2(colValidate&) {}

}  // namespace zovjak
