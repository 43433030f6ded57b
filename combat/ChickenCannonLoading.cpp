/*
 * Mirrors a weapon's reload state onto the active flag of the renderer's object. Start subscribes
 * to the weapon's event once, and one handler serves both the first sync and the later changes.
 */
#include "combat/ChickenCannonLoading.h"

#include "combat/Weapon.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ChickenCannonLoading> registration{"ChickenCannonLoading", [](auto& c) {
    c.Field("weapon", &ChickenCannonLoading::weapon).Field("loadingChickenRenderer", &ChickenCannonLoading::loadingChickenRenderer);
}};
}  // namespace

void ChickenCannonLoading::Start() {
    if (Weapon* cannon = weapon.Get(); cannon && !subscribed) {
        cannon->onReloadingChanged.Add(this, &ChickenCannonLoading::OnReloadingChanged);
        subscribed = true;
    }
    // Brings the object in line at once instead of waiting for the first event; without a weapon
    // it is hidden.
    OnReloadingChanged();
}

void ChickenCannonLoading::OnReloadingChanged() {
    const Weapon* cannon = weapon.Get();
    if (engine::Renderer* chicken = loadingChickenRenderer.Get())
        chicken->GetGameObject()->SetActive(cannon && cannon->Reloading());
}

}  // namespace zorvik
