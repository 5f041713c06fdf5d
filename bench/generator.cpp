/*
 * Writes a synthetic pipe network file: one *ALGE header line, then units of one pipe each, with
 * its new manholes and either observation lines (inspection kinds) or measurement lines
 * (measurement kind), until the file holds exactly the requested number of lines. Two seeded
 * streams drive it: one builds the network, the other decides and shapes faults, so changing the
 * fault share leaves the network alone. Each line is built through RecordLines, passed through
 * Emit, which may spoil it with one fault and counts it, then buffered and written in blocks of
 * about 1 MiB. Main codes are dealt from decks so every code turns up each round, with companion
 * codes placed at the same spot.
 */
#include "generator.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "observation_forms.h"
#include "record_lines.h"

namespace zovjak::bench {

namespace {

// SplitMix64: the same numbers on every platform, unlike the distributions of <random>.
class Random {
  public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        // Each call advances the state by a fixed step and scrambles the result, so a seed fixes
        // the whole sequence.
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // 0 to n - 1; 0 when n is not positive.
    int64_t Below(int64_t n) {
        // The remainder of a 64-bit draw; for example Below(5) yields 0 to 4.
        return n <= 0 ? 0 : static_cast<int64_t>(Next() % static_cast<uint64_t>(n));
    }
    // Both ends are included: Between(2, 5) is 2 + Below(4), so 2 to 5.
    int64_t Between(int64_t low, int64_t high) { return low + Below(high - low + 1); }
    // The top 53 bits scaled by 2^-53 give a double in [0, 1); Chance(0) is never true and
    // Chance(1) always.
    bool Chance(double p) { return static_cast<double>(Next() >> 11) * 0x1.0p-53 < p; }
    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        // The items must not be empty; each index is equally likely up to the remainder of Below.
        return items[static_cast<size_t>(Below(static_cast<int64_t>(items.size())))];
    }

  private:
    uint64_t state_;
};

std::string Number(int64_t n) { return std::to_string(n); }

// A distance in centimetres as metres with two decimals: 1234 gives "12.34".
std::string Metres(int64_t cm) {
    std::string whole = std::to_string(cm / 100);
    int64_t rest = cm % 100;
    // A rest below 10 gets a leading zero: 1205 gives "12" + ".0" + "5" = "12.05".
    return whole + (rest < 10 ? ".0" : ".") + std::to_string(rest);
}

std::string Padded(int64_t n, int width) {
    std::string digits = std::to_string(n);
    // Pads with zeros on the left but never cuts: Padded(42, 7) is "0000042", Padded(12345678, 7)
    // stays "12345678".
    return std::string(digits.size() < static_cast<size_t>(width) ? width - digits.size() : 0,
                       '0') +
           digits;
}

// Manhole and pipe references fit the narrowest reference fields of both versions (ten
// characters in version 2.0).
std::string ManholeRef(int64_t n) { return "K" + Padded(n, 7); }
std::string PipeRef(int64_t n) { return "S" + Padded(n, 7); }

// The pipe sizes and materials of the network. The first ones have an exact row in the
// appendix-B class table and a material whose class columns are settled (stone-like materials
// AG to AK take the Ms columns, AX the Pvc columns), so axial displaced joints are put on them
// only; the others (egg-shaped, other materials) carry no axial displaced joint.
struct PipeKind {
    std::string_view profile;   // ACA
    std::string_view width;     // ACB
    std::string_view height;    // ACC
    std::string_view material;  // ACD
    // Whether axial displaced joints with quantifications are put on pipes of this kind; classes
    // is read only when it is true.
    bool bajA;
    std::array<int, 5> classes;  // lower bounds of classes 1 to 5
};

// NewPipe picks each kind with equal chance.
constexpr PipeKind kPipeKinds[] = {
    {"A", "300", "", "AG", true, {0, 20, 30, 50, 70}},
    {"A", "400", "400", "AH", true, {0, 20, 30, 50, 70}},
    {"A", "500", "", "AJ", true, {0, 20, 40, 60, 80}},
    {"A", "800", "800", "AK", true, {0, 20, 40, 60, 80}},
    {"A", "250", "", "AX", true, {0, 10, 20, 30, 50}},
    {"A", "315", "", "AX", true, {0, 10, 30, 40, 60}},
    {"A", "400", "", "AX", true, {0, 10, 30, 50, 70}},
    {"B", "400", "600", "AG", false, {}},
    {"B", "600", "900", "AI", false, {}},
    {"A", "1000", "", "AB", false, {}},
    {"C", "500", "750", "AC", false, {}},
};

// What a line stands for, which decides the faults that can be put into it.
enum class Role { kPlain, kSpanStart, kSpanMid, kSpanEnd, kBajA, kPartner };

// One *WAAR line to be written; zzi and zzj replace the form's own values only when role is
// Role::kBajA.
struct Observation {
    const ObservationForm* form = nullptr;
    Role role = Role::kPlain;
    std::string flag;  // ZZC
    std::string id;    // ZZD
    std::string zzi;   // quantifications of an axial displaced joint, over the form's
    std::string zzj;
};

// Observations at one distance: a single one, or a main code with its companion codes.
struct Spot {
    int64_t cm = 0;
    std::vector<Observation> observations;
};

// Deals main codes in shuffled rounds, each with one of its forms, so every code of the deck
// comes out once per round and a file of a few thousand lines holds every code of its set.
class Deck {
  public:
    // Forms of one code share an entry, found by a linear search, so a code with several forms is
    // still dealt once per round.
    void Add(const ObservationForm* form) {
        auto it = std::find_if(codes_.begin(), codes_.end(), [&](const auto& forms) {
            return forms.front()->code == form->code;
        });
        if (it == codes_.end()) {
            codes_.push_back({form});
        } else {
            it->push_back(form);
        }
    }
    bool empty() const { return codes_.empty(); }
    const ObservationForm* Deal(Random& random) {
        // A round ends when every code has been dealt; the first round keeps the order of adding,
        // later rounds are reshuffled by swapping each place with a random earlier or equal one.
        if (next_ == codes_.size()) {
            for (size_t i = codes_.size(); i > 1; --i) {
                std::swap(codes_[i - 1],
                          codes_[static_cast<size_t>(random.Below(static_cast<int64_t>(i)))]);
            }
            next_ = 0;
        }
        return random.Pick(codes_[next_++]);
    }
    // Puts the code last dealt back on top, to be dealt again next time.
    void Undo() { --next_; }

  private:
    std::vector<std::vector<const ObservationForm*>> codes_;
    size_t next_ = 0;
};

// The names are the keys of the fault counts in the stats; Spoil compares them by content.
struct FaultNames {
    static constexpr const char* kLength = "wrong length";
    static constexpr const char* kSeparator = "separator out of place";
    static constexpr const char* kUnknownCode = "unknown main code";
    static constexpr const char* kCodeList = "value outside code list";
    static constexpr const char* kFormat = "value in wrong format";
    static constexpr const char* kRelated = "node coordinates on pipe";
    static constexpr const char* kNoPartner = "reference without partner";
    static constexpr const char* kSpan = "broken continuous defect";
    static constexpr const char* kCompanion = "missing companion code";
    static constexpr const char* kBajA = "axial displacement outside class";
};

class FileGenerator {
  public:
    // Version 2.0 for the ZOV kind, 2.1 for the others; lines_ is built from version_, which is
    // declared and so initialised before it.
    FileGenerator(const GeneratorOptions& options, std::ostream& out)
        : options_(options),
          version_(options.kind == FileKind::kZov ? "ZOVJAK2.0" : "ZOVJAK2.1"),
          lines_(version_),
          random_(options.seed),
          faults_(options.seed ^ 0x5bd1e9955bd1e995ULL),
          out_(out) {
        const bool methodB = options.method == 'B';
        for (const ObservationForm& form : ObservationForms(version_, methodB)) {
            // Forms are grouped by their code, for FormOf and for the companion checks.
            formsByCode_[std::string(form.code)].push_back(&form);
        }
        for (const auto& [code, forms] : formsByCode_) {
            for (const ObservationForm* form : forms) {
                // Pipe start and end codes are not dealt; PipeObservations puts them at 0 and at
                // the pipe's length.
                if (code == "BCD" || code == "BCE") continue;  // start and end of a pipe
                if (methodB && code == "BAJ" && form->zzg == "A") {
                    // Checked against the appendix-B classes of the pipe: dealt on their own,
                    // with quantifications that fit the pipe.
                    bajA_.push_back(form);
                    continue;
                }
                // A form whose companion codes have no forms in this version and method is left
                // out entirely, since its group could not be written.
                if (!PartnersKnown(*form)) continue;
                // Codes starting with A or B are pipe codes; all others go to the manhole deck.
                bool pipeCode = code[0] == 'A' || code[0] == 'B';
                (pipeCode ? pipeDeck_ : manholeDeck_).Add(form);
                // Forms without companions serve as the fallback when a group does not fit and as
                // the codes of continuous defects.
                if (Companions(*form).empty()) {
                    (pipeCode ? pipeSimple_ : manholeSimple_).push_back(form);
                    simpleByCode_[code].push_back(form);
                }
            }
        }
    }

    GeneratorStats Run() {
        EmitAlge();
        // The header is the first line; each unit returns the lines it wrote, never more than
        // remaining, so the loop stops at exactly options.lines.
        int64_t remaining = options_.lines - 1;
        if (options_.kind == FileKind::kJkw) {
            while (remaining > 0) remaining -= MeasurementUnit(remaining);
        } else {
            while (remaining > 0) remaining -= InspectionUnit(remaining);
        }
        // Writes the last block, which stayed below the 1 MiB flush threshold.
        Flush();
        return stats_;
    }

  private:
    // --- network ---------------------------------------------------------------------------

    struct Pipe {
        int64_t number = 0;
        int64_t from = 0;
        int64_t to = 0;
        int64_t lengthCm = 0;
        const PipeKind* kind = nullptr;
        // Gives the observations a ZZB of "2" instead of "1".
        bool reverse = false;  // inspected from node 2
    };

    // The start node of the next pipe: the end of the last pipe mostly, now and then an
    // earlier manhole, where a branch begins.
    int64_t NextStart() {
        // The first unit has no earlier end and starts from a new manhole.
        if (lastEnd_ == 0) return NewManhole();
        // With 20% chance (from the second manhole on) any manhole numbered 1 to manholes_ becomes
        // the start, making a branch.
        if (manholes_ > 1 && random_.Chance(0.2)) return random_.Between(1, manholes_);
        return lastEnd_;
    }
    int64_t NewManhole() {
        // Manhole numbers start at 1; emitted_ keeps the written state of manhole n at index n -
        // 1.
        emitted_.push_back(false);
        return ++manholes_;
    }
    bool Emitted(int64_t manhole) const { return emitted_[static_cast<size_t>(manhole - 1)]; }

    Pipe NewPipe(int64_t from, int64_t to) {
        Pipe pipe;
        pipe.number = ++pipes_;
        pipe.from = from;
        pipe.to = to;
        // Between 15.00 and 90.00 metres.
        pipe.lengthCm = random_.Between(1500, 9000);
        pipe.kind = &kPipeKinds[random_.Below(std::size(kPipeKinds))];
        pipe.reverse = random_.Chance(0.15);
        return pipe;
    }

    // One pipe of an inspection file with its new manholes and every observation; returns
    // the number of lines written, at most remaining.
    int64_t InspectionUnit(int64_t remaining) {
        int64_t from = NextStart();
        int64_t to = NewManhole();
        // A start manhole already written by an earlier unit is not written again; the end manhole
        // is always new.
        bool putFrom = !Emitted(from);
        bool putTo = true;
        auto manholeObservations = [&] {
            // 25% chance of 2 to 5 observations, and only when the manhole deck holds codes.
            return !manholeDeck_.empty() && random_.Chance(0.25) ? random_.Between(2, 5) : 0;
        };
        int64_t obsFrom = putFrom ? manholeObservations() : 0;
        int64_t obsTo = manholeObservations();
        int64_t obsPipe = random_.Between(4, 24);

        auto total = [&] {
            return (putFrom ? 1 + obsFrom : 0) + (putTo ? 1 + obsTo : 0) + 1 + obsPipe;
        };
        // Shrink to fit the lines left, then let the last unit take up what no further unit
        // of at least three lines (manhole, pipe, observation) could fill.
        if (total() > remaining) obsFrom = obsTo = 0;
        // With remaining 5, no start manhole, 3 end observations and 10 pipe observations: total
        // 15, so end observations drop to 0 (total 12), then pipe observations become max(1, 10 -
        // 7) = 3 and the total is 5.
        if (total() > remaining) obsPipe = std::max<int64_t>(1, obsPipe - (total() - remaining));
        if (total() > remaining) putTo = false;
        if (total() > remaining) putFrom = false;
        // Even a pipe with one observation and no manholes needs two lines.
        if (total() > remaining) {
            // A single line is left: a manhole that nothing names.
            Manhole(to);
            return 1;
        }
        // With remaining 20 and a total of 18, the 2 left over become extra pipe observations, so
        // this unit ends the file.
        if (remaining - total() < 3) obsPipe += remaining - total();

        Pipe pipe = NewPipe(from, to);
        if (putFrom) {
            Manhole(from);
            ManholeObservations(from, obsFrom);
        }
        if (putTo) {
            Manhole(to);
            ManholeObservations(to, obsTo);
        }
        PipeLine(pipe);
        PipeObservations(pipe, obsPipe);
        lastEnd_ = to;
        // Evaluated with the final choices, so it equals the lines written, because
        // PipeObservations and ManholeObservations write exactly their count.
        return total();
    }

    // One pipe of a measurement file with its new manholes and their measurement lines.
    int64_t MeasurementUnit(int64_t remaining) {
        int64_t from = NextStart();
        int64_t to = NewManhole();
        bool putFrom = !Emitted(from);
        bool putTo = true;
        int64_t pipeMeasurements = random_.Between(1, 3);
        // Each new manhole costs two lines, its *PUT line and its *MPUT line; the pipe costs its
        // *RIOO line plus its *MRIO lines.
        auto total = [&] { return (putFrom ? 2 : 0) + (putTo ? 2 : 0) + 1 + pipeMeasurements; };
        if (total() > remaining) pipeMeasurements = 1;
        if (total() > remaining) putTo = false;
        if (total() > remaining) putFrom = false;
        if (total() > remaining) {
            Manhole(to);
            return 1;
        }
        // A leftover of fewer than 4 lines is written as extra *MRIO lines of this pipe.
        if (remaining - total() < 4) pipeMeasurements += remaining - total();

        Pipe pipe = NewPipe(from, to);
        if (putFrom) Manhole(from);
        if (putTo) Manhole(to);
        PipeLine(pipe);
        // The manhole measurement lines follow the pipe line.
        if (putFrom) Measurement("*MPUT", ManholeRef(from));
        if (putTo) Measurement("*MPUT", ManholeRef(to));
        for (int64_t i = 0; i < pipeMeasurements; ++i) Measurement("*MRIO", PipeRef(pipe.number));
        lastEnd_ = to;
        return total();
    }

    // --- observations ----------------------------------------------------------------------

    // The companion codes that must stand at the spot of an observation with this form.
    std::vector<std::string_view> Companions(const ObservationForm& form) const {
        std::string_view c = form.code;
        // For BAD and DAD the companion depends on the form's ZZH value.
        if (c == "BAD" && form.zzh == "A") return {"BAO"};
        if (c == "BAG" || c == "BAH" || c == "BDE") return {"BCA"};
        if (c == "BAL") return {"BCB"};
        if (c == "DAD" && form.zzh == "A") return {"DAP"};
        if (c == "DAG" || c == "DAH" || c == "DDE") return {"DCA", "DCG"};
        if (c == "DAL") return {"DCB"};
        if (c == "DCA") return {"DCG"};
        return {};
    }
    bool PartnersKnown(const ObservationForm& form) const {
        for (std::string_view code : Companions(form)) {
            // A companion code must have at least one form, or FormOf below would throw.
            if (formsByCode_.find(std::string(code)) == formsByCode_.end()) return false;
        }
        return true;
    }
    const ObservationForm* FormOf(std::string_view code) {
        // at() throws for a code without forms; only companions checked by PartnersKnown reach it.
        return random_.Pick(formsByCode_.at(std::string(code)));
    }

    // A main code with its companions, or a single observation when the group does not fit.
    Spot Group(Deck& deck, const std::vector<const ObservationForm*>& simple, int64_t room) {
        Spot spot;
        const ObservationForm* form = deck.Deal(random_);
        std::vector<std::string_view> companions = Companions(*form);
        // With room 2 and a form needing DCA and DCG, 3 lines would not fit: the code goes back on
        // the deck and a form without companions stands alone.
        if (static_cast<int64_t>(companions.size()) + 1 > room) {
            deck.Undo();
            form = random_.Pick(simple);
            companions.clear();
        }
        spot.observations.push_back(Observation{form});
        for (std::string_view code : companions) {
            // Companions follow the main code at the same distance and are marked as partners for
            // the companion fault.
            spot.observations.push_back(Observation{FormOf(code), Role::kPartner});
        }
        return spot;
    }

    void PipeObservations(const Pipe& pipe, int64_t count) {
        std::vector<Spot> spots;
        auto start = formsByCode_.find("BCD");
        auto end = formsByCode_.find("BCE");
        // Start and end codes take two of the count, only when it is at least 2 and both codes
        // have forms.
        if (count >= 2 && start != formsByCode_.end() && end != formsByCode_.end()) {
            spots.push_back(Spot{0, {Observation{random_.Pick(start->second)}}});
            spots.push_back(Spot{pipe.lengthCm, {Observation{random_.Pick(end->second)}}});
            count -= 2;
        }
        // Other spots lie strictly inside the pipe, 1 cm to length minus 1 cm.
        auto somewhere = [&] { return random_.Between(1, pipe.lengthCm - 1); };
        int64_t spans = 0;
        while (count > 0) {
            // Each step starts a continuous defect with 6% chance while at least two lines remain,
            // up to 99 per pipe, whose numbers become the ZZD ids.
            if (count >= 2 && spans < 99 && random_.Chance(0.06)) {
                // A continuous defect: a start, up to two changes of condition, an end.
                int64_t size = std::min<int64_t>(count, random_.Between(2, 4));
                const ObservationForm* form = random_.Pick(pipeSimple_);
                const auto& sameCode = simpleByCode_.at(std::string(form->code));
                std::vector<int64_t> at;
                for (int64_t i = 0; i < size; ++i) at.push_back(somewhere());
                std::sort(at.begin(), at.end());
                std::string id = Number(++spans);
                for (int64_t i = 0; i < size; ++i) {
                    // Start and end share one form; a middle line may take any simple form of the
                    // same code.
                    Observation o{i == 0 || i == size - 1 ? form : random_.Pick(sameCode)};
                    o.role = i == 0          ? Role::kSpanStart
                             : i == size - 1 ? Role::kSpanEnd
                                             : Role::kSpanMid;
                    o.flag = i == 0 ? "A" : i == size - 1 ? "B" : "";
                    o.id = id;
                    spots.push_back(Spot{at[static_cast<size_t>(i)], {o}});
                }
                count -= size;
            } else if (pipe.kind->bajA && !bajA_.empty() && random_.Chance(0.04)) {
                // An axial displaced joint whose two quantifications name one class of the
                // pipe: the lower bounds of two adjacent classes, or beyond the last bound.
                Observation o{random_.Pick(bajA_), Role::kBajA};
                const auto& k = pipe.kind->classes;
                // With classes {0, 20, 30, 50, 70}, c = 2 gives ZZI 30 and ZZJ 50; c = 4 gives ZZI
                // 70 and ZZJ 71 to 100.
                int64_t c = random_.Below(5);
                o.zzi = Number(k[static_cast<size_t>(c)]);
                o.zzj =
                    Number(c < 4 ? k[static_cast<size_t>(c + 1)] : k[4] + random_.Between(1, 30));
                spots.push_back(Spot{somewhere(), {o}});
                --count;
            } else {
                Spot spot = Group(pipeDeck_, pipeSimple_, count);
                spot.cm = somewhere();
                count -= static_cast<int64_t>(spot.observations.size());
                spots.push_back(std::move(spot));
            }
        }
        // A stable sort keeps a main code before its companions at the same distance, and the
        // start code at 0 before all others.
        std::stable_sort(spots.begin(), spots.end(),
                         [](const Spot& a, const Spot& b) { return a.cm < b.cm; });
        for (const Spot& spot : spots) {
            for (const Observation& o : spot.observations) {
                ObservationLine(PipeRef(pipe.number), pipe.reverse ? "2" : "1", spot.cm, o);
            }
        }
    }

    void ManholeObservations(int64_t manhole, int64_t count) {
        std::vector<Spot> spots;
        while (count > 0) {
            Spot spot = Group(manholeDeck_, manholeSimple_, count);
            // Manhole observations lie between 0 and 3.50 metres.
            spot.cm = random_.Between(0, 350);
            count -= static_cast<int64_t>(spot.observations.size());
            spots.push_back(std::move(spot));
        }
        std::stable_sort(spots.begin(), spots.end(),
                         [](const Spot& a, const Spot& b) { return a.cm < b.cm; });
        for (const Spot& spot : spots) {
            for (const Observation& o : spot.observations) {
                ObservationLine(ManholeRef(manhole), "1", spot.cm, o);
            }
        }
    }

    // --- lines -----------------------------------------------------------------------------

    void EmitAlge() {
        // The header goes through Write rather than Emit, so it is never spoiled and not counted
        // per tag, though it counts in the line total.
        std::string line = lines_.NewLine("*ALGE");
        Put(line, "*ALGE", "ABA", version_);
        Put(line, "*ALGE", "AAM", "Gemeente Voorbeeldstad");
        Put(line, "*ALGE", "AAN", "Rioolinspectie Noord B.V.");
        Put(line, "*ALGE", "ABE", std::string(1, options_.method));
        Put(line, "*ALGE", "ABH", "J. de Vries");
        Put(line, "*ALGE", "ABP", "A");
        Write(line);
    }

    void Manhole(int64_t n) {
        // Marked before writing, so a later unit starting here does not write the manhole again.
        emitted_[static_cast<size_t>(n - 1)] = true;
        std::string line = lines_.NewLine("*PUT");
        const char* tag = "*PUT";
        Put(line, tag, "CAA", ManholeRef(n));
        Put(line, tag, "CAB",
            Number(150000 + random_.Below(20000)) + "." + Padded(random_.Below(100), 2) + "/" +
                Number(460000 + random_.Below(20000)) + "." + Padded(random_.Below(100), 2));
        Put(line, tag, "CAJ", "Dorpsstraat");
        Put(line, tag, "CBC", "A");
        Put(line, tag, "CBD", "A");
        Put(line, tag, "CBF",
            "2026-0" + Number(random_.Between(1, 9)) + "-1" + Number(random_.Between(0, 9)));
        Put(line, tag, "CCM", "A");
        Emit(std::move(line), tag, Role::kPlain);
    }

    void PipeLine(const Pipe& pipe) {
        std::string line = lines_.NewLine("*RIOO");
        const char* tag = "*RIOO";
        Put(line, tag, "AAA", PipeRef(pipe.number));
        Put(line, tag, "AAD", ManholeRef(pipe.from));
        Put(line, tag, "AAF", ManholeRef(pipe.to));
        Put(line, tag, "AAJ", "Dorpsstraat");
        Put(line, tag, "ABC", "A");
        Put(line, tag, "ABQ", Metres(pipe.lengthCm));
        Put(line, tag, "ACA", pipe.kind->profile);
        Put(line, tag, "ACB", pipe.kind->width);
        Put(line, tag, "ACC", pipe.kind->height);
        Put(line, tag, "ACD", pipe.kind->material);
        Put(line, tag, "ACM", "A");
        Emit(std::move(line), tag, Role::kPlain);
    }

    void ObservationLine(const std::string& ref, std::string_view fromNode, int64_t cm,
                         const Observation& o) {
        std::string line = lines_.NewLine("*WAAR");
        const char* tag = "*WAAR";
        const ObservationForm& f = *o.form;
        Put(line, tag, "ZZA", Metres(cm));
        Put(line, tag, "ZZB", fromNode);
        Put(line, tag, "ZZC", o.flag);
        Put(line, tag, "ZZD", o.id);
        Put(line, tag, "ZZE", ref);
        Put(line, tag, "ZZF", f.code);
        Put(line, tag, "ZZG", f.zzg);
        Put(line, tag, "ZZH", f.zzh);
        // Only axial displaced joints carry quantifications made for the pipe; other lines take
        // the form's own.
        Put(line, tag, "ZZI", o.role == Role::kBajA ? std::string_view(o.zzi) : f.zzi);
        Put(line, tag, "ZZJ", o.role == Role::kBajA ? std::string_view(o.zzj) : f.zzj);
        Put(line, tag, "ZZK", f.zzk);
        Put(line, tag, "ZZL", f.zzl);
        Put(line, tag, "ZZR", f.zzr);
        Emit(std::move(line), tag, o.role);
    }

    void Measurement(const char* tag, const std::string& ref) {
        std::string line = lines_.NewLine(tag);
        Put(line, tag, "ZYA", Metres(random_.Between(0, 300)));
        Put(line, tag, "ZYB", "1");
        Put(line, tag, "ZYE", ref);
        Put(line, tag, "ZYR", "A");
        Put(line, tag, "ZYS", "A");
        Put(line, tag, "ZYT", Number(random_.Between(1, 999)) + ".250");
        Emit(std::move(line), tag, Role::kPlain);
    }

    void Put(std::string& line, std::string_view tag, std::string_view field,
             std::string_view value) const {
        // The line must come from lines_.NewLine for the same tag, so the field positions match.
        lines_.Put(line, tag, field, value);
    }

    // --- faults ----------------------------------------------------------------------------

    void Emit(std::string line, std::string_view tag, Role role) {
        // Decided after the line is complete; with a share of 0 the fault stream is not drawn from
        // at all.
        if (options_.faultShare > 0 && faults_.Chance(options_.faultShare)) {
            const char* kind = Spoil(line, tag, role);
            ++stats_.faultsByKind[kind];
            ++stats_.faultyLines;
        }
        Write(line);
        // Spoiled lines are counted under their tag as well.
        ++stats_.linesByTag[std::string(tag)];
    }

    // Puts one fault into the line; returns its name.
    const char* Spoil(std::string& line, std::string_view tag, Role role) {
        using F = FaultNames;
        // Lines with a role get a fault that breaks their relation with 60% chance; plain lines
        // and the other 40% get a general fault.
        if (role != Role::kPlain && faults_.Chance(0.6)) {
            switch (role) {
                case Role::kSpanStart:
                    Put(line, tag, "ZZC", "");  // the span loses its start
                    return F::kSpan;
                case Role::kSpanMid:
                    Put(line, tag, "ZZC", "A");  // a second start
                    return F::kSpan;
                case Role::kSpanEnd:
                    Put(line, tag, "ZZC", "A");  // a second start and no end
                    return F::kSpan;
                case Role::kBajA: {
                    // Quantifications swapped: descending bounds name no class.
                    auto i = lines_.Where(tag, "ZZI");
                    auto j = lines_.Where(tag, "ZZJ");
                    std::string zzi = line.substr(static_cast<size_t>(i.start - 1),
                                                  static_cast<size_t>(i.length));
                    std::string zzj = line.substr(static_cast<size_t>(j.start - 1),
                                                  static_cast<size_t>(j.length));
                    // Equal values would swap into the same text, so the upper one becomes 5000 to
                    // make the pair descend.
                    if (zzi == zzj) zzj = "5000";
                    Put(line, tag, "ZZI", zzj);
                    Put(line, tag, "ZZJ", zzi);
                    return F::kBajA;
                }
                case Role::kPartner:
                    // The companion moves to a distance other than its main code's.
                    Put(line, tag, "ZZA", "999.99");  // the companion moves away
                    return F::kCompanion;
                case Role::kPlain:
                    break;
            }
        }
        // Every tag can get these three; the last branch covers the measurement lines.
        std::vector<const char*> kinds = {F::kLength, F::kSeparator, F::kNoPartner};
        if (tag == "*WAAR") {
            kinds.insert(kinds.end(), {F::kUnknownCode, F::kCodeList});
        } else if (tag == "*PUT") {
            kinds.push_back(F::kFormat);
        } else if (tag == "*RIOO") {
            kinds.push_back(F::kRelated);
        } else {
            kinds.push_back(F::kCodeList);
        }
        const char* kind = faults_.Pick(kinds);
        std::string_view k = kind;
        if (k == F::kLength) {
            if (faults_.Chance(0.5)) {
                // One character fewer or one space more at the end of the line.
                line.pop_back();
            } else {
                line.push_back(' ');
            }
        } else if (k == F::kSeparator) {
            const auto& separators = lines_.Separators(tag);
            int64_t position;
            do {
                // The position is 1-based and retried until it is no separator position;
                // binary_search needs Separators to be sorted.
                position = faults_.Between(7, static_cast<int64_t>(line.size()));
            } while (std::binary_search(separators.begin(), separators.end(), position));
            line[static_cast<size_t>(position - 1)] = '|';
        } else if (k == F::kUnknownCode) {
            Put(line, tag, "ZZF", "BZZ");
        } else if (k == F::kCodeList) {
            // On observation lines ZZB gets "9", on measurement lines ZYR.
            Put(line, tag, tag == "*WAAR" ? "ZZB" : "ZYR", "9");
        } else if (k == F::kFormat) {
            Put(line, tag, "CAB", "onbekend");
        } else if (k == F::kRelated) {
            Put(line, tag, "AAE", "155000.00/465000.00");
        } else {
            std::string_view field = tag == "*WAAR"   ? "ZZE"
                                     : tag == "*PUT"  ? "CAA"
                                     : tag == "*RIOO" ? "AAA"
                                                      : "ZYE";
            // A reference to "ONBEKEND" plus 0 to 99, which names no manhole or pipe the generator
            // writes.
            Put(line, tag, field, "ONBEKEND" + Number(faults_.Below(100)));
        }
        return kind;
    }

    // --- output ----------------------------------------------------------------------------

    void Write(const std::string& line) {
        buffer_ += line;
        buffer_ += "\r\n";
        ++stats_.lines;
        // The byte count includes the two bytes of each CRLF line end.
        stats_.bytes += static_cast<int64_t>(line.size()) + 2;
        // Output goes out in blocks of at least 1 MiB, so memory stays bounded for any line count.
        if (buffer_.size() >= (1 << 20)) Flush();
    }
    void Flush() {
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }

    // A reference: the options must outlive the generator, as they do within Generate.
    const GeneratorOptions& options_;
    std::string version_;
    RecordLines lines_;
    Random random_;
    Random faults_;  // a stream of its own, so a fault share leaves the network unchanged
    std::ostream& out_;
    std::string buffer_;
    GeneratorStats stats_;

    // An ordered map, so iteration and with it the initial deck order are the same on every run.
    std::map<std::string, std::vector<const ObservationForm*>> formsByCode_;
    // Forms that need no companion code and are no axial displaced joint.
    std::map<std::string, std::vector<const ObservationForm*>> simpleByCode_;
    Deck pipeDeck_;
    Deck manholeDeck_;
    std::vector<const ObservationForm*> pipeSimple_;
    std::vector<const ObservationForm*> manholeSimple_;
    std::vector<const ObservationForm*> bajA_;

    int64_t manholes_ = 0;
    int64_t pipes_ = 0;
    int64_t lastEnd_ = 0;
    // emitted_[n - 1] is true once manhole n has been written.
    std::vector<bool> emitted_;
};

}  // namespace

const char* ExtensionOf(FileKind kind) {
    switch (kind) {
        case FileKind::kJak:
            return "JAK";
        case FileKind::kJkw:
            return "JKW";
        case FileKind::kZov:
            return "ZOV";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

GeneratorStats Generate(const GeneratorOptions& options, std::ostream& out) {
    if (options.lines < 1) throw std::invalid_argument("a file has at least 1 line");
    // Written as a negation so that a NaN share is rejected as well.
    if (!(options.faultShare >= 0 && options.faultShare <= 1)) {
        throw std::invalid_argument("the fault share lies between 0 and 1");
    }
    if (options.method != 'A' && options.method != 'B' && options.method != 'C') {
        throw std::invalid_argument("the method of inspection is A, B or C");
    }
    // The options are checked before any line is written, so invalid options throw without
    // touching the stream.
    return FileGenerator(options, out).Run();
}

}  // namespace zovjak::bench
