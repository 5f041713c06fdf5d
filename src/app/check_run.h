#pragma once
// The check run: the whole check of one inspection file, from the start button to the LOG
// handed to the viewer. It reaches the window, the clock and the viewer only through the
// interfaces of run_view.h, so it runs the same under the Qt program and in tests.
#include <string>
#include <string_view>

#include "app/program_state.h"
#include "app/run_view.h"

namespace zovjak {

inline constexpr const char* kOnbekend = "<Onbekend>";

class CheckRun {
public:
    CheckRun(ProgramState& state, IRunView& view, IClock& clock, ILogViewer& viewer)
        : s_(state), view_(view), clock_(clock), viewer_(viewer) {}

    // CmdStart_Click: runs to the end inside this one call.
    void CmdStart_Click();

private:
    // Everything between opening and closing the files; a file problem is left in failure_.
    void CheckFile(class LineReader& input, class LogFile& log);
    void CheckLine(std::string_view line);
    void Header();
    void Trailer();
    void TitleAndDate(const ClockReading& now);
    void Labels();
    std::string_view AllowedTags() const;

    ProgramState& s_;
    IRunView& view_;
    IClock& clock_;
    ILogViewer& viewer_;
    std::string logPath_;
    std::string failure_;
};

}  // namespace zovjak
