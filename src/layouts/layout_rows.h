#pragma once
// The layout rows of both format versions, in table order: per record type first its
// separator rows in ascending position, then its data fields in ascending start position.
#include <cstddef>
#include <cstdint>

namespace zovjak {

struct LayoutRow {
    const char* clRecordType;
    const char* clField;
    int32_t clStartPos;
    int32_t clLength;
};

extern const LayoutRow kLayout20[];
extern const size_t kLayout20Count;
extern const LayoutRow kLayout21[];
extern const size_t kLayout21Count;

}  // namespace zovjak
