/*
 * Switches the chicken's whole object tree between two layers on its health's events: the disabled
 * layer on death, the starting layer on reset. Awake subscribes both handlers and OnDestroy
 * removes them.
 */
#include "enemies/Chicken.h"

#include "combat/Health.h"
#include "core/runtime/LayerManager.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Chicken> registration{"Chicken", [](auto& c) { c.Field("health", &Chicken::health); }};
}  // namespace

void Chicken::Awake() {
    // Must be read before a death changes the layer. OnReset gives this one value to all children
    // too.
    defaultLayer = GetGameObject()->GetLayer();
    if (Health* own = health.Get()) {
        own->onDeath.Add(this, &Chicken::OnDeath);
        own->onReset.Add(this, &Chicken::OnReset);
    }
}

void Chicken::OnDestroy() {
    if (Health* own = health.Get()) {
        own->onDeath.Remove(this, &Chicken::OnDeath);
        own->onReset.Remove(this, &Chicken::OnReset);
    }
}

void Chicken::OnDeath() { SceneObjectExtensions::SetLayerRecursively(GetGameObject(), LayerManager::GetDisabledLayer()); }

void Chicken::OnReset() { SceneObjectExtensions::SetLayerRecursively(GetGameObject(), defaultLayer); }

}  // namespace zorvik
