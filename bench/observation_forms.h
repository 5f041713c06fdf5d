#pragma once
// Value sets of observation lines that the rule table of a version accepts, per main code and
// per set of B-code blocks (method of inspection "B" or any other). The generator deals them
// out; each set was found by walking candidate lines through the rule table and is kept as
// data, so a change in the checker that rejects one shows up as a finding in a generated file.
#include <span>
#include <string_view>

namespace zovjak::bench {

struct ObservationForm {
    std::string_view code;  // ZZF, the main code
    std::string_view zzg;   // characterisation 1
    std::string_view zzh;   // characterisation 2
    std::string_view zzi;   // quantification 1
    std::string_view zzj;   // quantification 2
    std::string_view zzk;   // clock position from
    std::string_view zzl;   // clock position to
    std::string_view zzr;   // characterisation 3
};

// version "ZOVJAK2.0" or "ZOVJAK2.1"; methodB selects the blocks of method of inspection "B".
// Empty for any other version.
std::span<const ObservationForm> ObservationForms(std::string_view version, bool methodB);

}  // namespace zovjak::bench
