/*
 * Measures an item's box, swaps its focus objects and reports changes through events. A focus
 * change swaps the objects and measures again before its events are raised, so a listening menu
 * reads the new size.
 */
#include "ui/widgets/ScrollingMenuElement.h"

#include "core/util/SceneObjectExtensions.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/ScrollingMenu.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ScrollingMenuElement> registration{"ScrollingMenuElement", [](auto& c) {
    c.Method("Focus", &ScrollingMenuElement::Focus)
        .Method("Unfocus", &ScrollingMenuElement::Unfocus)
        .Method("CenterOnElement", &ScrollingMenuElement::CenterOnElement)
        .Method("CalculateDimensions", &ScrollingMenuElement::CalculateDimensions);
}};
}  // namespace

void ScrollingMenuElement::OnEnable() {
    // Before Start the focus objects are left alone. Start sets the flag and runs this again to
    // apply them.
    if (started) SetFocusObjects();
    CalculateDimensions();
}

void ScrollingMenuElement::Start() {
    started = true;
    OnEnable();
}

bool ScrollingMenuElement::IsActive() const { return GetGameObject()->ActiveSelf(); }

void ScrollingMenuElement::CalculateDimensions() {
    scratch.clear();
    dimentsionsExcludedRenderers.clear();
    for (const engine::Ref<engine::GameObject>& excluded : dimentsionsExcluded)
        if (excluded)
            for (engine::Renderer* r : excluded->GetComponentsInChildren<engine::Renderer>(true))
                dimentsionsExcludedRenderers.push_back(r);
    for (engine::Renderer* r : dimentsionsExcludedRenderers) {
        // Keeps each state by index, so a renderer that was already off is not switched on by the
        // loop at the end.
        scratch.push_back(r->IsEnabled());
        r->SetEnabled(false);
    }
    const engine::Vector3 oldSize = bounds.Size();
    bounds = SceneObjectExtensions::CalculateBounds(GetGameObject(), engine::Space::Self, engine::Vector3::Zero(), false,
                                                    false);
    // Extents are half sizes, so a padding of 1 adds 1 to the full size.
    bounds.extents += padding * 0.5f;
    // Compares squared lengths, so size changes below about 0.00001 are ignored. Listeners run
    // while the excluded renderers are still off and both lists are in use, so they should only
    // read the box or note the change.
    if ((bounds.Size() - oldSize).SqrMagnitude() >= 1e-10f) onDimensionsChanged.Raise(this);
    for (size_t i = 0; i < dimentsionsExcludedRenderers.size(); ++i) dimentsionsExcludedRenderers[i]->SetEnabled(scratch[i]);
}

void ScrollingMenuElement::Focus() {
    // Repeated calls raise nothing, so listeners hear real changes only.
    if (focused) return;
    focused = true;
    SetFocusObjects();
    onFocus.Raise(this);
    onFocusChanged.Raise(this);
}

void ScrollingMenuElement::Unfocus() {
    if (!focused) return;
    focused = false;
    SetFocusObjects();
    onFocusLost.Raise(this);
    onFocusChanged.Raise(this);
}

void ScrollingMenuElement::SetFocusObjects() {
    for (const engine::Ref<engine::GameObject>& go : focusedActive)
        if (go) go->SetActive(focused);
    for (const engine::Ref<engine::GameObject>& go : unfocusedActive)
        if (go) go->SetActive(!focused);
    CalculateDimensions();
}

void ScrollingMenuElement::CenterOnElement() {
    if (parentMenu) parentMenu->CenterOnElement(this);
}

}  // namespace zorvik
