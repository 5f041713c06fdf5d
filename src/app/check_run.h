#pragma once
// The check run: the whole check of one inspection file, from the start button to the LOG
// handed to the viewer. It reaches the window, the clock and the viewer only through the
// interfaces of run_view.h, so it runs the same under the Qt program and in tests.
#include <string>
#include <string_view>
#include <utility>

#include "core/line_reader.h"
#include "core/program_state.h"
#include "core/run_view.h"

namespace zovjak {

inline constexpr const char* kOnbekend = "<Onbekend>";
// The status of a run that stopped before its end.
inline constexpr std::string_view kAfgebroken = "< AFGEBROKEN >";

class CheckRun {
public:
    // limits: how the inspection file is read; tests change them, the program does not.
    CheckRun(ProgramState& state, IRunView& view, IClock& clock, ILogViewer& viewer,
             LineReaderLimits limits = {})
        : s_(state), view_(view), clock_(clock), viewer_(viewer), limits_(std::move(limits)) {}

    // CmdStart_Click: runs to the end inside this one call. Nothing that fails in it ends the
    // program: a run that cannot go on stops with a message and the controls come back.
    void CmdStart_Click();

private:
    void Run();
    // Gives the controls back and tells the user that the run stopped on something unforeseen
    // (memory, as a rule); never throws.
    void Stopped(bool outOfMemory) noexcept;
    // Everything between opening and closing the files; a file problem is left in failure_.
    void CheckFile(LineReader& input, class LogFile& log);
    void CheckLine(const Line& line);
    // Position of the first "|" of a line that stands where its record type has no separator.
    int64_t MisplacedPipe(std::string_view head, int64_t firstPipeBeyond,
                          std::string_view recordType) const;
    void Header();
    void Trailer();
    void TitleAndDate(const ClockReading& now);
    void Labels();
    std::string_view AllowedTags() const;

    ProgramState& s_;
    IRunView& view_;
    IClock& clock_;
    ILogViewer& viewer_;
    LineReaderLimits limits_;
    std::string logPath_;
    std::string failure_;
};

}  // namespace zovjak
