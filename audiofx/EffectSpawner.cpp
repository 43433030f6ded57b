/*
 * Turns lifecycle and render callbacks into spawn attempts and lets through only those matching
 * the configured moment. Without a delay the effect spawns at once; otherwise a due time is stored
 * for Update to compare with game time. Update works only while the activated flag is set, which a
 * delayed attempt does and Stop or OnDisable undoes.
 */
#include "audiofx/EffectSpawner.h"

#include "audiofx/EffectManager.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::EnumRegistration<SpawnWhen> spawnWhenNames{"SpawnWhen",
                                                         {{"OnStart", SpawnWhen::OnStart},
                                                          {"OnVisible", SpawnWhen::OnVisible},
                                                          {"Custom", SpawnWhen::Custom},
                                                          {"OnEnable", SpawnWhen::OnEnable}}};

const engine::ClassRegistration<EffectSpawner> registration{"EffectSpawner", [](auto& c) {
    using E = EffectSpawner;
    c.Method("AttemptSpawn", &E::AttemptSpawn)
        .Method("Spawn", &E::Spawn)
        .Method("Stop", &E::Stop)
        .Field("spawnWhen", &E::spawnWhen)
        .Field("effectTemplate", &E::effectTemplate)
        .Field("delay", &E::delay)
        .Field("repeat", &E::repeat)
        .Field("repeatInterval", &E::repeatInterval)
        .Field("attachedEffect", &E::attachedEffect)
        .Field("spawnInEditMode", &E::spawnInEditMode)
        .Field("pooled", &E::pooled);
}};

constexpr size_t kDelayedSpawnCapacity = 8;
}  // namespace

void EffectSpawner::AttemptSpawn(const SpawnWhen moment) {
    if (moment != spawnWhen) return;
    if (delay <= 0.0f) {
        Spawn();
        return;
    }
    activated = true;
    if (delayedSpawns.capacity() < kDelayedSpawnCapacity) delayedSpawns.reserve(kDelayedSpawnCapacity);
    // Stored as an absolute time: a delay of 1.5 at time 12 is due at 13.5.
    delayedSpawns.push_back(static_cast<float>(engine::Time::GameTime()) + delay);
}

void EffectSpawner::Spawn() {
    hasSpawned = true;
    const engine::Transform* own = GetTransform();
    EffectManager::SpawnEffect(effectTemplate.Get(), own->GetPosition(), own->GetRotation(), GetTransform());
}

void EffectSpawner::Start() {
    AttemptSpawn(SpawnWhen::OnStart);
    repeatTimer = repeatInterval.RandomRange();
}

void EffectSpawner::OnEnable() {
    AttemptSpawn(SpawnWhen::OnEnable);
    repeatTimer = repeatInterval.RandomRange();
}

// Due times stay in the list, so any that have passed spawn in the first Update after another
// delayed attempt.
void EffectSpawner::OnDisable() { activated = false; }

void EffectSpawner::Update() {
    if (!activated) return;
    const float now = static_cast<float>(engine::Time::GameTime());
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (size_t i = delayedSpawns.size(); i-- > 0;) {
        if (delayedSpawns[i] > now) continue;
        delayedSpawns.erase(delayedSpawns.begin() + static_cast<std::ptrdiff_t>(i));
        Spawn();
    }
    // The timer runs only after a first spawn, and a drawn interval of 0 or less ends the repeats.
    // Overshoot is dropped: each new interval counts in full from the frame that spawned.
    if (hasSpawned && repeat && repeatTimer > 0.0f) {
        repeatTimer -= engine::Time::DeltaTime();
        if (repeatTimer <= 0.0f) {
            repeatTimer = repeatInterval.RandomRange();
            Spawn();
        }
    }
}

void EffectSpawner::OnWillRenderObject(engine::Camera* camera) {
    if (!camera || camera != engine::Camera::Main()) return;
    const int64_t frame = engine::Time::FrameCount();
    // Only a gap in visibility counts as becoming visible. Seen in frames 10 and 11, the object
    // makes no attempt in 11; seen again in frame 20, it does. Further render calls within one
    // frame change nothing.
    if (lastVisible + 1 < frame) AttemptSpawn(SpawnWhen::OnVisible);
    lastVisible = frame;
}

}  // namespace zorvik
