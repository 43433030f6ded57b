/*
 * Each object keeps two independent counts, one for hiding and one for deactivation, and the sign
 * of each count decides the object's state. The layer to return to is taken at Awake and again
 * when a hide begins, and is put back by the release that brings the count up to 0.
 */
#include "core/util/SceneObjectExtra.h"

#include "core/runtime/LayerManager.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SceneObjectExtra> registration{"SceneObjectExtra"};

void PutOnLayer(engine::GameObject* object, int layer, bool recursively) {
    if (recursively)
        SceneObjectExtensions::SetLayerRecursively(object, layer);
    else
        object->SetLayer(layer);
}
}  // namespace

void SceneObjectExtra::Awake() { layer = GetGameObject()->GetLayer(); }

void SceneObjectExtra::Layer(int value) {
    layer = value;
    if (disabledLayerCounter >= 0) GetGameObject()->SetLayer(value);
}

void SceneObjectExtra::SetDisabled(bool disabled, bool recursively) {
    const int oldValue = disabledLayerCounter;
    disabledLayerCounter += disabled ? 1 : -1;
    const int newValue = disabledLayerCounter;
    if (newValue > 0) engine::Log::Error("disabledLayerCounter > 0", this);
    if (newValue < 0) {
        // Read only when hiding begins, since a nested hide would read the disabled layer. From 0,
        // two hides give -1 (layer saved) and -2; two releases give -1 (still hidden) and 0
        // (restored).
        if (oldValue >= 0) layer = GetGameObject()->GetLayer();
        PutOnLayer(GetGameObject(), LayerManager::GetDisabledLayer(), recursively);
    } else if (oldValue < 0) {
        // Only this object's layer is remembered, so a recursive release puts all descendants on
        // it.
        PutOnLayer(GetGameObject(), layer, recursively);
    }
}

void SceneObjectExtra::SetActive(bool active) {
    activeCounter += active ? 1 : -1;
    if (activeCounter > 0) engine::Log::Error("activeCounter > 0", this);
    GetGameObject()->SetActive(activeCounter >= 0);
}

}  // namespace zorvik
