#pragma once

#include <memory>

#include "core/save/StatID.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Projectile;
class StatCounter;

// Counts the interceptions of a Projectile into a stat counter; unsubscribes when destroyed.
class OnInterceptedStat : public engine::Behaviour {
public:
    void OnIntercepted(Projectile& intercepted);

    void Awake() override;
    void OnDestroy() override;

    StatID statId = StatID::None;
    std::shared_ptr<StatCounter> counter;
    engine::Ref<Projectile> projectile;
};

}  // namespace zorvik
