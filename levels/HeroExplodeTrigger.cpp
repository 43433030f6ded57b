/*
 * Throws the hero with an explosion velocity and slows time for a while. Trigger changes the
 * hero's animation, spline, speed state and velocity, then takes the slow motion and starts a task
 * that gives it back. The slowMotion member is shared by Trigger, that task and OnDisable.
 */
#include "levels/HeroExplodeTrigger.h"

#include "core/time/TimeController.h"
#include "engine/physics/CharacterController.h"
#include "engine/reflect/Registration.h"
#include "engine/spline/Spline.h"
#include "hero/Hero.h"
#include "hero/HeroAudioController.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroExplodeTrigger> registration{"HeroExplodeTrigger", [](auto& c) {
    c.Field("followSpline", &HeroExplodeTrigger::followSpline)
        .Field("explosionVelocity", &HeroExplodeTrigger::explosionVelocity)
        .Field("additiveExplosionVelocity", &HeroExplodeTrigger::additiveExplosionVelocity)
        .Field("slowTimeDuration", &HeroExplodeTrigger::slowTimeDuration);
}};
constexpr float kSlowTimeScale = 0.2f;
}  // namespace

HeroExplodeTrigger::HeroExplodeTrigger() { Subscribe(); }

HeroExplodeTrigger::HeroExplodeTrigger(const HeroExplodeTrigger& other)
    : HeroEnvironmentTrigger(other),
      followSpline(other.followSpline),
      explosionVelocity(other.explosionVelocity),
      additiveExplosionVelocity(other.additiveExplosionVelocity),
      slowTimeDuration(other.slowTimeDuration) {
    Subscribe();
}

void HeroExplodeTrigger::Subscribe() {
    onTrigger.Add(this, &HeroExplodeTrigger::Trigger);
    // Re-entering a volume that was paused on leaving raises onResume, so the explosion repeats.
    onResume.Add(this, &HeroExplodeTrigger::Trigger);
}

void HeroExplodeTrigger::Awake() { Initialise(); }

void HeroExplodeTrigger::Trigger(Hero* hero) {
    if (!hero) return;
    hero->TriggerAnimationState(HeroAnimationStates::Fall, 0.0f, 0.2f);
    hero->SetFollowSpline(followSpline.Get());
    hero->HeroSpeedState(HeroSpeedState::Explode);
    engine::Vector3 velocity = explosionVelocity;
    // Taking off the current velocity makes the sum equal explosionVelocity: at a z speed of 6 and
    // an explosion of 10, 4 is added. In additive mode, or without a controller, the full 10 is
    // added.
    if (!additiveExplosionVelocity)
        if (const engine::CharacterController* controller = hero->controller.Get()) velocity -= controller->GetVelocity();
    hero->AddVelocity(velocity);
    if (HeroAudioController* audio = hero->heroAudio.Get()) audio->OnHurt();
    slowMotion.Slow(kSlowTimeScale, 0.1f, 0.6f);
    // Game time runs slowed, so this is about slowTimeDuration seconds of real time.
    StartTask(RestoreTimeScaleAfter(slowTimeDuration * kSlowTimeScale));
}

// Gives the slow motion back when the volume is disabled before the wait is over, so time does not
// depend on the task finishing.
void HeroExplodeTrigger::OnDisable() { slowMotion.Release(); }

engine::Task HeroExplodeTrigger::RestoreTimeScaleAfter(const float delay) {
    co_await engine::WaitSeconds{delay};
    slowMotion.Release();
}

}  // namespace zorvik
