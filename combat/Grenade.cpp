/*
 * Ties a power-up slot to the hero's grenade throwing. Awake subscribes to the slot's events:
 * initialising finds the hero and follows his animation states, activating starts the Activate
 * task, and resetting disarms him and stops the task. Each state change decides again whether the
 * slot is blocked. The task spans many frames, so the hero can vanish while it waits and is tested
 * again before it goes on.
 */
#include "combat/Grenade.h"

#include "audiofx/EffectManager.h"
#include "audiofx/SoundEffectManager.h"
#include "combat/PowerUp.h"
#include "engine/io/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"

namespace zorvik {

namespace {
using G = Grenade;
const engine::ClassRegistration<G> registration{"Grenade", [](auto& c) {
    c.Field("ammo", &G::ammo)
        .Field("activationEffect", &G::activationEffect)
        .Field("activatedClip", &G::activatedClip)
        .Field("throwTime", &G::throwTime)
        .Field("powerUp", &G::powerUp);
}};
}  // namespace

void Grenade::Awake() {
    if (!powerUp) {
        engine::Log::Warning(
            GetGameObject()->GetName() + " has no power-up set; looking up GetComponent<PowerUp>()",
            GetGameObject());
        // Done before the subscriptions below, so a slot found here is wired like one set in the
        // scene.
        powerUp = GetComponent<PowerUp>();
    }
    if (PowerUp* slot = powerUp.Get()) {
        slot->onActivate.Add(this, &Grenade::OnActivate);
        slot->onReset.Add(this, &Grenade::OnReset);
        slot->onInitialise.Add(this, &Grenade::OnInitialise);
    }
}

void Grenade::OnDisable() {
    if (PowerUp* slot = powerUp.Get()) slot->Reset();
}

void Grenade::OnDestroy() {
    if (Hero* known = hero.Get())
        known->onTriggerAnimationState.Remove(this, &Grenade::OnCanThrowGrenadeChanged);
}

void Grenade::OnInitialise() {
    // Unsubscribes first, so initialising again does not leave two handlers on the same hero or
    // one on a former hero.
    if (Hero* previous = hero.Get())
        previous->onTriggerAnimationState.Remove(this, &Grenade::OnCanThrowGrenadeChanged);
    hero = Hero::GetHero();
    if (Hero* found = hero.Get())
        found->onTriggerAnimationState.Add(this, &Grenade::OnCanThrowGrenadeChanged);
    // The event reports later changes only; this call sets the block for the state he is in now.
    CanThrowGrenadeChanged();
}

void Grenade::OnCanThrowGrenadeChanged(HeroAnimationStates /*state*/) {
    CanThrowGrenadeChanged();
}

void Grenade::CanThrowGrenadeChanged() {
    const Hero* known = hero.Get();
    if (PowerUp* slot = powerUp.Get(); slot && known) slot->BlockActivate(!known->CanThrowGrenade);
}

void Grenade::OnActivate() {
    StartTask(Activate());
}

void Grenade::OnReset() {
    if (Hero* known = hero.Get()) known->DeactivateGrenade();
    CanThrowGrenadeChanged();
    // Ends a running Activate, which would otherwise go on handing out grenades after the reset.
    StopAllTasks();
}

engine::Task Grenade::Activate() {
    // A slot never initialised has no hero: the run ends, its recharge runs on.
    if (!hero) co_return;
    SoundEffectManager::Play(activatedClip.Get(), GetGameObject());
    if (engine::GameObject* effect = activationEffect.Get())
        if (engine::Transform* chest = hero->GetAttachPoint(HeroAttachPointId::Chest))
            EffectManager::SpawnEffect(effect, chest->GetPosition(), engine::Quaternion::Identity(), nullptr);
    int left = ammo;
    // Comes after the clip and effect, so those play even when no grenade can be handed out.
    if (left < 1 || !hero->CanThrowGrenade) co_return;
    while (true) {
        hero->ActivateGrenade();
        while (hero && hero->IsGrenadeActive()) co_await engine::NextFrame{};
        float delay = throwTime;
        while (delay > 0.0f) {
            // Yields before subtracting, so the frame in which the grenade left the hand does not
            // count towards the delay.
            co_await engine::NextFrame{};
            delay -= engine::Time::DeltaTime();
        }
        // With ammo 3, left goes 3, 2, 1, 0 and three grenades are handed out; the delay also runs
        // after the last one.
        --left;
        if (left < 1 || !hero || !hero->CanThrowGrenade) co_return;
    }
}

}  // namespace zorvik
