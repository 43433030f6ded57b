#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>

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

// Random kill moments over a flow, its last moments included; a kill that comes after the end does
// not count. The spread follows the quickest run that ended by itself: on a machine that got faster
// than the timed run the kills still land inside it.
class KillMoments {
public:
    KillMoments(const std::chrono::microseconds flow, const uint32_t seed) : flow(flow), random(seed) {}

    std::chrono::microseconds Next() {
        std::uniform_int_distribution<int64_t> at(0, flow.count());
        return std::chrono::microseconds(at(random));
    }
    void Saw(const KillRun& run) {
        if (run.finished) flow = std::min(flow, run.flowTime);
    }
    std::chrono::microseconds Flow() const { return flow; }

private:
    std::chrono::microseconds flow;
    std::mt19937 random;
};

}  // namespace testing_support
