/*
 * Runs test code in a forked child and collects what it wrote through a pipe, plus its wait
 * status. ForkWithPipe does the pipe, fork and reading, and RunInChild builds on it by arming an
 * alarm in the child and turning the status into timed-out, finished or problem text.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace zovjak::test {

std::optional<ChildExit> ForkWithPipe(const std::function<void(int pipe)>& child) {
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid < 0) {
        close(channel[0]);
        close(channel[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        close(channel[0]);
        child(channel[1]);
        _exit(127);  // the child did not end itself
    }
    // The parent must drop its own write end, or read would never see end-of-file and the loop
    // below would block.
    close(channel[1]);
    ChildExit ended;
    char buffer[4096];
    ssize_t n;
    while ((n = read(channel[0], buffer, sizeof(buffer))) > 0) ended.output.append(buffer, n);
    close(channel[0]);
    // Waiting only after the pipe is drained keeps a child that writes more than the pipe holds
    // from blocking forever.
    waitpid(pid, &ended.status, 0);
    return ended;
}

ChildOutcome RunInChild(const std::function<std::string()>& body, unsigned seconds) {
    ChildOutcome outcome;
    const std::optional<ChildExit> ended = ForkWithPipe([&](int channel) {
        // SIGALRM goes back to its default action so the alarm kills the child, which the parent
        // sees as timedOut.
        signal(SIGALRM, SIG_DFL);
        alarm(seconds);
        const std::string problems = body();
        for (size_t sent = 0; sent < problems.size();) {
            ssize_t n = write(channel, problems.data() + sent, problems.size() - sent);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        _exit(0);
    });
    if (!ended) {
        outcome.problems = "pipe or fork failed";
        return outcome;
    }
    const int status = ended->status;
    outcome.problems = ended->output;
    outcome.timedOut = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
    outcome.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!outcome.finished && !outcome.timedOut && outcome.problems.empty()) {
        outcome.problems = "the child ended abnormally";
    }
    return outcome;
}

}  // namespace zovjak::test
