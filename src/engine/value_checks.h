#pragma once
// The value checks of check types "1", "2", "3", "6", "7", "9" and "10", and the decimal count
// that the format check shares. Each check returns true when the rule holds; when it does not,
// it hands the rule's finding to SchrijfFout exactly once and returns false.
#include <cstdint>
#include <string_view>

namespace zovjak {

struct RunState;

// Type "1": compares the value with the check value by the operator ("=", "<>", ">", "<"),
// as rounded whole numbers when both are numbers, otherwise as texts in character-code order.
bool Check1Value(RunState& r, std::string_view value, std::string_view op, std::string_view check,
                 std::string_view errorType, std::string_view message, std::string_view bron);

// Type "2": the value lies between the two bounds, both inclusive; numerically (the value
// unrounded, the bounds rounded) when the value is a number, otherwise in text order.
bool Check2Range(RunState& r, std::string_view value, std::string_view lower,
                 std::string_view upper, std::string_view errorType, std::string_view message,
                 std::string_view bron);

// Type "3": "=" holds for a blank value, "<>" for a filled one; the operator is not trimmed.
bool Check3Null(RunState& r, std::string_view value, std::string_view op,
                std::string_view errorType, std::string_view message, std::string_view bron);

// Type "6": the value is a number by IsGetal.
bool Check6Numeriek(RunState& r, std::string_view value, std::string_view errorType,
                    std::string_view message, std::string_view bron);

// Type "7": the pair of quantifications fits the band from lower to upper; an upper bound of
// 999999 is a band without an upper limit.
bool Check7Bandbreedte(RunState& r, std::string_view first, std::string_view second,
                       std::string_view lower, std::string_view upper, std::string_view errorType,
                       std::string_view message, std::string_view bron);

// Type "9": both positions are acceptable clock values (1 to 12) under the operator "=" (the
// first required) or "<>" (both optional); a second position without a first never is.
bool Check9Klokwaarde(RunState& r, std::string_view first, std::string_view second,
                      std::string_view op, std::string_view errorType, std::string_view message,
                      std::string_view bron);

// Type "10": the quantifications and clock positions ZZI, ZZJ, ZZK and ZZL are all blank.
bool Check10NietGecodeerd(RunState& r, std::string_view zzi, std::string_view zzj,
                          std::string_view zzk, std::string_view zzl, std::string_view errorType,
                          std::string_view message, std::string_view bron);

// At most one "." and at most maxDecimalen digits after it. Counted from the right: any
// character other than a digit right of the point counts as 999999 decimals.
bool ControleDecimalen(std::string_view waarde, int64_t maxDecimalen);

}  // namespace zovjak
