#pragma once
// Runs a piece of a test in a child process of its own, under a time limit, so that a case
// that would hang (a FIFO that blocks, say) or that changes process-wide limits cannot take
// the rest of the suite with it.
#include <functional>
#include <optional>
#include <string>

namespace zovjak::test {

struct ChildOutcome {
    bool timedOut = false;  // killed when the time was up
    bool finished = false;  // the body returned
    std::string problems;   // what the body returned: empty when all was well
};

// Forks; the child runs body, hands its text back to the parent and ends. The child is killed
// after `seconds`.
ChildOutcome RunInChild(const std::function<std::string()>& body, unsigned seconds);

// What a child wrote into its pipe and how it ended (a wait status).
struct ChildExit {
    std::string output;
    int status = 0;
};

// Forks; the child runs `child` with the writing end of a pipe, which is closed on exec, and
// must end in it (by _exit or an exec). The parent reads the pipe to its end and waits for the
// child. Nothing when the pipe or the fork failed.
std::optional<ChildExit> ForkWithPipe(const std::function<void(int pipe)>& child);

}  // namespace zovjak::test
