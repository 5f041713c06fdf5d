#pragma once
// A rule as written in the table sources: sixteen literal columns in the order of clValidate.
#include <cstddef>
#include <cstdint>

#include "model/cl_validate.h"

namespace zovjak {

struct RuleRow {
    int32_t clNumber;
    const char* clRecordType;
    const char* clCheckType;
    const char* clField1;
    const char* clField2;
    const char* clOperator;
    const char* clCheck1;
    const char* clCheck2;
    const char* clFormat;
    const char* clTabel;
    const char* clField;
    int32_t clGotoTrue;
    int32_t clGotoFalse;
    const char* clErrorType;
    const char* clMessage;
    const char* clBron;
};

// Appends the rows, in order, to the table.
void AddRows(colValidate& table, const RuleRow* rows, size_t count);

template <size_t N>
void AddRows(colValidate& table, const RuleRow (&rows)[N]) {
    AddRows(table, rows, N);
}

}  // namespace zovjak
