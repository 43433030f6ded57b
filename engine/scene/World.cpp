/*
 * Keeps the game objects and the run-time assets in one shared state and destroys them late.
 * ScheduleDestroy only queues an id with a due time; FlushDestroyed later finds the object by that
 * id and calls DestroyNow. Free and ReleaseAsset are the calls that delete a single game object or
 * asset, while Reset drops everything at once.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
struct Pending {
    ObjectId id;
    double dueTime;
    bool realTime;
};

struct State {
    std::vector<std::unique_ptr<GameObject>> objects;
    int buildingTemplate = 0;
    std::unordered_map<ObjectId, std::unique_ptr<Object>> assets;
    std::vector<Pending> pending;
};

State& S() {
    static State s;
    return s;
}

const Statics::Registration reset{"World", [] { World::Reset(); }, -50};
}  // namespace

GameObject* World::Own(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    raw->ownerIndex = S().objects.size();
    S().objects.push_back(std::move(object));
    return raw;
}

// The stored index makes removal constant-time: the last object moves into the gap. With A, B, C
// held, freeing A puts C at index 0 and leaves two. An object that is not at its recorded index is
// ignored.
void World::Free(GameObject* object) {
    auto& objects = S().objects;
    const size_t index = object->ownerIndex;
    if (index >= objects.size() || objects[index].get() != object) return;
    // Held until the function returns, so the destructor runs when the list and indices are
    // consistent again.
    std::unique_ptr<GameObject> doomed = std::move(objects[index]);
    if (index + 1 != objects.size()) {
        objects[index] = std::move(objects.back());
        objects[index]->ownerIndex = index;
    }
    objects.pop_back();
}

size_t World::GameObjectCount() { return S().objects.size(); }
// A counter, not a flag, so template builds can nest; each begin needs its own end.
void World::BeginTemplate() { ++S().buildingTemplate; }
void World::EndTemplate() { --S().buildingTemplate; }
bool World::BuildingTemplate() { return S().buildingTemplate > 0; }

void World::Adopt(std::unique_ptr<Object> asset) {
    // Read before the move, since the pointer is empty afterwards.
    const ObjectId id = asset->GetInstanceId();
    S().assets.emplace(id, std::move(asset));
}

void World::ScheduleDestroy(Object* object, float delaySeconds, bool realTime) {
    if (delaySeconds <= 0.0f) {
        if (auto* go = dynamic_cast<GameObject*>(object))
            go->MarkSubtree();
        else
            object->markedForDestruction = true;
        // Due time zero puts it in the next flush. A delayed object, in contrast, stays unmarked
        // until its time comes.
        S().pending.push_back({object->GetInstanceId(), 0.0, false});
        return;
    }
    const double now = realTime ? Time::RealTime() : Time::GameTime();
    S().pending.push_back({object->GetInstanceId(), now + delaySeconds, realTime});
}

void World::FlushDestroyed() {
    State& s = S();
    // Destructions may destroy more objects; those run in the same flush.
    for (size_t guard = 0; guard < 16 && !s.pending.empty(); ++guard) {
        std::vector<Pending> due;
        std::vector<Pending> later;
        for (const Pending& p : s.pending) {
            const double now = p.realTime ? Time::RealTime() : Time::GameTime();
            (p.dueTime <= now ? due : later).push_back(p);
        }
        // Stored before any destruction runs, because DestroyNow may append to the pending list.
        s.pending = std::move(later);
        if (due.empty()) break;
        for (const Pending& p : due) {
            Object* object = detail::Lookup(p.id);
            // An object queued twice, or gone before its time, is no longer found and is skipped.
            if (!object) continue;
            object->markedForDestruction = true;
            object->DestroyNow();
        }
    }
}

void World::ReleaseAsset(Object* asset) { S().assets.erase(asset->GetInstanceId()); }

size_t World::AssetCount() { return S().assets.size(); }

void World::Reset() {
    State& s = S();
    s.pending.clear();
    s.buildingTemplate = 0;
    // Objects go without callbacks: the whole world is being thrown away.
    std::vector<std::unique_ptr<GameObject>> objects;
    // Emptied first, so a destructor that calls Free finds no entry and returns.
    objects.swap(s.objects);
    objects.clear();
    s.assets.clear();
}

}  // namespace engine
