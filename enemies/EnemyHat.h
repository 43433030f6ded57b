#pragma once

#include <string>

#include "combat/ImpactResult.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace zorvik {

class Blinker;
class Callout;
class Coin;
class Enemy;
class Health;
class RendererExtra;
class Shootable;

// Headgear an enemy may wear, with a health of its own. Shot off, it pays a coin, shows a callout
// and tumbles away loose; every further hit pushes it and counts toward the headshot streak. It
// blinks out at the end of its life and goes back to its pool with its wearer.
class EnemyHat : public engine::Behaviour {
public:
    static constexpr float maxUpwardTiltRadians = 0.4363f;

    void OnBegin();
    void Remove();
    void OnImpact(const ImpactResult& impactResult);
    void BlinkMe();
    void DestroyMe();
    void OnEndOfLevelAutoPool() { DestroyMe(); }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<zorvik::Health> health;
    engine::Ref<Shootable> shootable;
    engine::Ref<engine::Rigidbody> Rigidbody;
    // The wearer's hit zones ignore it.
    engine::Ref<engine::Collider> Collider;
    engine::Ref<Callout> hatHitCallout;
    engine::Ref<Coin> coinTemplate;
    std::string deathObjectiveEvent;
    bool isHat = true;
    engine::Ref<RendererExtra> rendererExtra;
    engine::Ref<Blinker> blinkout;

    // Runtime. The wearer; cleared when the hat comes off or goes.
    engine::Ref<Enemy> enemy;
    // The enemy whose spawn took it from the pool, until it goes back: only that enemy's death
    // and removal act on it, not those of an earlier wearer of the same pooled hat.
    engine::Ref<Enemy> spawnedBy;
    int defaultLayer = 0;
    bool blinking = false;
    bool destroyed = false;
    float deathTimer = -1.0f;

private:
    bool Worn() const;
};

}  // namespace zorvik
