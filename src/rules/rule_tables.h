#pragma once
// The two rule tables. Each is filled the first time a file of its version is checked and then
// kept, unchanged, for every later run of the program, together with the index the rule walk
// reads it by.
#include <initializer_list>
#include <string_view>

#include "model/cl_validate.h"
#include "rules/rule_index.h"

namespace zovjak {

using FillProcedure = void (*)(colValidate&);

// Runs the fill procedures on a table and its index aside and publishes both, with the flag,
// only once all of them have run: a fill that fails half-way (memory exhausted) leaves the
// table as it was and the flag off, so a partial table is never taken for a complete one.
void FillTable(colValidate& table, RuleIndex& index, bool& filled,
               std::initializer_list<FillProcedure> parts);

class RuleTables {
  public:
    // True for "ZOVJAK2.0" and "ZOVJAK2.1" (exact text), after making sure that version's
    // table is complete; False for any other text, changing nothing.
    bool VulValidatieTabel(std::string_view vVersie);

    const colValidate& gcolValidate20() const { return table20_; }
    const colValidate& gcolValidate21() const { return table21_; }
    const RuleIndex& index20() const { return index20_; }
    const RuleIndex& index21() const { return index21_; }
    bool bValidatie20() const { return filled20_; }
    bool bValidatie21() const { return filled21_; }

  private:
    colValidate table20_;
    colValidate table21_;
    RuleIndex index20_;
    RuleIndex index21_;
    bool filled20_ = false;
    bool filled21_ = false;
};

}  // namespace zovjak
