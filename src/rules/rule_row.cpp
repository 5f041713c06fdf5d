/*
 * Copies rule rows, column by column in clValidate's order, onto the end of a colValidate table.
 */
#include "rules/rule_row.h"

namespace zovjak {

void AddRows(colValidate& table, const RuleRow* rows, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const RuleRow& r = rows[i];
        // Each clValidate is built from the row's sixteen columns in declaration order, so both
        // structs must keep the same column order.
        table.Add(clValidate{r.clNumber, r.clRecordType, r.clCheckType, r.clField1, r.clField2,
                             r.clOperator, r.clCheck1, r.clCheck2, r.clFormat, r.clTabel,
                             r.clField, r.clGotoTrue, r.clGotoFalse, r.clErrorType, r.clMessage,
                             r.clBron});
    }
}

}  // namespace zovjak
