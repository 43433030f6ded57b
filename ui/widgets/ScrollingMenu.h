#pragma once

#include <vector>

#include "core/util/MinMaxValue.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace zorvik {

class ScrollingMenuElement;
class UIDragScroll;

// A vertically scrolled list on a drag scroller: items are stacked along the scroll axis, runs of
// stackable items are packed into centred rows up to maxWidth, the union of their boxes becomes the
// scroll limits and each row's start a landing point. It tracks one focused item and relays itself
// out (once per frame at most) when an item reports a new size.
class ScrollingMenu : public engine::Behaviour {
public:
    ScrollingMenu() = default;
    ScrollingMenu(const ScrollingMenu& other) = default;

    void Initialise(const std::vector<ScrollingMenuElement*>& newElements);
    void CompleteInitialisation();
    void HideElements();
    void DeleteElements();
    engine::Vector3 GetDimentions(ScrollingMenuElement* element) const;
    engine::Vector3 GetStartOffset(ScrollingMenuElement* element) const;
    engine::Vector3 GetEndOffset(ScrollingMenuElement* element) const;
    void UpdateElementPositions();
    bool IsOffTheTop(ScrollingMenuElement* element, float buffer) const;
    bool IsOffTheBottom(ScrollingMenuElement* element, float buffer) const;
    void CenterOnElement(ScrollingMenuElement* element);
    ScrollingMenuElement* FocusElement() const { return focusedElement.Get(); }
    void OnElementFocused(ScrollingMenuElement* element);
    void OnElememtDimensionsChanged(ScrollingMenuElement* element);
    void SetPositionToElement(ScrollingMenuElement* element);
    void BlendToPosition(ScrollingMenuElement* element);
    void BlendToPosition(engine::Transform* target);

    void LateUpdate() override;

    // Scene data.
    engine::Ref<UIDragScroll> dragScroll;
    float maxWidth = 10.0f;
    bool centerOnFocusedElement = false;
    bool setItemsAsAnchorPoints = true;
    std::vector<engine::Ref<ScrollingMenuElement>> elements;
    MinMaxValue scrollBarLimits;
    engine::Ref<engine::Transform> scrollBar;

private:
    void Unhook(ScrollingMenuElement* element);
    engine::Transform* Contents() const;
    static engine::Vector3 LocalPosition(const ScrollingMenuElement* element);

    engine::Ref<ScrollingMenuElement> focusedElement;
    bool updateElements = false;
    std::vector<ScrollingMenuElement*> rowElements;
    std::vector<engine::Vector3> rowSpacing;
};

}  // namespace zorvik
