/*
 * Drives coroutine tasks and delayed method calls from two passes over one shared state. Start
 * runs a task up to its first wait, which reaches Suspend and leaves the wait and the innermost
 * coroutine in the task's record; a later pass finds the wait ready and resumes that coroutine
 * through Step. Finish retires a task at once, but its record stays in the list until Compact runs
 * after a pass. Lateness is kept in the same state and scoped around each resumption or delayed
 * call, so that timers started inside count from the due time.
 */
#include "engine/tasks/Scheduler.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/ClassDB.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace detail {
// The bookkeeping of one started task. The root owns the outermost coroutine frame, while leaf is
// the innermost suspended one, so a nested task resumes directly. The wait pointer refers to an
// object inside a coroutine frame and must not outlive that frame.
struct TaskRecord {
    uint64_t id = 0;
    Behaviour* owner = nullptr;
    ObjectId ownerId = 0;
    Task root;
    Wait* wait = nullptr;
    std::coroutine_handle<> leaf;
    bool finished = false;
    bool running = false;
};
}  // namespace detail

namespace {
using detail::TaskRecord;

// The due time is read on the game or the real clock according to realTime. The owner is held by
// id, so a queued call doesn't depend on the object still existing.
struct PendingInvoke {
    ObjectId owner = 0;
    std::string method;
    double due = 0.0;
    bool realTime = false;
    int64_t frame = 0;
    uint64_t sequence = 0;
};

// Records are held by pointer so their addresses survive growth of the list; byId and the
// coroutine promises refer to them. byId holds unfinished tasks only, which makes it the test for
// whether a task is still running.
struct State {
    std::vector<std::unique_ptr<TaskRecord>> tasks;
    std::unordered_map<uint64_t, TaskRecord*> byId;
    std::unordered_map<ObjectId, int> perOwner;
    std::vector<PendingInvoke> invokes;
    uint64_t nextId = 1;
    uint64_t nextInvoke = 1;
    bool hasFinished = false;
    double gameLateness = 0.0;
    double realLateness = 0.0;
};

State& S() {
    static State s;
    return s;
}

const Statics::Registration reset{"Scheduler", [] { Scheduler::Reset(); }, -60};

// Inside a fixed step the game clock reads the step's time, which lags the frame's by this much.
double FixedStepLag() { return Time::InFixedStep() ? std::max(0.0, Time::FrameTime() - Time::FixedTime()) : 0.0; }

// Compares the pointer without dereferencing it, so a destroyed owner can be checked, and the id
// guards against another object at the same address.
bool OwnerAlive(const TaskRecord& r) { return detail::Lookup(r.ownerId) == r.owner; }

// Can be reached twice for one task, for example when it stops itself and then runs to its end;
// the second call does nothing, so perOwner isn't lowered twice.
void Finish(TaskRecord& r) {
    if (r.finished) return;
    r.finished = true;
    r.wait = nullptr;
    State& s = S();
    s.hasFinished = true;
    s.byId.erase(r.id);
    auto it = s.perOwner.find(r.ownerId);
    if (it != s.perOwner.end() && --it->second <= 0) s.perOwner.erase(it);
    // A running task that stops itself is torn down once its step returns.
    if (!r.running) r.root = Task();
}


void Step(TaskRecord& r) {
    // A first step runs inside Start and keeps the lateness of whatever started it.
    std::optional<Scheduler::LateScope> late;
    // Must read the wait before the resume, which ends the wait's life. A wait of 0.5 s due at
    // 10.5 but resumed at 10.52 sets a lateness of 0.02, so another 0.5 s wait started inside is
    // due at 11.0, not 11.02.
    if (r.wait)
        late.emplace(r.wait->GameLateness(), r.wait->RealLateness());
    r.running = true;
    r.wait = nullptr;
    const Log::Scope running(r.owner);
    r.leaf.resume();
    r.running = false;
    // Destroying a coroutine while it executes is undefined, so Finish leaves the frame to this
    // line when the task ended or was stopped during its own step.
    if (r.finished) r.root = Task();
}

// Kept apart from Finish because erasing a record during a pass would shift the indices the pass
// is walking.
void Compact() {
    State& s = S();
    if (!s.hasFinished) return;
    s.hasFinished = false;
    std::erase_if(s.tasks, [](const std::unique_ptr<TaskRecord>& r) { return r->finished && !r->running; });
}
}  // namespace

namespace detail {
void Suspend(TaskRecord* record, Wait* wait, std::coroutine_handle<> leaf) {
    if (!record) {
        Log::Error("A task was awaited outside a started task; it will not resume.");
        return;
    }
    record->wait = wait;
    record->leaf = leaf;
}

int64_t CurrentFrame() { return Time::FrameCount(); }
double GameNow() { return Time::GameTime(); }
double RealNow() { return Time::RealTime(); }
double GameLateness() { return S().gameLateness; }
double RealLateness() { return S().realLateness; }
bool TaskFinished(uint64_t id) { return Scheduler::IsFinished(id); }
}  // namespace detail

// A nested task hands control straight to the one awaiting it. A root has no continuation, so it
// is finished and control returns to the resume call in Step.
std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) return p.continuation;
    if (p.record) Finish(*p.record);
    return std::noop_coroutine();
}

// The exception stops here: the failed task goes on to its final suspend, and a parent awaiting it
// continues as if it had ended normally.
void Task::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A task failed: ") + e.what());
    } catch (...) {
        Log::Error("A task failed with an unknown error.");
    }
}

TaskHandle Scheduler::Start(Behaviour* owner, Task task) {
    if (!task.IsValid()) return {};
    if (!owner || !owner->GetGameObject() || !owner->GetGameObject()->ActiveInHierarchy()) {
        Log::Warning("A task could not be started because its behaviour's object is inactive.", owner);
        return {};
    }
    State& s = S();
    auto record = std::make_unique<TaskRecord>();
    TaskRecord& r = *record;
    r.id = s.nextId++;
    r.owner = owner;
    r.ownerId = owner->GetInstanceId();
    r.root = std::move(task);
    r.root.handle.promise().record = &r;
    r.leaf = r.root.handle;
    s.byId.emplace(r.id, &r);
    ++s.perOwner[r.ownerId];
    s.tasks.push_back(std::move(record));
    const uint64_t id = r.id;
    // The record is registered first because the body runs now, up to its first wait: Suspend
    // needs the record, and a StopAll from the body must find the task. The task may already be
    // finished when its handle is returned.
    Step(r);
    return TaskHandle{id};
}

void Scheduler::Stop(TaskHandle handle) {
    auto it = S().byId.find(handle.id);
    if (it != S().byId.end()) Finish(*it->second);
}

void Scheduler::StopAll(const Behaviour* owner) {
    State& s = S();
    if (!owner || !s.perOwner.contains(owner->GetInstanceId())) return;
    for (size_t i = 0; i < s.tasks.size(); ++i) {
        TaskRecord& r = *s.tasks[i];
        if (!r.finished && r.owner == owner && r.ownerId == owner->GetInstanceId()) Finish(r);
    }
}

// Ids that were never issued count as finished too, since only unfinished tasks are in the map.
bool Scheduler::IsFinished(uint64_t id) { return !S().byId.contains(id); }
size_t Scheduler::RunningCount() { return S().byId.size(); }

void Scheduler::ResumeTasks() {
    State& s = S();
    // Tasks started during the pass are appended beyond this count, so they aren't visited until a
    // later pass.
    const size_t count = s.tasks.size();
    for (size_t i = 0; i < count; ++i) {
        TaskRecord& r = *s.tasks[i];
        if (r.finished || !r.wait || r.wait->IsEndOfFrame()) continue;
        // Checked before IsReady, because a WaitUntil or WaitWhile condition may use the owner.
        if (!OwnerAlive(r)) {
            Finish(r);
            continue;
        }
        if (r.wait->IsReady()) Step(r);
    }
    Compact();

    if (s.invokes.empty()) return;
    const int64_t frame = Time::FrameCount();
    std::vector<PendingInvoke> due;
    std::erase_if(s.invokes, [&](const PendingInvoke& p) {
        const double now = p.realTime ? Time::RealTime() : Time::GameTime();
        // A call queued this frame waits for a later one even with zero delay, so a method that
        // invokes itself runs once per frame. The small tolerance absorbs rounding in the clock
        // sums.
        if (p.frame >= frame || now + 1e-9 < p.due) return false;
        // Due calls are moved out before any runs, so a called method can queue or cancel others
        // without disturbing this iteration.
        due.push_back(p);
        return true;
    });
    std::sort(due.begin(), due.end(), [](const PendingInvoke& a, const PendingInvoke& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (const PendingInvoke& p : due) {
        // Looked up just before its call, since an earlier call in this loop may have destroyed
        // the owner.
        auto* owner = dynamic_cast<Behaviour*>(detail::Lookup(p.owner));
        if (!owner) continue;
        const double late = (p.realTime ? Time::RealTime() : Time::GameTime()) - p.due;
        const LateScope scope(p.realTime ? 0.0 : late, p.realTime ? late : 0.0);
        const Log::Scope running(owner);
        if (!ClassDB::Call(*owner, p.method, {}))
            Log::Warning("Invoke: " + owner->GetClassName() + " has no method " + p.method + ".", owner);
    }
}

// Readiness isn't asked, as an end-of-frame wait is ready by definition. Each index is visited
// once, so a task that awaits EndOfFrame again runs once per pass.
void Scheduler::ResumeEndOfFrame() {
    State& s = S();
    const size_t count = s.tasks.size();
    for (size_t i = 0; i < count; ++i) {
        TaskRecord& r = *s.tasks[i];
        if (r.finished || !r.wait || !r.wait->IsEndOfFrame()) continue;
        if (!OwnerAlive(r)) {
            Finish(r);
            continue;
        }
        Step(r);
    }
    Compact();
}

void Scheduler::Invoke(Behaviour* owner, std::string_view method, float delaySeconds, bool realTime) {
    if (!owner) return;
    State& s = S();
    // Counts from when the running timer was due: a method due at 2.0 that runs at 2.03 and
    // invokes with a delay of 1 is next due at 3.0. Negative delays count as zero.
    const double now = realTime ? Time::RealTime() - s.realLateness : Time::GameTime() - s.gameLateness;
    s.invokes.push_back({owner->GetInstanceId(), std::string(method), now + std::max(0.0f, delaySeconds), realTime,
                         Time::FrameCount(), s.nextInvoke++});
}

void Scheduler::CancelInvoke(const Behaviour* owner) {
    if (!owner) return;
    const ObjectId id = owner->GetInstanceId();
    std::erase_if(S().invokes, [&](const PendingInvoke& p) { return p.owner == id; });
}

void Scheduler::CancelInvoke(const Behaviour* owner, std::string_view method) {
    if (!owner) return;
    const ObjectId id = owner->GetInstanceId();
    std::erase_if(S().invokes, [&](const PendingInvoke& p) { return p.owner == id && p.method == method; });
}

bool Scheduler::IsInvoking(const Behaviour* owner, std::string_view method) {
    if (!owner) return false;
    const ObjectId id = owner->GetInstanceId();
    return std::any_of(S().invokes.begin(), S().invokes.end(),
                       [&](const PendingInvoke& p) { return p.owner == id && p.method == method; });
}

bool Scheduler::IsInvoking(const Behaviour* owner) {
    if (!owner) return false;
    const ObjectId id = owner->GetInstanceId();
    return std::any_of(S().invokes.begin(), S().invokes.end(), [&](const PendingInvoke& p) { return p.owner == id; });
}

double Scheduler::Lateness() { return std::min(S().gameLateness + FixedStepLag(), MaximumLateness()); }

double Scheduler::MaximumLateness() { return static_cast<double>(Time::MaximumDeltaTime()) + Time::FixedDeltaTime(); }
double Scheduler::RealLateness() { return S().realLateness; }

Scheduler::LateScope::LateScope(double game, double real) : savedGame(S().gameLateness), savedReal(S().realLateness) {
    // Inside a fixed step the game clock lags the frame, so the lag is taken off and the value may
    // turn negative. With frame time 5.00, step time 4.98 and a lateness of 0.03, 0.01 is stored;
    // 4.98 - 0.01 gives the due time 4.97, and Lateness adds the lag back.
    S().gameLateness = std::clamp(game, 0.0, MaximumLateness()) - FixedStepLag();
    S().realLateness = std::clamp(real, 0.0, MaximumLateness());
}

// Restoring the saved values lets scopes nest, as when a running task starts another timed scope.
Scheduler::LateScope::~LateScope() {
    S().gameLateness = savedGame;
    S().realLateness = savedReal;
}

// The id counter isn't restarted, so a handle kept from before the reset can't match a new task.
void Scheduler::Reset() {
    State& s = S();
    s.gameLateness = s.realLateness = 0.0;
    // Tear down frames before clearing, so nested tasks end with their roots.
    for (auto& r : s.tasks) {
        // Set before the frame is destroyed, so a Finish reached from a destructor in that frame
        // returns at once.
        r->finished = true;
        r->root = Task();
    }
    s.tasks.clear();
    s.byId.clear();
    s.perOwner.clear();
    s.invokes.clear();
    s.hasFinished = false;
}

}  // namespace engine
