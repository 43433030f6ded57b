/*
 * Keeps a seated rider's body at rest until the motorcycle reports that mounting has begun, then
 * throws the body off in a short task. The task runs in a fixed order: free the body, push it,
 * brake it, wait, and release the brake.
 */
#include "enemies/HijackedRidingNinja.h"

#include "audiofx/SoundEffectManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "hero/Motorcycle.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HijackedRidingNinja> registration{"HijackedRidingNinja", [](auto& c) {
    c.Field("Rigidbody", &HijackedRidingNinja::Rigidbody)
        .Field("deathClip", &HijackedRidingNinja::deathClip)
        .Field("motorcycle", &HijackedRidingNinja::motorcycle);
}};
}  // namespace

void HijackedRidingNinja::Awake() {
    if (engine::Rigidbody* body = Rigidbody.Get()) body->Sleep();
    if (Motorcycle* bike = motorcycle.Get()) bike->onMountStarted.Add(this, &HijackedRidingNinja::OnMounted);
}

void HijackedRidingNinja::OnDestroy() {
    if (Motorcycle* bike = motorcycle.Get()) bike->onMountStarted.Remove(this, &HijackedRidingNinja::OnMounted);
}

void HijackedRidingNinja::OnMounted(Hero* /*hero*/) { StartTask(KnockedOff()); }

engine::Task HijackedRidingNinja::KnockedOff() {
    engine::Rigidbody* body = Rigidbody.Get();
    // Must come before the push, since a kinematic body ignores forces.
    if (body) body->SetIsKinematic(false);
    SoundEffectManager::Play(deathClip.Get(), GetGameObject());
    if (body) {
        // Toward world back whatever the bike's heading.
        body->AddForce(engine::Vector3::Back() * 10.0f, engine::ForceMode::VelocityChange);
        // Heavy drag eats up the speed of 10 just given, so the body is flung only a short way.
        body->SetDrag(10.0f);
    }
    // Counted in game time: at 60 frames a second the brake holds for about 18 frames.
    float left = 0.3f;
    while (left > 0.0f) {
        co_await engine::NextFrame{};
        left -= engine::Time::DeltaTime();
    }
    // Looked up again because the body may have been destroyed during the wait.
    if (engine::Rigidbody* falling = Rigidbody.Get()) falling->SetDrag(0.0f);
}

}  // namespace zorvik
