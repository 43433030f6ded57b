#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace zorvik {

class Enemy;
class Hero;

// A gun bone that keeps its muzzle (the negative forward axis) on the hero while its enemy lives.
class EnemyGun : public engine::Behaviour {
public:
    static constexpr float aimedDot = 0.9f;

    void OnKilled() { alive = false; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // Runtime.
    bool alive = true;
    engine::Ref<Enemy> enemy;
    engine::Ref<engine::Transform> parent;
    engine::Ref<Hero> hero;
};

}  // namespace zorvik
