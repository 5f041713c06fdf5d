#pragma once
// Runs a piece of a test in a child process of its own, under a time limit, so that a case
// that would hang (a FIFO that blocks, say) or that changes process-wide limits cannot take
// the rest of the suite with it.
#include <functional>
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

}  // namespace zovjak::test
