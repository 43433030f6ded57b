#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/input/UIElement.h"

namespace engine {
class Camera;
}  // namespace engine

namespace zorvik {


// Marks a UI element as a soak touch target. The button is in `targets` exactly while its object is
// active, the component enabled and the element not Disabled.
class DebugSoakTestButton : public engine::Behaviour {
public:
    static std::vector<engine::Ref<DebugSoakTestButton>> targets;

    engine::Collider* Collider() const { return collider.Get(); }
    void Collider(engine::Collider* value) { collider = value; }
    UIElement* Element() const { return element.Get(); }
    void Element(UIElement* value) { element = value; }

    void OnStateChanged(UIElement* changed);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Chance of being offered at each new touch; the level map sets 0 on locked nodes.
    float clickChance = 1.0f;
    std::string cameraTag = "UICamera";
    engine::Ref<engine::Camera> cam;

    static void Reset();

private:
    void Remove();

    engine::Ref<engine::Collider> collider;
    engine::Ref<UIElement> element;
};

}  // namespace zorvik
