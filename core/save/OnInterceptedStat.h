#pragma once

#include <memory>

#include "core/save/StatID.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Projectile;
class StatCounter;

// Counts the interceptions of a Projectile into a stat counter; unsubscribes when destroyed. A
// pooled projectile empties its event lists each time it goes back to its pool, so the hook hears
// each new flight again.
class OnInterceptedStat : public engine::Behaviour {
public:
    void OnIntercepted(Projectile& intercepted);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    StatID statId = StatID::None;
    std::shared_ptr<StatCounter> counter;
    engine::Ref<Projectile> projectile;

private:
    void Subscribe();
    void OnProjectileDestroyed(Projectile& destroyed);

    bool subscribed = false;
};

}  // namespace zorvik
