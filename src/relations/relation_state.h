#pragma once
// The seven relation collections of a check run, emptied at the start of every run, with the
// indexes that find a record by its trimmed reference (or a span by its span key) exactly as a
// walk from position 1 would find the first match.
#include <optional>
#include <string>
#include <string_view>

#include "model/relation_records.h"
#include "relations/first_match_index.h"

namespace zovjak {

struct RelationState {
    colPutInfo gcolPutInfo;
    colRioolInfo gcolRioolInfo;
    colWaarInfo gcolWaarInfo;
    colMeetInfo gcolMeetInfoPut;
    colMeetInfo gcolMeetInfoRiool;
    colMeeLopen gcolMeeLopen;
    colBajInfo gcolBajInfo;

    // The decimal separator of distances in the LOG. Unset: the user's locale, read once at
    // the start of each inspection-file relation check. Tests set it. Clear() leaves it.
    std::optional<std::string> decimalSeparator;

    // Empties all seven, in the order a run does, and their indexes.
    void Clear();

    // The first manhole record, in insertion order, whose trimmed reference equals the
    // trimmed ref; nullptr when there is none.
    const clPutInfo* FindPut(std::string_view ref) const;
    clPutInfo* FindPut(std::string_view ref);
    // The same for pipe records.
    clRioolInfo* FindRiool(std::string_view ref);
    // The first span whose trimmed reference equals the trimmed ref and whose ID and main code
    // equal the given ones exactly.
    clMeeLopen* FindMeeLopen(std::string_view ref, std::string_view id, std::string_view code);

  private:
    static void PutKey(const clPutInfo& put, std::string& key);
    static void RioolKey(const clRioolInfo& riool, std::string& key);
    static void MeeLopenKey(const clMeeLopen& span, std::string& key);
    static void SpanKey(std::string_view ref, std::string_view id, std::string_view code,
                        std::string& key);

    FirstMatchIndex<clPutInfo> putIndex_{&PutKey};
    FirstMatchIndex<clRioolInfo> rioolIndex_{&RioolKey};
    FirstMatchIndex<clMeeLopen> meeLopenIndex_{&MeeLopenKey};
    std::string spanKey_;
};

}  // namespace zovjak
