#include "engine/rule_walk.h"

#include <array>
#include <optional>

#include "core/program_state.h"
#include "core/text.h"
#include "engine/code_lists.h"
#include "engine/format_check.h"
#include "engine/related_check.h"
#include "engine/schrijf_fout.h"
#include "engine/value_checks.h"
#include "rules/rule_index.h"

namespace zovjak {

namespace {

// The check type as a number 1 to 10, or 0 for any other text (a blank or a leading zero
// included: the comparison is exact).
int CheckTypeNumber(std::string_view type) {
    if (type.size() == 1 && type[0] >= '1' && type[0] <= '9') return type[0] - '0';
    if (type == "10") return 10;
    return 0;
}

class RuleRunner {
  public:
    RuleRunner(ProgramState& s, WalkVersie versie, std::string_view recordType,
               std::string_view regel)
        : s_(s),
          r_(s.run),
          versie_(versie),
          recordType_(recordType),
          regel_(regel),
          velden_(s.layout.VeldenVan(recordType)) {}

    // Runs one rule: its outcome, or nothing when the rule was skipped (a field missing from
    // the layout, or a check type the engine does not know) and its gotos are not used.
    std::optional<bool> Run(const clValidate& rule) {
        const int type = CheckTypeNumber(rule.clCheckType);
        switch (type) {
            case 1:
            case 2:
            case 3:
            case 4:
            case 5:
            case 6: {
                std::string_view v = Trim(Veld(rule.clField1));
                if (v == kNotFound) {
                    VeldOnbekend(rule, rule.clField1, {});
                    return std::nullopt;
                }
                return RunOnValue(type, rule, v);
            }
            case 7:
            case 9: {
                std::string_view a = Veld(rule.clField1);
                std::string_view b = Veld(rule.clField2);
                if (a == kNotFound || b == kNotFound) {
                    VeldOnbekend(rule, rule.clField1, rule.clField2);
                    return std::nullopt;
                }
                if (type == 7) {
                    return Check7Bandbreedte(r_, a, b, rule.clCheck1, rule.clCheck2,
                                             rule.clErrorType, rule.clMessage, rule.clBron);
                }
                return Check9Klokwaarde(r_, a, b, rule.clOperator, rule.clErrorType, rule.clMessage,
                                        rule.clBron);
            }
            case 8: {
                std::string_view v = Trim(rule.clCheck1);
                if (v == kNotFound) {
                    VeldOnbekend(rule, rule.clField1, rule.clField2);
                    return std::nullopt;
                }
                return Check8InAlge(s_, v, rule.clOperator, rule.clErrorType, rule.clTabel,
                                    rule.clField, rule.clMessage, rule.clBron, regel_);
            }
            case 10: {
                static constexpr std::array<std::string_view, 4> kVelden = {"ZZI", "ZZJ", "ZZK",
                                                                            "ZZL"};
                std::array<std::string_view, 4> w;
                std::string_view eerste, laatste;
                for (size_t i = 0; i < kVelden.size(); ++i) {
                    w[i] = Veld(kVelden[i]);
                    if (w[i] == kNotFound) {
                        if (eerste.empty()) eerste = kVelden[i];
                        laatste = kVelden[i];
                    }
                }
                if (!eerste.empty()) {
                    // Named by the fixed fields that are missing: the first and the last.
                    VeldOnbekend(rule, eerste, laatste);
                    return std::nullopt;
                }
                return Check10NietGecodeerd(r_, w[0], w[1], w[2], w[3], rule.clErrorType,
                                            rule.clMessage, rule.clBron);
            }
            default:
                SchrijfProgrammaFout(r_,
                                     Concat("Er is een onbekend CONTROLETYPE '", rule.clCheckType));
                return std::nullopt;
        }
    }

    // The field of the line being walked, untrimmed, or kNotFound.
    std::string_view Veld(std::string_view id) const { return velden_.Get(regel_, id); }

  private:
    bool RunOnValue(int type, const clValidate& rule, std::string_view v) {
        switch (type) {
            case 1: {
                bool outcome = Check1Value(r_, v, rule.clOperator, rule.clCheck1, rule.clErrorType,
                                           rule.clMessage, rule.clBron);
                if (rule.clCheck1 == "Z" && v == "Z") {
                    outcome =
                        ControleOpmerkingenveld(s_, "1", recordType_, HoofdcodeOf(rule), regel_);
                }
                return outcome;
            }
            case 2:
                return Check2Range(r_, v, rule.clCheck1, rule.clCheck2, rule.clErrorType,
                                   rule.clMessage, rule.clBron);
            case 3:
                return Check3Null(r_, v, rule.clOperator, rule.clErrorType, rule.clMessage,
                                  rule.clBron);
            case 4:
                return Check4Format(r_, v, rule.clFormat, rule.clErrorType, rule.clMessage,
                                    rule.clBron);
            case 5: {
                if (v.empty()) v = " ";
                bool outcome = Check5CodeLijst(r_, v, rule.clField1, rule.clField2,
                                               rule.clErrorType, rule.clMessage, rule.clBron);
                if (v == "Z") {
                    std::string_view veld = rule.clField2.empty() ? rule.clField1 : rule.clField2;
                    outcome = ControleOpmerkingenveld(s_, "5", recordType_, veld, regel_);
                }
                return outcome;
            }
            default:
                return Check6Numeriek(r_, v, rule.clErrorType, rule.clMessage, rule.clBron);
        }
    }

    // The field the remarks must explain for a type "1" rule: the line's main code, or, on a
    // record type without one ("*PUT", "*RIOO"), the field the rule tested.
    std::string_view HoofdcodeOf(const clValidate& rule) const {
        std::string_view code = Trim(Veld("ZZF"));
        return code == kNotFound ? std::string_view(rule.clField1) : code;
    }

    // The program error of a rule whose field the layout of the record type lacks; one line
    // however many of its fields are missing.
    void VeldOnbekend(const clValidate& rule, std::string_view naam1,
                      std::optional<std::string_view> naam2) {
        std::string tekst = versie_ == WalkVersie::k21
                                ? Concat("Er is een onbekend veld [", rule.clCheckType, "-2.1] '")
                                : std::string("Er is een onbekend veld '");
        tekst += naam1;
        if (naam2) {
            tekst += "' of '";
            tekst += *naam2;
        }
        SchrijfProgrammaFout(r_, tekst);
    }

    ProgramState& s_;
    RunState& r_;
    WalkVersie versie_;
    std::string_view recordType_;
    std::string_view regel_;
    LayoutTable::RecordFields velden_;
};

}  // namespace

void WalkRuleTable(ProgramState& s, const colValidate& table, const RuleIndex& index,
                   WalkVersie versie, std::string_view vRecordType, std::string_view vRegel) {
    RuleRunner runner(s, versie, vRecordType, vRegel);
    // Every goto leads forward within its block, so each block is walked at most once and a
    // block walk that ends without a goto of 99999999 hands over to the next block of the
    // record type, as a scan of the whole table would.
    for (const RuleIndex::Block& block : index.Blocks(vRecordType)) {
        int64_t row = block.begin;
        while (row < block.end) {
            if (const RuleIndex::Keuze* keuze = index.KeuzeAt(row)) {
                // A run of choices on one field: its outcome at once, as the walk would reach it
                // rule by rule. A field the layout lacks is walked rule by rule (each rule
                // writes its program error).
                std::string_view v = Trim(runner.Veld(keuze->field));
                if (v != kNotFound) {
                    row = keuze->Kies(v);
                    if (row == RuleIndex::kEindeRegel) return;
                    if (row == RuleIndex::kEindeBlok) break;
                    continue;
                }
            }
            std::optional<bool> outcome = runner.Run(table.Item(row + 1));
            if (!outcome) {
                ++row;
                continue;
            }
            const RuleIndex::Gotos& next = index.Next(row);
            row = *outcome ? next.onTrue : next.onFalse;
            if (row == RuleIndex::kEindeRegel) return;
            if (row == RuleIndex::kEindeBlok) break;
        }
    }
}

void ControleValidatie21(ProgramState& s, std::string_view vRecordType, std::string_view vRegel) {
    WalkRuleTable(s, s.rules.gcolValidate21(), s.rules.index21(), WalkVersie::k21, vRecordType,
                  vRegel);
}

void ControleValidatie20(ProgramState& s, std::string_view vRecordType, std::string_view vRegel) {
    WalkRuleTable(s, s.rules.gcolValidate20(), s.rules.index20(), WalkVersie::k20, vRecordType,
                  vRegel);
}

}  // namespace zovjak
