/*
 * Toggles two lists of objects in opposition, driven by the death and reset events of a Health.
 * Start looks for a Health on its own object if none is set, subscribes once and then runs the
 * reset handler.
 */
#include "combat/DeathAssetSwap.h"

#include "combat/Health.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DeathAssetSwap> registration{"DeathAssetSwap", [](auto& c) {
    c.Field("health", &DeathAssetSwap::health)
        .Field("aliveObjects", &DeathAssetSwap::aliveObjects)
        .Field("deathObjects", &DeathAssetSwap::deathObjects)
        .Field("enableOnReset", &DeathAssetSwap::enableOnReset);
}};
}  // namespace

void DeathAssetSwap::Start() {
    if (!health) {
        engine::Log::Warning(GetGameObject()->GetName() + " DeathAssetSwap has no Health set; looking on the object",
                             GetGameObject());
        health = GetComponent<zorvik::Health>();
    }
    if (zorvik::Health* target = health.Get(); target && !subscribed) {
        target->onReset.Add(this, &DeathAssetSwap::OnReset);
        target->onDeath.Add(this, &DeathAssetSwap::OnDeath);
        subscribed = true;
    }
    // Applies the intact state whatever the scene left active. With `enableOnReset` false this
    // does nothing, and the objects start as the scene has them.
    OnReset();
}

void DeathAssetSwap::OnReset() {
    if (!enableOnReset) return;
    SetActive(aliveObjects, true);
    SetActive(deathObjects, false);
}

void DeathAssetSwap::OnDeath() {
    SetActive(aliveObjects, false);
    SetActive(deathObjects, true);
}

void DeathAssetSwap::SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    // Entries that no longer resolve to an object are passed over, so one missing part does not
    // stop the rest.
    for (const engine::Ref<engine::GameObject>& object : objects)
        if (engine::GameObject* live = object.Get()) live->SetActive(active);
}

}  // namespace zorvik
