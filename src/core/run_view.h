#pragma once
// What the check run needs of the world outside the core: the main window's read-outs and
// controls, the clock and the LOG viewer. The Qt program implements them; tests use fakes.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace zovjak {

class IRunView {
public:
    virtual ~IRunView() = default;
    virtual std::string InspectieBestand() = 0;  // text of fDirZovJak1
    virtual std::string LogPad() = 0;            // text of fDirZovJak2
    // Disables (false) or enables (true) fDirZovJak2, CmdStart, CmdAfsluiten, CmdZOVJAK1,
    // CmdZOVJAK2 and cmdHelp.
    virtual void SetControlsEnabled(bool enabled) = 0;
    virtual void SetStatus(std::string_view text) = 0;  // fStatus
    virtual void SetRows(int64_t rows) = 0;             // fRows
    virtual void SetErrors(int64_t errors) = 0;         // fErrors
    // Repaint now; an implementation may skip repaints that come faster than a person sees.
    virtual void Refresh() = 0;
    // Let the window system handle pending events; called before every line.
    virtual void ProcessEvents() = 0;
    virtual void ShowCritical(std::string_view text, std::string_view title) = 0;
    // A warning: the run stopped because a file could not be opened, read or written, or
    // because memory ran out.
    virtual void ShowFailure(std::string_view text) = 0;
    // An information message: a LOG that was written but that no viewer could show.
    virtual void ShowMessage(std::string_view text) = 0;
};

// A view that shows nothing: the default of a program state that has no window.
class NullRunView : public IRunView {
public:
    std::string InspectieBestand() override { return "<Onbekend>"; }
    std::string LogPad() override { return ""; }
    void SetControlsEnabled(bool) override {}
    void SetStatus(std::string_view) override {}
    void SetRows(int64_t) override {}
    void SetErrors(int64_t) override {}
    void Refresh() override {}
    void ProcessEvents() override {}
    void ShowCritical(std::string_view, std::string_view) override {}
    void ShowFailure(std::string_view) override {}
    void ShowMessage(std::string_view) override {}
};

// A view for the command-line drivers: fixed paths in the read-outs, messages to stderr, the
// read-outs' final texts kept.
class CommandLineView : public NullRunView {
public:
    CommandLineView(std::string input, std::string log)
        : input(std::move(input)), log(std::move(log)) {}
    std::string InspectieBestand() override { return input; }
    std::string LogPad() override { return log; }
    void SetStatus(std::string_view text) override { status = text; }
    void SetRows(int64_t rows) override { this->rows = rows; }
    void SetErrors(int64_t errors) override { this->errors = errors; }
    void ShowCritical(std::string_view text, std::string_view title) override;
    void ShowFailure(std::string_view text) override;
    void ShowMessage(std::string_view text) override;

    std::string input;
    std::string log;
    std::string status = "< ? >";
    int64_t rows = 0;
    int64_t errors = 0;
};

struct ClockReading {
    std::string date;  // the platform's short date text
    std::string time;  // the platform's time-of-day text
    int year = 0;
};

class IClock {
public:
    virtual ~IClock() = default;
    virtual ClockReading Now() = 0;
};

class ILogViewer {
public:
    virtual ~ILogViewer() = default;
    // Opens the LOG for the user without waiting; false when no viewer could be started.
    virtual bool Open(const std::string& path) = 0;
};

// A viewer that shows nothing: the command-line drivers leave the LOG where it is.
class NoLogViewer : public ILogViewer {
public:
    bool Open(const std::string&) override { return true; }
};

}  // namespace zovjak
