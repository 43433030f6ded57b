#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>

namespace testing_support {

// The game ended by SIGKILL part-way through a flow, as the system ends a backgrounded game: a forked
// child runs `prepare` (boot, reach the point), tells the parent, runs `flow` and exits; the parent
// kills it `delay` after it told, unless it ended first. What is on disk is then all that is left
// for a restart to read.
struct KillRun {
    bool killed = false;    // ended by the kill before the flow was done
    bool finished = false;  // the flow ran to its end and the child exited 0
    std::chrono::microseconds flowTime{0};  // from the start of the flow to the child's end
};

inline KillRun RunKilledAfter(const std::function<void()>& prepare, const std::function<void()>& flow,
                              std::chrono::microseconds delay) {
    int marks[2];
    if (pipe(marks) != 0) return {};
    const pid_t child = fork();
    if (child < 0) {
        close(marks[0]);
        close(marks[1]);
        return {};
    }
    if (child == 0) {
        close(marks[0]);
        prepare();
        const char started = 's';
        if (write(marks[1], &started, 1) != 1) _exit(3);
        flow();
        _exit(0);
    }
    close(marks[1]);
    char mark = 0;
    const bool started = read(marks[0], &mark, 1) == 1;
    const auto begin = std::chrono::steady_clock::now();
    if (started) {
        // The child's end of the pipe closes when it exits, which ends the wait early.
        pollfd end{marks[0], POLLIN, 0};
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(delay);
        const timespec wait{static_cast<time_t>(seconds.count()),
                            static_cast<long>(std::chrono::nanoseconds(delay - seconds).count())};
        ppoll(&end, 1, &wait, nullptr);
        kill(child, SIGKILL);  // harmless once the child has exited: it stays a zombie until reaped
    }
    close(marks[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child) return {};
    KillRun run;
    run.flowTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// How long the flow takes when nothing ends it, to spread the kills over it.
inline std::chrono::microseconds TimeFlow(const std::function<void()>& prepare, const std::function<void()>& flow) {
    return RunKilledAfter(prepare, flow, std::chrono::hours(1)).flowTime;
}

}  // namespace testing_support
