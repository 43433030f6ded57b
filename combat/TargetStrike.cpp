/*
 * Runs one strike as a task spread over many frames. The slot's activation starts it; it waits for
 * a touch, fixes one aim, then moves the muzzle along a straight line while it presses, holds and
 * releases the trigger. The slot's reset stops it at whatever step it has reached, while
 * `LateUpdate` steps the weapon whether or not a strike is running.
 */
#include "combat/TargetStrike.h"

#include <cmath>

#include "audiofx/SoundEffectManager.h"
#include "combat/PowerUp.h"
#include "combat/TargetingInfo.h"
#include "combat/Weapon.h"
#include "core/runtime/InputData.h"
#include "core/runtime/InputManager.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroCamera.h"

namespace zorvik {

namespace {
using S = TargetStrike;
const engine::ClassRegistration<S> registration{"TargetStrike", [](auto& c) {
    c.Field("strikeHeight", &S::strikeHeight)
        .Field("weapon", &S::weapon)
        .Field("activatedClip", &S::activatedClip)
        .Field("fireClip", &S::fireClip);
}};
}  // namespace

void TargetStrike::Awake() {
    powerUp = GetComponent<PowerUp>();
    if (PowerUp* slot = powerUp.Get()) {
        slot->onActivate.Add(this, &TargetStrike::OnActivate);
        slot->onReset.Add(this, &TargetStrike::OnReset);
    }
}

void TargetStrike::OnDisable() {
    if (PowerUp* slot = powerUp.Get()) slot->Reset();
}

void TargetStrike::LateUpdate() {
    if (Weapon* own = weapon.Get()) own->WeaponLateUpdate();
}

void TargetStrike::OnActivate() {
    StartTask(Activate());
}

// A strike stopped part way leaves the weapon with what was left in its clip.
void TargetStrike::OnReset() {
    StopAllTasks();
}

void TargetStrike::PlayClip(engine::Object* clip, const bool uiSound) const {
    if (!clip) return;
    if (uiSound)
        SoundEffectManager::PlayUISound(clip, nullptr);
    else
        SoundEffectManager::Play(clip, nullptr);
}

// `pass` is taken by value because the task outlives the call: a reference to the caller's
// temporary would dangle once the task has waited.
engine::Task TargetStrike::Strike(const Pass pass) {
    PlayClip(activatedClip.Get(), pass.uiSounds);

    // The touch that activated the slot, one a menu took, or one held from before is not the target.
    InputData* touch = nullptr;
    while (true) {
        const std::vector<InputData*>& samples = InputManager::inputData();
        if (!samples.empty() && !samples.front()->processed &&
            samples.front()->phase == engine::TouchPhase::Began) {
            touch = samples.front();
            break;
        }
        co_await engine::NextFrame{};
    }
    PlayClip(fireClip.Get(), pass.uiSounds);
    // Marked before the early exit below, so the touch is used up even when nothing can be aimed.
    touch->processed = true;

    // Without a hero, a camera or a weapon there is nothing to aim: the strike ends, its slot recharges.
    Hero* hero = Hero::GetHero();
    const HeroCamera* rig = HeroCamera::Instance();
    const engine::Camera* camera =
        rig ? (pass.viewCamera ? rig->cameraNode.Get() : rig->aimCamera.Get()) : nullptr;
    Weapon* own = weapon.Get();
    if (!hero || !camera || !own) co_return;
    engine::Ray aim = camera->ScreenPointToRay(touch->position);
    const TargetingInfo targeting = hero->GetTargetingInfo(aim, own, true, nullptr);

    const engine::Vector3 target = targeting.GetTargetingPosition(0.0f);
    engine::Vector3 centre = target + engine::Vector3::Up() * strikeHeight;
    if (pass.fallTimeShift) {
        const float gravity = engine::Physics::GetGravity().Magnitude();
        const float fall = gravity > 0.0f ? std::sqrt(strikeHeight / gravity) : 0.0f;
        centre -= pass.direction * fall;
    }
    // Set once, after any shift of the centre, and kept for the whole pass: only the origin moves
    // from here on. A centre moved back along the pass makes the aim lean forward.
    aim.direction = (target - centre).Normalized();
    const float duration =
        own->bulletsPerSecond > 0.0f ? static_cast<float>(own->ammoMax) / own->bulletsPerSecond : 0.0f;
    // The line is halved around `centre`: 10 rounds at 5 per second last 2 seconds, so a pass
    // velocity of 3 runs from 3 units before it to 3 after.
    const engine::Vector3 start = centre - pass.direction * (duration * 0.5f);
    const engine::Vector3 end = centre + pass.direction * (duration * 0.5f);
    const auto placeAt = [&](const engine::Vector3& at) {
        if (engine::Transform* muzzle = own->muzzel.Get()) muzzle->SetPosition(at);
        aim.origin = at;
    };

    placeAt(start);
    own->OnTriggerPressed(aim, targeting);
    while (weapon && own->HasAmmo()) {
        // Progress follows the rounds spent rather than time, so with 5 of 10 left the muzzle is
        // at the centre. A capacity of 0 cannot be divided by and counts as finished.
        const float fired = own->ammoMax > 0
                                ? 1.0f - static_cast<float>(own->Ammo()) / static_cast<float>(own->ammoMax)
                                : 1.0f;
        placeAt(engine::Vector3::Lerp(start, end, fired));
        own->OnTriggerHeld(aim, targeting);
        co_await engine::NextFrame{};
    }
    // The weapon may be destroyed during a wait, and `own` is a plain pointer, so the reference is
    // tested again before it is used.
    if (!weapon) co_return;
    placeAt(end);
    own->OnTriggerReleased(aim, targeting);
    own->EndReload();
}

}  // namespace zorvik
