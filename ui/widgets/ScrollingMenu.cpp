/*
 * Lays menu items out under a drag scroller's contents and keeps layout, focus and an optional
 * scroll bar in step. CompleteInitialisation hooks the items' size and focus events and then runs
 * UpdateElementPositions, which also hands the scroller its limits and landing points. A size
 * report only raises updateElements for the next LateUpdate, while a focus change lays out at once
 * because centring reads the new positions. Items are placed in the contents' local space, so
 * scroll targets are negated item positions.
 */
#include "ui/widgets/ScrollingMenu.h"

#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/input/UIDragScroll.h"
#include "ui/widgets/ScrollingMenuElement.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ScrollingMenu> registration{"ScrollingMenu", [](auto& c) {
    c.Method("HideElements", &ScrollingMenu::HideElements)
        .Method("DeleteElements", &ScrollingMenu::DeleteElements)
        .Method("UpdateElementPositions", &ScrollingMenu::UpdateElementPositions);
}};

// Layout runs again on each focus or size change, so an item already under the parent is not
// attached a second time.
void Place(engine::Transform* item, engine::Transform* parent) {
    if (item->GetParent() != parent) item->SetParent(parent, true);
}
}  // namespace

// Null without a scroller. The edge tests and the Transform blend use the result unchecked, so
// they need a scroller that has contents.
engine::Transform* ScrollingMenu::Contents() const { return dragScroll ? dragScroll->contents.Get() : nullptr; }

engine::Vector3 ScrollingMenu::LocalPosition(const ScrollingMenuElement* element) {
    return element->GetTransform()->GetLocalPosition();
}

// Appends to the items already in the list, so scene-assigned ones stay and come first.
void ScrollingMenu::Initialise(const std::vector<ScrollingMenuElement*>& newElements) {
    for (ScrollingMenuElement* element : newElements) elements.emplace_back(element);
    CompleteInitialisation();
}

void ScrollingMenu::CompleteInitialisation() {
    for (const engine::Ref<ScrollingMenuElement>& element : elements) {
        if (!element) continue;
        element->parentMenu = this;
        // Removing before adding keeps one subscription per item when this runs again over items
        // hooked earlier.
        Unhook(element.Get());
        element->onDimensionsChanged.Add(this, &ScrollingMenu::OnElememtDimensionsChanged);
        element->onFocus.Add(this, &ScrollingMenu::OnElementFocused);
    }
    UpdateElementPositions();
}

void ScrollingMenu::Unhook(ScrollingMenuElement* element) {
    element->onDimensionsChanged.Remove(this, &ScrollingMenu::OnElememtDimensionsChanged);
    element->onFocus.Remove(this, &ScrollingMenu::OnElementFocused);
}

void ScrollingMenu::HideElements() {
    for (const engine::Ref<ScrollingMenuElement>& element : elements) {
        if (!element) continue;
        Unhook(element.Get());
        element->GetGameObject()->SetActive(false);
    }
    elements.clear();
    focusedElement.Reset();
}

void ScrollingMenu::DeleteElements() {
    for (const engine::Ref<ScrollingMenuElement>& element : elements) {
        if (!element) continue;
        Unhook(element.Get());
        engine::Object::Destroy(element->GetGameObject());
    }
    elements.clear();
    focusedElement.Reset();
}

engine::Vector3 ScrollingMenu::GetDimentions(ScrollingMenuElement* element) const { return element->GetDimensions(); }

// Gives the item's origin relative to its row start along y. With height 2 and centre y 0.5 it is
// -1 - 0.5 = -1.5: an origin at -1.5 puts the box centre at -1 and its top at 0. Subtracting the
// offset from a position gives that top edge back.
engine::Vector3 ScrollingMenu::GetStartOffset(ScrollingMenuElement* element) const {
    return element->GetDimensions() * -0.5f - element->GetCenter();
}

engine::Vector3 ScrollingMenu::GetEndOffset(ScrollingMenuElement* element) const {
    return element->GetDimensions() * 0.5f - element->GetCenter();
}

void ScrollingMenu::UpdateElementPositions() {
    // Returning here leaves updateElements as it is, so a pending size report is tried again in
    // the next LateUpdate.
    if (elements.empty() || !dragScroll) return;
    // Cleared before the loop, so an item that reports a new size while being activated below
    // still gets another layout.
    updateElements = false;
    dragScroll->GetCurrentScrollPosition();  // the scroller settles its contents first
    engine::Transform* contents = Contents();
    const engine::Vector3 a = dragScroll->scrollAxis;
    engine::Vector3 offset;
    engine::Bounds limits(engine::Vector3::Zero(), engine::Vector3::Zero());
    std::vector<engine::Vector3> landing;
    const size_t count = elements.size();
    for (size_t i = 0; i < count; ++i) {
        ScrollingMenuElement* head = elements[i].Get();
        if (!head) continue;
        if (!head->GetGameObject()->ActiveSelf()) head->GetGameObject()->SetActive(true);
        rowElements.clear();
        rowSpacing.clear();
        engine::Transform* headTransform = head->GetTransform();
        Place(headTransform, contents);
        headTransform->SetLocalPosition(offset + engine::Vector3::Scale(GetStartOffset(head), a));
        headTransform->SetLocalRotation(engine::Quaternion::Identity());
        headTransform->SetLocalScale(engine::Vector3::One());
        // The contents position that brings this row's start to the origin. There is one entry per
        // row, not per item.
        landing.push_back(-offset);
        const engine::Vector3 d = GetDimentions(head);
        // A positive scroll axis moves rows down: axis (0, 1, 0) and size (3, 2, 0) give a step of
        // (0, -2, 0).
        const engine::Vector3 step(d.x * a.x, -d.y * a.y, d.z * a.z);
        ScrollingMenuElement* last = head;
        if (head->canStack) {
            rowElements.push_back(head);
            rowSpacing.push_back(d);
            float width = d.x;
            for (size_t j = i + 1; j < count; ++j) {
                ScrollingMenuElement* next = elements[j].Get();
                // Missing or inactive items do not end a row, but the first active item that
                // cannot stack does.
                if (!next || !next->GetGameObject()->ActiveSelf()) continue;
                if (!next->canStack) break;
                const engine::Vector3 size = GetDimentions(next);
                // With maxWidth 10 and widths 4, 5 and 3, the first two share a row (9) and the
                // third would make 12, so it heads the next row. The head itself is taken whatever
                // its width.
                if (width + size.x > maxWidth) break;
                rowSpacing.push_back(size);
                rowElements.push_back(next);
                Place(next->GetTransform(), contents);
                next->GetTransform()->SetLocalPosition(offset + GetStartOffset(next));
                width += size.x;
                last = next;
                // Moves the outer loop past the packed item, which would otherwise be laid out
                // again as a head.
                i = j;
            }
            // Widths 2 and 4 start at x = -3 and put the items at -2 and 1, so the row spans -3 to
            // 3.
            float x = -width * 0.5f;
            for (size_t k = 0; k < rowElements.size(); ++k) {
                x += rowSpacing[k].x * 0.5f;
                engine::Transform* t = rowElements[k]->GetTransform();
                engine::Vector3 p = t->GetLocalPosition();
                p.x = x;
                t->SetLocalPosition(p);
                x += rowSpacing[k].x * 0.5f;
            }
        }
        limits.Encapsulate(engine::Bounds(headTransform->GetLocalPosition() + last->GetCenter(), last->GetDimensions()));
        offset += step;
    }
    dragScroll->SetScrollLimit(limits);
    if (setItemsAsAnchorPoints) dragScroll->SetLandingPoints(std::move(landing));
}

bool ScrollingMenu::IsOffTheTop(ScrollingMenuElement* element, float buffer) const {
    const engine::Bounds& view = dragScroll->visiableArea;
    const float top = (LocalPosition(element) - GetStartOffset(element)).y;
    // Moves the view's top edge into contents space. With contents at y 6, view centre 0, half
    // height 5 and no buffer it is -1, so an item whose top is at 0 is off. A buffer of 0.2 moves
    // the edge out by 1.
    const float visibleTop = (-Contents()->GetLocalPosition() + view.center + view.extents * (1.0f + buffer)).y;
    return top > visibleTop;
}

bool ScrollingMenu::IsOffTheBottom(ScrollingMenuElement* element, float buffer) const {
    const engine::Bounds& view = dragScroll->visiableArea;
    const float bottom = (LocalPosition(element) - GetEndOffset(element)).y;
    const float visibleBottom = (-Contents()->GetLocalPosition() + view.center - view.extents * (1.0f + buffer)).y;
    return bottom < visibleBottom;
}

void ScrollingMenu::CenterOnElement(ScrollingMenuElement* element) {
    if (!element || !dragScroll) return;
    // Both tests are taken before any blend starts, so the first request cannot change the second
    // answer.
    const bool offTop = IsOffTheTop(element, 0.0f);
    const bool offBottom = IsOffTheBottom(element, 0.0f);
    if (offTop) dragScroll->BlendToPosition(-(LocalPosition(element) - GetStartOffset(element)));
    if (offBottom)
        dragScroll->BlendToPosition((-LocalPosition(element) - GetEndOffset(element)) - dragScroll->visiableArea.extents);
}

void ScrollingMenu::OnElementFocused(ScrollingMenuElement* element) {
    // Unfocus does not raise onFocus, so this cannot call back into the handler. Any size report
    // it causes is covered by the layout just below.
    if (focusedElement && focusedElement.Get() != element) focusedElement->Unfocus();
    focusedElement = element;
    UpdateElementPositions();
    if (centerOnFocusedElement) CenterOnElement(element);
}

void ScrollingMenu::OnElememtDimensionsChanged(ScrollingMenuElement* /*element*/) { updateElements = true; }

void ScrollingMenu::SetPositionToElement(ScrollingMenuElement* element) {
    const engine::Vector3 target = -LocalPosition(element);
    dragScroll->SetScrollerPosition(target, false);
    dragScroll->BlendToPosition(target);
}

void ScrollingMenu::BlendToPosition(ScrollingMenuElement* element) { dragScroll->BlendToPosition(-LocalPosition(element)); }

// Works from world positions, so the target need not be a direct child of the contents. The
// difference equals a scroll position while the contents are not rotated or scaled.
void ScrollingMenu::BlendToPosition(engine::Transform* target) {
    dragScroll->BlendToPosition(Contents()->GetPosition() - target->GetPosition());
}

void ScrollingMenu::LateUpdate() {
    // Runs before the bar is placed, so the bar follows limits from the current layout.
    if (updateElements) UpdateElementPositions();
    if (!scrollBar || !dragScroll) return;
    const float low = dragScroll->useLowerScrollLimit.y;
    const float high = dragScroll->useUpperScrollLimit.y;
    const float y = dragScroll->GetCurrentScrollPosition().y;
    // Equal limits would divide by zero, so t is 0 then. With limits 0 and 10 and y at 2.5, t is
    // 0.25 and the bar sits at Lerp(0.75), moving against the scroll value.
    const float t = low == high ? 0.0f : engine::Mathf::InverseLerp(low, high, y);
    engine::Vector3 p = scrollBar->GetLocalPosition();
    p.y = scrollBarLimits.Lerp(1.0f - t);
    scrollBar->SetLocalPosition(p);
}

}  // namespace zorvik
