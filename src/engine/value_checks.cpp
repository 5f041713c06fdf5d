/*
 * The rule checks. Each reads its texts with IsGetal, Val and RoundHalfEven, or compares them as
 * text, to decide whether the rule holds. On failure it passes the value as it stood in the line,
 * or a joined pair, to SchrijfFout, which writes to the shared RunState. ControleDecimalen needs
 * no RunState and only counts characters.
 */
#include "engine/value_checks.h"

#include "core/numbers.h"
#include "core/run_state.h"
#include "core/text.h"
#include "engine/compare.h"
#include "engine/schrijf_fout.h"

namespace zovjak {

namespace {

// A clock position: a number from 1 to 12, fractions allowed.
bool IsKlokwaarde(std::string_view position) {
    // IsGetal guards Val, so text never reads as 0. For example "12" holds, while "0.5" and "13"
    // fail.
    if (!IsGetal(position)) return false;
    double n = Val(Trim(position));
    return n >= 1 && n <= 12;
}

}  // namespace

bool Check1Value(RunState& r, std::string_view value, std::string_view op, std::string_view check,
                 std::string_view errorType, std::string_view message, std::string_view bron) {
    op = Trim(op);
    check = Trim(check);
    std::string_view v = Trim(value);
    bool holds;
    // Both sides must be numbers for the numeric path; if only one is, the trimmed texts are
    // compared.
    if (IsGetal(v) && IsGetal(check)) {
        // Rounded numbers stay doubles, so a huge quantification compares without overflow.
        holds = VergelijkMet(op, RoundHalfEven(Val(v)), RoundHalfEven(Val(check)));
    } else {
        holds = VergelijkMet(op, v, check);
    }
    // The untrimmed value is reported, so the message shows it exactly as it stood in the line.
    if (!holds) SchrijfFout(r, errorType, value, message, bron);
    return holds;
}

bool Check2Range(RunState& r, std::string_view value, std::string_view lower,
                 std::string_view upper, std::string_view errorType, std::string_view message,
                 std::string_view bron) {
    std::string_view v = Trim(value);
    lower = Trim(lower);
    upper = Trim(upper);
    bool holds;
    if (IsGetal(v)) {
        double n = Val(v);
        // Only the bounds are rounded. For example, with bounds "2.5" to "10", the lower bound
        // rounds half-even to 2, so 2.2 holds and 10.4 fails.
        holds = n >= RoundHalfEven(Val(lower)) && n <= RoundHalfEven(Val(upper));
    } else {
        holds = !(v < lower) && !(v > upper);
    }
    if (!holds) SchrijfFout(r, errorType, value, message, bron);
    return holds;
}

bool Check3Null(RunState& r, std::string_view value, std::string_view op,
                std::string_view errorType, std::string_view message, std::string_view bron) {
    // Any operator other than "=" or "<>" leaves holds false, so the rule always fails and writes
    // its finding.
    bool holds = false;
    if (op == "=") {
        holds = IsBlank(value);
    } else if (op == "<>") {
        holds = !IsBlank(value);
    }
    if (!holds) SchrijfFout(r, errorType, value, message, bron);
    return holds;
}

bool Check6Numeriek(RunState& r, std::string_view value, std::string_view errorType,
                    std::string_view message, std::string_view bron) {
    bool holds = IsGetal(value);
    if (!holds) SchrijfFout(r, errorType, value, message, bron);
    return holds;
}

bool Check7Bandbreedte(RunState& r, std::string_view first, std::string_view second,
                       std::string_view lower, std::string_view upper, std::string_view errorType,
                       std::string_view message, std::string_view bron) {
    bool holds = false;
    const bool bothBlank = IsBlank(first) && IsBlank(second);
    // Two blank quantifications always fail, reported with an empty value.
    if (!bothBlank) {
        double low = Val(lower);
        double high = Val(upper);
        double a = Val(Trim(first));
        double b = Val(Trim(second));
        bool aNumber = IsGetal(first);
        bool bNumber = IsGetal(second);
        if (aNumber && bNumber) {
            // When both are numbers, take low 5. With an upper bound of 999999, a=5 and b=8 hold.
            // With an upper bound of 10, only a=5 and b=10 hold.
            holds = high == 999999 ? (a == low && b >= a) : (a == low && b == high);
        } else if (aNumber) {
            // With one number only, the band excludes its lower bound. With low 5 and high 10, a=5
            // fails and a=7 holds.
            holds = low < a && a <= high;
        } else if (bNumber) {
            holds = low < b && b <= high;
        }
    }
    if (!holds) {
        std::string waarde = bothBlank ? std::string() : Concat(Trim(first), "-", Trim(second));
        SchrijfFout(r, errorType, waarde, message, bron);
    }
    return holds;
}

bool Check9Klokwaarde(RunState& r, std::string_view first, std::string_view second,
                      std::string_view op, std::string_view errorType, std::string_view message,
                      std::string_view bron) {
    const bool firstBlank = IsBlank(first);
    const bool secondBlank = IsBlank(second);
    bool holds = false;
    if (op == "=") {
        holds = IsKlokwaarde(first) && (secondBlank || IsKlokwaarde(second));
    } else if (op == "<>") {
        holds = (firstBlank || IsKlokwaarde(first)) && (secondBlank || IsKlokwaarde(second));
    }
    // This override applies after either operator. It only changes the outcome under "<>", since
    // under "=" a blank first position already fails.
    if (firstBlank && !secondBlank) holds = false;
    if (!holds) SchrijfFout(r, errorType, Concat(first, "-", second), message, bron);
    return holds;
}

bool Check10NietGecodeerd(RunState& r, std::string_view zzi, std::string_view zzj,
                          std::string_view zzk, std::string_view zzl, std::string_view errorType,
                          std::string_view message, std::string_view bron) {
    bool holds = IsBlank(zzi) && IsBlank(zzj) && IsBlank(zzk) && IsBlank(zzl);
    // An empty value is passed, so a "<VALUE>" in the message becomes empty.
    if (!holds) SchrijfFout(r, errorType, "", message, bron);
    return holds;
}

bool ControleDecimalen(std::string_view waarde, int64_t maxDecimalen) {
    int64_t points = 0, digits = 0, decimals = 0;
    // The scan runs right to left, and at a point decimals takes the digits counted so far. For
    // example, "12.345" with a maximum of 2 gives 3 decimals and fails, and "1.2.3" fails on two
    // points.
    for (size_t i = waarde.size(); i-- > 0;) {
        char c = waarde[i];
        if (c == '.') {
            ++points;
            decimals = digits;
        } else if (c >= '0' && c <= '9') {
            ++digits;
        } else {
            // A non-digit right of the point pushes the count past any maximum. Further digits
            // only add to it, so "1.5a" fails.
            digits = 999999;
        }
    }
    return points <= 1 && decimals <= maxDecimalen;
}

}  // namespace zovjak
