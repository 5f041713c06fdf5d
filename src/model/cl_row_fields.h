#pragma once
// One row of the field-layout table.
#include <cstdint>
#include <string>

#include "model/collection.h"

namespace zovjak {

struct clRowFields {
    std::string clRecordType;
    std::string clField;
    int32_t clStartPos = 0;
    int32_t clLength = 0;
};

using colRowFields = Collection<clRowFields>;

}  // namespace zovjak
