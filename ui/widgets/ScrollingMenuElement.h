#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Renderer;
class Transform;
}  // namespace engine

namespace zorvik {

class ScrollingMenu;

// One item of a scrolling menu: measures its own box from its renderers, keeps its focus state and
// swaps the child objects that depend on it. The menu reads the box only through the two virtuals,
// so a derived item can report another one.
class ScrollingMenuElement : public engine::Behaviour {
public:
    ScrollingMenuElement() = default;
    ScrollingMenuElement(const ScrollingMenuElement& other) = default;

    virtual engine::Vector3 GetDimensions() { return bounds.Size(); }
    virtual engine::Vector3 GetCenter() { return bounds.center; }
    void CalculateDimensions();
    bool IsActive() const;
    engine::Transform* GetTransform() const { return Component::GetTransform(); }
    void Focus();
    void Unfocus();
    void SetFocusObjects();
    void CenterOnElement();
    bool InFocus() const { return focused; }

    void OnEnable() override;
    void Start() override;

    engine::Event<ScrollingMenuElement*> onFocusChanged;
    engine::Event<ScrollingMenuElement*> onDimensionsChanged;
    engine::Event<ScrollingMenuElement*> onFocus;
    engine::Event<ScrollingMenuElement*> onFocusLost;

    // Scene data.
    std::vector<engine::Ref<engine::GameObject>> focusedActive;
    std::vector<engine::Ref<engine::GameObject>> unfocusedActive;
    std::vector<engine::Ref<engine::GameObject>> dimentsionsExcluded;
    engine::Vector3 padding;
    bool canStack = false;

    engine::Ref<ScrollingMenu> parentMenu;
    engine::Bounds bounds;

private:
    std::vector<engine::Renderer*> dimentsionsExcludedRenderers;
    std::vector<bool> scratch;
    bool focused = false;
    bool started = false;
};

}  // namespace zorvik
