#include "relations/relation_state.h"

namespace zovjak {

void RelationState::Clear() {
    gcolBajInfo.Clear();
    gcolMeeLopen.Clear();
    gcolMeetInfoPut.Clear();
    gcolMeetInfoRiool.Clear();
    gcolPutInfo.Clear();
    gcolRioolInfo.Clear();
    gcolWaarInfo.Clear();
}

const clPutInfo* RelationState::FindPut(std::string_view ref) const {
    for (const clPutInfo& put : gcolPutInfo) {
        if (put.cPutReferentie == ref) return &put;
    }
    return nullptr;
}

}  // namespace zovjak
