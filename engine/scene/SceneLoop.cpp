#include "engine/scene/SceneLoop.h"

#include <algorithm>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

namespace {
struct Entry {
    Component* component;
    ObjectId id;
    int order;
    uint64_t sequence;
};

bool Before(const Entry& a, const Entry& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
}

// One phase's list: entries are checked against the live table as they are visited, and the dead ones
// are swept out now and then, so destruction never touches the lists.
struct PhaseList {
    std::vector<Entry> entries;
    std::vector<Entry> pending;
    size_t dead = 0;

    void Add(const Entry& e) { pending.push_back(e); }

    void Merge() {
        if (dead > 64 && dead * 2 > entries.size()) {
            std::erase_if(entries, [](const Entry& e) { return detail::Lookup(e.id) != e.component; });
            dead = 0;
        }
        if (pending.empty()) return;
        std::sort(pending.begin(), pending.end(), Before);
        const size_t middle = entries.size();
        entries.insert(entries.end(), pending.begin(), pending.end());
        pending.clear();
        std::inplace_merge(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(middle), entries.end(), Before);
    }

    template <class F>
    void Run(F step) {
        Merge();
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i) {
            const Entry& e = entries[i];
            if (detail::Lookup(e.id) != e.component) {
                ++dead;
                continue;
            }
            Component* c = e.component;
            if (c->IsLive() && c->HasStarted() && !c->IsMarkedForDestruction()) step(c);
        }
    }

    void Clear() {
        entries.clear();
        pending.clear();
        dead = 0;
    }
};

struct State {
    PhaseList update;
    PhaseList lateUpdate;
    PhaseList fixedUpdate;
    std::vector<std::pair<Component*, ObjectId>> starts;
    int batchDepth = 0;
    std::vector<ObjectId> batchRoots;
    uint64_t sequence = 0;
};

State& S() {
    static State s;
    return s;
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
    const Entry e{c, c->GetInstanceId(), c->GetClassInfo() ? c->GetClassInfo()->executionOrder : 0, c->sequence};
    if (c->callbacks & detail::kUpdate) s.update.Add(e);
    if (c->callbacks & detail::kLateUpdate) s.lateUpdate.Add(e);
    if (c->callbacks & detail::kFixedUpdate) s.fixedUpdate.Add(e);
}

void SceneLoop::RequestStart(Component* c) {
    if (c->started || c->pendingStart) return;
    c->pendingStart = true;
    S().starts.emplace_back(c, c->GetInstanceId());
}

void SceneLoop::RefreshLive(Component* c) {
    GameObject* go = c->gameObject;
    const bool should = c->awoken && go && go->ActiveInHierarchy() && c->IsEnabledSelf() && !go->IsTemplate();
    if (should == c->live) return;
    c->live = should;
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
        };
        std::vector<Due> batch;
        batch.reserve(s.starts.size());
        // Entries whose component was destroyed since they were queued are dropped unread.
        for (auto [c, id] : s.starts)
            if (detail::Lookup(id) == c) batch.push_back({c, id, c->GetClassInfo() ? c->GetClassInfo()->executionOrder : 0});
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
