#pragma once
// The seven relation collections of a check run, emptied at the start of every run.
#include <string_view>

#include "model/relation_records.h"

namespace zovjak {

struct RelationState {
    colPutInfo gcolPutInfo;
    colRioolInfo gcolRioolInfo;
    colWaarInfo gcolWaarInfo;
    colMeetInfo gcolMeetInfoPut;
    colMeetInfo gcolMeetInfoRiool;
    colMeeLopen gcolMeeLopen;
    colBajInfo gcolBajInfo;

    // Empties all seven, in the order a run does.
    void Clear();

    // The first manhole record, in insertion order, whose reference equals the trimmed ref.
    const clPutInfo* FindPut(std::string_view ref) const;
};

}  // namespace zovjak
