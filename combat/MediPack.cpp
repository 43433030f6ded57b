/*
 * Supplies the effect for the PowerUp on the same object and is driven by that slot's events.
 * Initialising finds the hero and starts watching his armour controller, and an activation adds
 * armour to it. Each armour change recomputes the slot's block flag. An activation does nothing
 * until OnInitialise has run with a hero present.
 */
#include "combat/MediPack.h"

#include "audiofx/EffectManager.h"
#include "audiofx/SoundEffectManager.h"
#include "combat/PowerUp.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "ui/widgets/Blinker.h"

namespace zorvik {

namespace {
using M = MediPack;
const engine::ClassRegistration<M> registration{"MediPack", [](auto& c) {
    c.Field("activationEffect", &M::activationEffect)
        .Field("activationBlink", &M::activationBlink)
        .Field("activatedClip", &M::activatedClip);
}};
}  // namespace

void MediPack::Awake() {
    powerUp = GetComponent<PowerUp>();
    if (PowerUp* slot = powerUp.Get()) {
        slot->onActivate.Add(this, &MediPack::OnActivate);
        // PowerUp::Reset clears the block before raising this event, so the handler puts it back
        // if the armour is still full.
        slot->onReset.Add(this, &MediPack::OnArmourChanged);
        slot->onInitialise.Add(this, &MediPack::OnInitialise);
    }
}

void MediPack::OnDisable() {
    if (PowerUp* slot = powerUp.Get()) slot->Reset();
}

// The armour controller may outlive this component, so its event must not keep a handler to it.
void MediPack::OnDestroy() {
    if (HeroArmourController* watched = armour.Get())
        watched->onArmourChanged.Remove(this, &MediPack::OnArmourChanged);
}

void MediPack::OnInitialise() {
    // Initialising can happen more than once. Without this removal the same controller would call
    // back twice, or a former hero's armour would still drive the slot.
    if (HeroArmourController* watched = armour.Get())
        watched->onArmourChanged.Remove(this, &MediPack::OnArmourChanged);
    hero = Hero::GetHero();
    armour = hero ? hero->ArmourController.Get() : nullptr;
    if (HeroArmourController* watched = armour.Get())
        watched->onArmourChanged.Add(this, &MediPack::OnArmourChanged);
    // The event only reports later changes, so the present armour is checked once by hand.
    OnArmourChanged();
}

// Without a slot or a controller the block flag keeps its last value.
void MediPack::OnArmourChanged() {
    const HeroArmourController* watched = armour.Get();
    if (PowerUp* slot = powerUp.Get(); slot && watched) slot->BlockActivate(watched->FullArmour());
}

void MediPack::OnActivate() {
    Hero* known = hero.Get();
    if (!known) return;
    SoundEffectManager::PlayUISound(activatedClip.Get(), nullptr);
    if (engine::GameObject* effect = activationEffect.Get())
        if (engine::Transform* chest = known->GetAttachPoint(HeroAttachPointId::Chest))
            EffectManager::SpawnEffect(effect, chest->GetPosition(), engine::Quaternion::Identity(), nullptr);
    Blinker::Blink(activationBlink.Get(), known->rendererExtra.Get());
    // The change re-evaluates the block through onArmourChanged.
    if (HeroArmourController* healed = armour.Get()) healed->AddLowestLayerArmour();
}

}  // namespace zorvik
