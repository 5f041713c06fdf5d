#include "support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace zovjak::test {

ChildOutcome RunInChild(const std::function<std::string()>& body, unsigned seconds) {
    ChildOutcome outcome;
    int channel[2];
    if (pipe(channel) != 0) {
        outcome.problems = "pipe failed";
        return outcome;
    }
    pid_t child = fork();
    if (child < 0) {
        outcome.problems = "fork failed";
        return outcome;
    }
    if (child == 0) {
        close(channel[0]);
        signal(SIGALRM, SIG_DFL);
        alarm(seconds);
        std::string problems = body();
        for (size_t sent = 0; sent < problems.size();) {
            ssize_t n = write(channel[1], problems.data() + sent, problems.size() - sent);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(channel[1]);
    char buffer[4096];
    ssize_t n;
    while ((n = read(channel[0], buffer, sizeof(buffer))) > 0) outcome.problems.append(buffer, n);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    outcome.timedOut = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
    outcome.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!outcome.finished && !outcome.timedOut && outcome.problems.empty()) {
        outcome.problems = "the child ended abnormally";
    }
    return outcome;
}

}  // namespace zovjak::test
