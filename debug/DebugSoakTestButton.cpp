/*
 * Keeps the static `targets` list of buttons that can be tapped. `Awake` caches the element and
 * collider and subscribes to the element's state changes. `OnEnable` finds the camera and then
 * runs the same check as the state event, so `OnStateChanged` alone decides whether the button is
 * listed, and `OnDisable` takes it out.
 */
#include "debug/DebugSoakTestButton.h"

#include <algorithm>

#include "core/runtime/CachedUniqueTagObjectMap.h"
#include "engine/core/Statics.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "ui/input/UIElement.h"

namespace zorvik {

namespace {
const engine::Statics::Registration reset{"DebugSoakTestButton", [] { DebugSoakTestButton::Reset(); }};
const engine::ClassRegistration<DebugSoakTestButton> registration{"DebugSoakTestButton", [](auto& c) {
    c.Field("clickChance", &DebugSoakTestButton::clickChance);
    c.Field("cameraTag", &DebugSoakTestButton::cameraTag);
}};
}  // namespace

std::vector<engine::Ref<DebugSoakTestButton>> DebugSoakTestButton::targets;

void DebugSoakTestButton::Reset() { targets.clear(); }

void DebugSoakTestButton::Awake() {
    element = GetComponent<UIElement>();
    if (element) element->onStateChanged.Add(this, &DebugSoakTestButton::OnStateChanged);
    collider = GetComponent<engine::Collider>();
}

void DebugSoakTestButton::OnEnable() {
    // A camera already set wins over the tag. A failed lookup leaves `cam` empty, so the next
    // enable tries again.
    if (!cam && !cameraTag.empty()) {
        if (engine::GameObject* tagged = CachedUniqueTagObjectMap::GetObject(cameraTag))
            cam = tagged->GetComponent<engine::Camera>();
    }
    // The element may be null here, which counts as not disabled.
    OnStateChanged(element.Get());
}

void DebugSoakTestButton::OnDisable() { Remove(); }

void DebugSoakTestButton::OnStateChanged(UIElement* changed) {
    const bool live = GetGameObject()->ActiveInHierarchy() && IsEnabled() &&
                      (!changed || changed->State() != UIElement::UIElementState::Disabled);
    if (!live) {
        Remove();
        return;
    }
    // The event can come repeatedly while the button is live, so a second entry must be prevented.
    const auto it = std::find_if(targets.begin(), targets.end(), [this](const auto& ref) { return ref.Get() == this; });
    if (it == targets.end()) targets.emplace_back(this);
}

void DebugSoakTestButton::Remove() {
    std::erase_if(targets, [this](const auto& ref) { return ref.Get() == this; });
}

}  // namespace zorvik
