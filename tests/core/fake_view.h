#pragma once
// Fakes of the window, the clock and the LOG viewer that record what the check run did.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "core/run_view.h"

namespace zovjak::test {

class FakeView : public IRunView {
public:
    std::string inspectie = "<Onbekend>";
    std::string logPad;
    std::string status = "< ? >";
    int64_t rows = 0, errors = 0;
    // enable/disable, status changes ("status <text>") and messages, in the order of the calls
    std::vector<std::string> events;
    std::vector<std::string> failures;  // the run's own failures (warnings)
    std::vector<std::string> messages;  // information

    std::string InspectieBestand() override { return inspectie; }
    std::string LogPad() override { return logPad; }
    void SetControlsEnabled(bool enabled) override {
        events.push_back(enabled ? "enable" : "disable");
    }
    void SetStatus(std::string_view text) override {
        status = text;
        events.push_back("status " + status);
    }
    void SetRows(int64_t n) override { rows = n; }
    void SetErrors(int64_t n) override { errors = n; }
    void Refresh() override {}
    void ProcessEvents() override {}
    void ShowCritical(std::string_view text, std::string_view title) override {
        events.push_back("critical " + std::string(title) + ": " + std::string(text));
    }
    void ShowFailure(std::string_view text) override {
        failures.emplace_back(text);
        events.push_back("failure");
    }
    void ShowMessage(std::string_view text) override {
        messages.emplace_back(text);
        events.push_back("message");
    }

    // The last n events, or all of them when there are fewer.
    std::vector<std::string> LastEvents(size_t n) const {
        return {events.end() - static_cast<std::ptrdiff_t>(std::min(n, events.size())),
                events.end()};
    }
};

class FakeClock : public IClock {
public:
    ClockReading Now() override { return {"17-12-2026", "10:11:12", 2026}; }
};

class FakeViewer : public ILogViewer {
public:
    bool works = true;
    std::vector<std::string> opened;
    bool Open(const std::string& path) override {
        opened.push_back(path);
        return works;
    }
};

}  // namespace zovjak::test
