/*
 * Drives a rigid body along the x axis while its state is Rolling. StartChase releases the body to
 * physics, FixedUpdate then holds its speed, and StopChase or ResetChase makes it kinematic again
 * and silences the rolling sound. The difference is the place: a stop leaves the body where it was
 * halted, a reset returns it to its parent's origin.
 */
#include "levels/ChaseObject.h"

#include "debug/DebugSoakTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ChaseObject> registration{"ChaseObject", [](auto& c) {
                                                              using C = ChaseObject;
                                                              c.Method("StartChase", &C::StartChase)
                                                                  .Method("StopChase", &C::StopChase)
                                                                  .Method("ResetChaseEvent",
                                                                          &C::ResetChaseEvent)
                                                                  .Field("body", &C::body)
                                                                  .Field("catchupSpeed", &C::catchupSpeed)
                                                                  .Field("rollingSound", &C::rollingSound)
                                                                  .Field("state", &C::state);
                                                          }};
const engine::EnumRegistration<ChadeState> stateNames{
    "ChadeState", {{"Set", ChadeState::Set}, {"Rolling", ChadeState::Rolling}, {"Ended", ChadeState::Ended}}};
// Above the hero's run so that it catches up; the soak's runs see it at exactly this.
constexpr float kChaseSpeed = 5.0f;
}  // namespace

// The hero holds the subscription weakly: a chase object that is gone is never called.
void ChaseObject::Start() {
    if (Hero* hero = Hero::GetHero()) hero->onRespawn.Add(this, &ChaseObject::ResetChase);
}

void ChaseObject::StartChase() {
    state = ChadeState::Rolling;
    // A kinematic body ignores forces, so without this the pushes from FixedUpdate would not move
    // it.
    if (engine::Rigidbody* rolling = body.Get()) rolling->SetIsKinematic(false);
    if (engine::AudioSource* sound = rollingSound.Get()) sound->Play();
}

void ChaseObject::StopChase() {
    if (engine::Rigidbody* rolling = body.Get()) rolling->SetIsKinematic(true);
    if (engine::AudioSource* sound = rollingSound.Get()) sound->Stop();
    state = ChadeState::Ended;
}

// Zero local position and identity rotation are the resting pose, so the body's parent marks where
// the chase begins. The state becomes Ended, and the body waits there until StartChase is called
// again.
void ChaseObject::ResetChase() {
    if (engine::Rigidbody* rolling = body.Get()) {
        rolling->SetIsKinematic(true);
        rolling->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
        rolling->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
        rolling->SetVelocity(engine::Vector3::Zero());
    }
    if (engine::AudioSource* sound = rollingSound.Get()) sound->Stop();
    state = ChadeState::Ended;
}

void ChaseObject::ResetChaseEvent() {
    ResetChase();
}

void ChaseObject::FixedUpdate() {
    engine::Rigidbody* rolling = body.Get();
    if (state != ChadeState::Rolling || !rolling || rolling->IsKinematic()) return;
    const float target = DebugSoakTest::IsEnabled() ? kChaseSpeed : catchupSpeed + kChaseSpeed;
    // Adds just the missing speed, regardless of mass. With the default catchupSpeed of 1 the
    // target is 6, so a body moving at 4 gets 2 more and one at 7 is slowed by 1. The y and z
    // speeds are left alone, so gravity still acts on it.
    rolling->AddForce({target - rolling->GetVelocity().x, 0.0f, 0.0f}, engine::ForceMode::VelocityChange);
}

}  // namespace zorvik
