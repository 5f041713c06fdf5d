/*
 * Fills each version's rule table once, on demand, from its six fill procedures, and builds the
 * index beside it.
 */
#include "rules/rule_tables.h"

#include <utility>

#include "rules/fill_procedures.h"

namespace zovjak {

void FillTable(colValidate& table, RuleIndex& index, bool& filled,
               std::initializer_list<FillProcedure> parts) {
    colValidate rows;
    // Parts run in list order, so Deel1's rows come first and Deel6's closing row ends the table.
    for (FillProcedure part : parts) part(rows);
    // The index is built while rows still holds the table; after the move below, rows may be
    // empty.
    RuleIndex built(rows);
    table = std::move(rows);
    index = std::move(built);
    filled = true;
}

bool RuleTables::VulValidatieTabel(std::string_view vVersie) {
    if (vVersie == "ZOVJAK2.0") {
        // A later call finds the flag set and keeps the existing table.
        if (!filled20_) {
            FillTable(table20_, index20_, filled20_,
                      {VulValidatie20Deel1, VulValidatie20Deel2, VulValidatie20Deel3,
                       VulValidatie20Deel4, VulValidatie20Deel5, VulValidatie20Deel6});
        }
        return true;
    }
    if (vVersie == "ZOVJAK2.1") {
        if (!filled21_) {
            FillTable(table21_, index21_, filled21_,
                      {VulValidatie21Deel1, VulValidatie21Deel2, VulValidatie21Deel3,
                       VulValidatie21Deel4, VulValidatie21Deel5, VulValidatie21Deel6});
        }
        return true;
    }
    return false;
}

}  // namespace zovjak
