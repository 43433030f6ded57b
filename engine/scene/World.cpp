#include "engine/scene/World.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
struct Pending {
    ObjectId id;
    double dueTime;
    bool realTime;
};

struct State {
    std::unordered_map<ObjectId, std::unique_ptr<Object>> assets;
    std::vector<Pending> pending;
};

State& S() {
    static State s;
    return s;
}

const Statics::Registration reset{"World", [] { World::Reset(); }, -50};
}  // namespace

void World::Adopt(std::unique_ptr<Object> asset) {
    const ObjectId id = asset->GetInstanceId();
    S().assets.emplace(id, std::move(asset));
}

void World::ScheduleDestroy(Object* object, float delaySeconds, bool realTime) {
    if (delaySeconds <= 0.0f) {
        object->markedForDestruction = true;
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
        s.pending = std::move(later);
        if (due.empty()) break;
        for (const Pending& p : due) {
            Object* object = detail::Lookup(p.id);
            if (!object) continue;
            object->markedForDestruction = true;
            object->DestroyNow();
        }
    }
}

void World::ReleaseAsset(Object* asset) { S().assets.erase(asset->GetInstanceId()); }

void World::Reset() {
    S().pending.clear();
    S().assets.clear();
}

}  // namespace engine
