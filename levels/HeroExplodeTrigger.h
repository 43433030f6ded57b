#pragma once

#include "core/time/TimeController.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "levels/HeroEnvironmentTrigger.h"

namespace engine {
class Spline;
}  // namespace engine

namespace zorvik {

// Throws the hero through the air in slow motion.
class HeroExplodeTrigger : public HeroEnvironmentTrigger {
public:
    HeroExplodeTrigger();
    HeroExplodeTrigger(const HeroExplodeTrigger& other);

    void Awake() override;
    void OnDisable() override;

    void Trigger(Hero* hero);

    engine::Ref<engine::Spline> followSpline;
    engine::Vector3 explosionVelocity{1.0f, 1.0f, 0.0f};
    bool additiveExplosionVelocity = false;
    float slowTimeDuration = 1.0f;

private:
    void Subscribe();
    engine::Task RestoreTimeScaleAfter(float delay);

    // The throw's slow motion: however its timer stops, it is undone.
    SlowMotionHold slowMotion;
};

}  // namespace zorvik
