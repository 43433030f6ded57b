#pragma once

#include <memory>

#include "core/save/StatID.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Enemy;
class Hostage;
class StatCounter;

// Counts the spawns of an Enemy, a Hostage or both into a stat counter; unsubscribes when destroyed.
class OnSpawnStat : public engine::Behaviour {
public:
    void OnSpawn();

    void Awake() override;
    void OnDestroy() override;

    StatID statId = StatID::None;
    std::shared_ptr<StatCounter> counter;
    engine::Ref<Enemy> enemy;
    engine::Ref<Hostage> hostage;
};

}  // namespace zorvik
