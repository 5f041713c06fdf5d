#pragma once
// One rule of a rule table, fields in their declaration order.
#include <cstdint>
#include <string>

#include "model/collection.h"

namespace zovjak {

struct clValidate {
    int32_t clNumber = 0;
    std::string clRecordType;
    std::string clCheckType;
    std::string clField1;
    std::string clField2;
    std::string clOperator;
    std::string clCheck1;
    std::string clCheck2;
    std::string clFormat;
    std::string clTabel;
    std::string clField;
    int32_t clGotoTrue = 0;
    int32_t clGotoFalse = 0;
    std::string clErrorType;
    std::string clMessage;
    std::string clBron;
};

using colValidate = Collection<clValidate>;

}  // namespace zovjak
