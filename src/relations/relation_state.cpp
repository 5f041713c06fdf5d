/*
 * Owns the lookups over the relation collections. The static key functions give the text each
 * index files a record under, and each Find trims the reference it is asked about, asks the index
 * for a 1-based position and turns it into a pointer, with 0 meaning nullptr. Clear empties
 * collections and indexes together, so no index keeps positions from an emptied run.
 */
#include "relations/relation_state.h"

#include "core/text.h"

namespace zovjak {

void RelationState::Clear() {
    gcolBajInfo.Clear();
    gcolMeeLopen.Clear();
    gcolMeetInfoPut.Clear();
    gcolMeetInfoRiool.Clear();
    gcolPutInfo.Clear();
    gcolRioolInfo.Clear();
    gcolWaarInfo.Clear();
    putIndex_.Clear();
    rioolIndex_.Clear();
    meeLopenIndex_.Clear();
}

// Trimming here and in FindPut means that padded references in the record and in the query both
// match.
void RelationState::PutKey(const clPutInfo& put, std::string& key) {
    key.assign(Trim(put.cPutReferentie));
}

void RelationState::RioolKey(const clRioolInfo& riool, std::string& key) {
    key.assign(Trim(riool.cStrengReferentie));
}

// Each field is length-prefixed so that different field lists never collide. Reference " R1 ", ID
// "A" and code "BAB" give "2:R11:A3:BAB". Only the reference is trimmed, while ID and code must
// match exactly.
void RelationState::SpanKey(std::string_view ref, std::string_view id, std::string_view code,
                            std::string& key) {
    key.clear();
    AppendKeyField(key, Trim(ref));
    AppendKeyField(key, id);
    AppendKeyField(key, code);
}

void RelationState::MeeLopenKey(const clMeeLopen& span, std::string& key) {
    // The record side builds its key with the same SpanKey as the lookup side, so both keys are
    // formed alike.
    SpanKey(span.cStrengReferentie, span.cCodeMeelopen, span.cWaarToestAspect, key);
}

const clPutInfo* RelationState::FindPut(std::string_view ref) const {
    int64_t position = putIndex_.Find(gcolPutInfo, Trim(ref));
    return position == 0 ? nullptr : &gcolPutInfo.Item(position);
}

clPutInfo* RelationState::FindPut(std::string_view ref) {
    int64_t position = putIndex_.Find(gcolPutInfo, Trim(ref));
    return position == 0 ? nullptr : &gcolPutInfo.Item(position);
}

clRioolInfo* RelationState::FindRiool(std::string_view ref) {
    int64_t position = rioolIndex_.Find(gcolRioolInfo, Trim(ref));
    return position == 0 ? nullptr : &gcolRioolInfo.Item(position);
}

clMeeLopen* RelationState::FindMeeLopen(std::string_view ref, std::string_view id,
                                        std::string_view code) {
    // The key is built in the member buffer spanKey_ and reused on each call, which is why this
    // lookup is not const.
    SpanKey(ref, id, code, spanKey_);
    int64_t position = meeLopenIndex_.Find(gcolMeeLopen, spanKey_);
    return position == 0 ? nullptr : &gcolMeeLopen.Item(position);
}

}  // namespace zovjak
