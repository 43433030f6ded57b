#include "engine/scene/SceneLoop.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
struct Entry {
    Component* component;  // null once the component died
    int order;
    uint64_t sequence;
};

bool Before(const Entry& a, const Entry& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
}
}  // namespace

namespace detail {
// One phase's list. A component knows its slot here, so its death clears the entry at once and the
// pass reads nothing but the entries and the components it calls; cleared entries are swept out now
// and then, and new ones merged in at the start of a pass.
struct UpdateList {
    int phase = 0;  // index into Component::loopSlots
    std::vector<Entry> entries;
    std::vector<Entry> pending;
    std::vector<Entry> merged;  // kept for reuse
    size_t dead = 0;

    void Add(const Entry& e) {
        e.component->loopSlots[phase] = detail::kPendingSlot;
        pending.push_back(e);
    }

    void Remove(Component* c) {
        uint32_t& slot = c->loopSlots[phase];
        if (slot == detail::kPendingSlot) {
            for (Entry& e : pending)
                if (e.component == c) e.component = nullptr;
        } else if (slot < entries.size() && entries[slot].component == c) {
            entries[slot].component = nullptr;
            ++dead;
        }
        slot = detail::kNoSlot;
    }

    void Reindex(size_t from) {
        for (size_t i = from; i < entries.size(); ++i)
            if (Component* c = entries[i].component) c->loopSlots[phase] = static_cast<uint32_t>(i);
    }

    void Merge() {
        if (dead > 64 && dead * 2 > entries.size()) {
            std::erase_if(entries, [](const Entry& e) { return e.component == nullptr; });
            dead = 0;
            Reindex(0);
        }
        std::erase_if(pending, [](const Entry& e) { return e.component == nullptr; });
        if (pending.empty()) return;
        std::sort(pending.begin(), pending.end(), Before);
        // Only the entries from the first new one on move.
        const auto at = std::upper_bound(entries.begin(), entries.end(), pending.front(), Before);
        const size_t first = static_cast<size_t>(at - entries.begin());
        merged.clear();
        std::merge(at, entries.end(), pending.begin(), pending.end(), std::back_inserter(merged), Before);
        entries.resize(first);
        entries.insert(entries.end(), merged.begin(), merged.end());
        pending.clear();
        Reindex(first);
    }

    template <class F>
    void Run(F step) {
        Merge();
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = entries[i].component;
            if (c && c->IsLive() && c->HasStarted() && !c->IsMarkedForDestruction()) {
                const Log::Scope running(c);
                step(c);
            }
        }
    }

    void Clear() {
        entries.clear();
        pending.clear();
        dead = 0;
    }
};

}  // namespace detail

namespace {

struct State {
    detail::UpdateList update{0, {}, {}, {}, 0};
    detail::UpdateList lateUpdate{1, {}, {}, {}, 0};
    detail::UpdateList fixedUpdate{2, {}, {}, {}, 0};
    // Components waiting for their Start, with the game and real time they were asked for it.
    struct PendingStart {
        Component* component;
        ObjectId id;
        double game;
        double real;
    };
    std::vector<PendingStart> starts;
    int batchDepth = 0;
    std::vector<ObjectId> batchRoots;
    uint64_t sequence = 0;
};

// Kept for the whole program: components owned by other statics may die while statics are destroyed.
State& S() {
    static auto* s = new State();
    return *s;
}

const Statics::Registration reset{"SceneLoop", [] { SceneLoop::Reset(); }, -70};

template <class F>
void ForEachLiveComponent(F f) {
    for (GameObject* root : GameObject::LoadedRoots()) {
        if (!root->ActiveInHierarchy()) continue;
        for (Component* c : root->GetComponentsInChildren<Component>()) f(c);
    }
}
}  // namespace

void SceneLoop::Register(Component* c) {
    State& s = S();
    const Entry e{c, c->GetClassInfo() ? c->GetClassInfo()->executionOrder : 0, c->sequence};
    if (c->callbacks & detail::kUpdate) s.update.Add(e);
    if (c->callbacks & detail::kLateUpdate) s.lateUpdate.Add(e);
    if (c->callbacks & detail::kFixedUpdate) s.fixedUpdate.Add(e);
}

void SceneLoop::Unregister(Component* c) {
    State& s = S();
    if (c->loopSlots[0] != detail::kNoSlot) s.update.Remove(c);
    if (c->loopSlots[1] != detail::kNoSlot) s.lateUpdate.Remove(c);
    if (c->loopSlots[2] != detail::kNoSlot) s.fixedUpdate.Remove(c);
}

void SceneLoop::RequestStart(Component* c) {
    if (c->started || c->pendingStart) return;
    c->pendingStart = true;
    S().starts.push_back({c, c->GetInstanceId(), Time::FrameTime() - Scheduler::Lateness(),
                          Time::RealTime() - Scheduler::RealLateness()});
}

void SceneLoop::RefreshLive(Component* c) {
    GameObject* go = c->gameObject;
    const bool should = c->awoken && go && go->ActiveInHierarchy() && c->IsEnabledSelf() && !go->IsTemplate();
    if (should == c->live) return;
    c->live = should;
    const Log::Scope running(c);
    if (should) {
        c->OnEnable();
        if (Object::IsAlive(c->GetInstanceId()) && !c->started) RequestStart(c);
    } else {
        c->OnDisable();
    }
}

void SceneLoop::RunStarts() {
    State& s = S();
    // Starts may create objects whose Start also runs in this pass.
    for (int round = 0; round < 64 && !s.starts.empty(); ++round) {
        struct Due {
            Component* component;
            ObjectId id;
            int order;
            double game;
            double real;
        };
        std::vector<Due> batch;
        batch.reserve(s.starts.size());
        // Entries whose component was destroyed since they were queued are dropped unread.
        for (const auto& p : s.starts)
            if (detail::Lookup(p.id) == p.component)
                batch.push_back({p.component, p.id, p.component->GetClassInfo() ? p.component->GetClassInfo()->executionOrder : 0,
                                 p.game, p.real});
        s.starts.clear();
        std::stable_sort(batch.begin(), batch.end(), [](const Due& a, const Due& b) { return a.order < b.order; });
        for (const Due& d : batch) {
            Component* c = d.component;
            if (detail::Lookup(d.id) != c) continue;
            c->pendingStart = false;
            if (c->started || c->IsMarkedForDestruction()) continue;
            // A component that is not live waits until it is enabled again.
            if (!c->live) continue;
            c->started = true;
            // A component made during an earlier frame began then: what it times from its Start
            // counts from that moment, not from this frame's.
            const Scheduler::LateScope late(Time::FrameTime() - d.game, Time::RealTime() - d.real);
            const Log::Scope running(c);
            c->Start();
        }
    }
}

void SceneLoop::RunFixedUpdate() {
    S().fixedUpdate.Run([](Component* c) { c->FixedUpdate(); });
}
void SceneLoop::RunUpdate() {
    S().update.Run([](Component* c) { c->Update(); });
}
void SceneLoop::RunLateUpdate() {
    S().lateUpdate.Run([](Component* c) { c->LateUpdate(); });
}

void SceneLoop::BroadcastApplicationPause(bool paused) {
    ForEachLiveComponent([&](Component* c) {
        if (c->IsLive()) c->OnApplicationPause(paused);
    });
}
void SceneLoop::BroadcastApplicationFocus(bool focused) {
    ForEachLiveComponent([&](Component* c) {
        if (c->IsLive()) c->OnApplicationFocus(focused);
    });
}
void SceneLoop::BroadcastApplicationQuit() {
    ForEachLiveComponent([&](Component* c) {
        if (c->IsLive()) c->OnApplicationQuit();
    });
}

void SceneLoop::BeginBatch() { ++S().batchDepth; }

void SceneLoop::EndBatch() {
    State& s = S();
    if (s.batchDepth == 0 || --s.batchDepth > 0) return;
    std::vector<ObjectId> roots;
    roots.swap(s.batchRoots);
    for (ObjectId id : roots)
        if (auto* go = dynamic_cast<GameObject*>(detail::Lookup(id)); go && go->ActiveInHierarchy())
            GameObject::ActivateTree(go);
}

bool SceneLoop::InBatch() { return S().batchDepth > 0; }
void SceneLoop::AddToBatch(GameObject* root) { S().batchRoots.push_back(root->GetInstanceId()); }
uint64_t SceneLoop::NextSequence() { return ++S().sequence; }

void SceneLoop::Reset() {
    State& s = S();
    s.update.Clear();
    s.lateUpdate.Clear();
    s.fixedUpdate.Clear();
    s.starts.clear();
    s.batchDepth = 0;
    s.batchRoots.clear();
    s.sequence = 0;
}

}  // namespace engine
