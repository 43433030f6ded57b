#pragma once

#include <cstdint>

#include "combat/Warhead.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace zorvik {

class Shootable;

// The screen-clearing blast: every registered target whose aim point is on screen (or a tenth of
// the view beyond an edge) is hit once per body with at least its current hit points, the force
// falling off with distance. Nothing blocks it; targets immune to screen blasts are hit only inside
// the ordinary explosion ellipsoid. It never hits the hero, and a combo prop it kills excites him.
class ExplosionScreenWarhead : public Warhead {
public:
    // One candidate target.
    struct ExplosionImpactInfo {
        engine::Ref<engine::Collider> collider;
        engine::Ref<engine::Rigidbody> rigidbody;
        engine::Ref<Shootable> shootable;
        // The target's aim point minus the explosion origin.
        engine::Vector3 direction;
        engine::Vector3 impactPoint;
    };

    ExplosionScreenWarhead();
    ExplosionScreenWarhead(const ExplosionScreenWarhead& other);

    // Scene data.
    engine::Ref<Warhead> deathWarhead;
    engine::Ref<engine::GameObject> deathWarheadEffect;
    float deathWarheadDamage = 1.0f;
    int32_t deathWarheadImpactForce = 1;
    // The distance over which the force falls from full to its floor.
    float minForceDistance = 30.0f;
    // The ellipsoid that immune targets must be inside; never replaced by the shot's radius.
    float radius = 10.0f;
    float widthScalar = 1.0f;

    // How far past the view's edge an aim point still counts, in viewport units.
    static constexpr float screenMargin = 0.1f;
    static constexpr float excitementDelay = 0.3f;

private:
    void OnDetonate(const WeaponProjectileInfo& projectileInfo, const engine::Vector3& position,
                    const engine::Quaternion& rotation);
};

}  // namespace zorvik
