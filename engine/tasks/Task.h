#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

class Behaviour;
class AsyncOperation;

namespace detail {
struct TaskRecord;

// What a suspended task waits for; lives in the coroutine frame while it waits.
struct Wait {
    virtual bool IsReady() const = 0;
    virtual bool IsEndOfFrame() const { return false; }
    // How long ago a timed wait was due, on game and on real time; 0 for the others.
    virtual double GameLateness() const { return 0.0; }
    virtual double RealLateness() const { return 0.0; }
    virtual ~Wait() = default;
    int64_t suspendedFrame = 0;
};

void Suspend(TaskRecord* record, Wait* wait, std::coroutine_handle<> leaf);
int64_t CurrentFrame();
double GameNow();
double RealNow();
// See Scheduler::Lateness.
double GameLateness();
double RealLateness();
bool TaskFinished(uint64_t id);
}  // namespace detail

// A timed task: a coroutine started on a behaviour (Behaviour::StartTask) or awaited by another task.
// It does nothing until started or awaited.
//   engine::Task Blink() { while (true) { co_await engine::WaitSeconds{0.5f}; Toggle(); } }
class Task {
public:
    struct promise_type {
        detail::TaskRecord* record = nullptr;
        std::coroutine_handle<> continuation;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Task() = default;
    explicit Task(std::coroutine_handle<promise_type> h) : handle(h) {}
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (handle) handle.destroy();
    }

    bool IsValid() const { return static_cast<bool>(handle); }
    bool IsDone() const { return handle && handle.done(); }

    // Awaiting a task runs it nested, at once, until it finishes.
    struct Awaiter {
        std::coroutine_handle<promise_type> child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            child.promise().record = parent.promise().record;
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && noexcept { return Awaiter{handle}; }

private:
    friend class Scheduler;
    std::coroutine_handle<promise_type> handle;
};

// Identifies a started task; reads as finished once it ended, was stopped or its owner died.
struct TaskHandle {
    uint64_t id = 0;
    bool IsRunning() const { return id != 0 && !detail::TaskFinished(id); }
    explicit operator bool() const { return id != 0; }
};

namespace detail {
// Base of the waits: records the frame of suspension and hands itself to the scheduler.
template <class Derived>
struct WaitAwaiter : Wait {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) noexcept {
        suspendedFrame = CurrentFrame();
        static_cast<Derived*>(this)->OnSuspend();
        Suspend(h.promise().record, this, h);
    }
    void await_resume() const noexcept {}
    void OnSuspend() {}
};
}  // namespace detail

// Resumes on the next frame's task pass.
struct NextFrame : detail::WaitAwaiter<NextFrame> {
    bool IsReady() const override { return detail::CurrentFrame() > suspendedFrame; }
};

// Resumes after this many seconds of game time (stands still while game time is paused). The
// seconds count from when the timer that led here was due, so a chain of waits keeps to its times
// at any frame rate.
struct WaitSeconds : detail::WaitAwaiter<WaitSeconds> {
    explicit WaitSeconds(float s) : seconds(s) {}
    void OnSuspend() { due = detail::GameNow() - detail::GameLateness() + seconds; }
    bool IsReady() const override { return detail::CurrentFrame() > suspendedFrame && detail::GameNow() + 1e-9 >= due; }
    double GameLateness() const override { return detail::GameNow() - due; }
    float seconds;
    double due = 0.0;
};

// Resumes after this many seconds of real time, counted like WaitSeconds.
struct WaitRealSeconds : detail::WaitAwaiter<WaitRealSeconds> {
    explicit WaitRealSeconds(float s) : seconds(s) {}
    void OnSuspend() { due = detail::RealNow() - detail::RealLateness() + seconds; }
    bool IsReady() const override { return detail::CurrentFrame() > suspendedFrame && detail::RealNow() + 1e-9 >= due; }
    double RealLateness() const override { return detail::RealNow() - due; }
    float seconds;
    double due = 0.0;
};

// Resumes on the first task pass at which the condition holds, checked once per frame.
template <class F>
struct WaitUntil : detail::WaitAwaiter<WaitUntil<F>> {
    explicit WaitUntil(F f) : condition(std::move(f)) {}
    bool IsReady() const override { return detail::CurrentFrame() > this->suspendedFrame && condition(); }
    F condition;
};

template <class F>
struct WaitWhile : detail::WaitAwaiter<WaitWhile<F>> {
    explicit WaitWhile(F f) : condition(std::move(f)) {}
    bool IsReady() const override { return detail::CurrentFrame() > this->suspendedFrame && !condition(); }
    F condition;
};

// Resumes after this frame's LateUpdate.
struct EndOfFrame : detail::WaitAwaiter<EndOfFrame> {
    bool IsReady() const override { return true; }
    bool IsEndOfFrame() const override { return true; }
};

// Resumes once another started task has ended (or was stopped with its owner).
struct WaitForTask : detail::WaitAwaiter<WaitForTask> {
    explicit WaitForTask(TaskHandle h) : handle(h) {}
    bool IsReady() const override { return !handle.IsRunning(); }
    TaskHandle handle;
};

}  // namespace engine
