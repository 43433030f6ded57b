#include "ui/widgets/Carousel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/runtime/InputManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/input/UIDragScroll.h"
#include "ui/widgets/CarouselElement.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Carousel> registration{"Carousel", [](auto& c) {
    c.Method("Hide", &Carousel::Hide)
        .Method("Refresh", &Carousel::Refresh)
        .Method("ClearElements", &Carousel::ClearElements)
        .Method("AnimateOn", &Carousel::AnimateOn);
}};
// An item's parameter runs over two thirds of a step.
constexpr float kScalingShare = 0.666f;
}  // namespace

void Carousel::Awake() {
    carouselOn = engine::Animator::StringToHash("CarouselOn");
    carouselDefaultOn = engine::Animator::StringToHash("CarouselDefaultOn");
    if (activateObject) activateObject->SetActive(false);
}

void Carousel::SetCarouselOnParameter() {
    if (animator) animator->SetBool(carouselOn, carouselIsOn);
}

void Carousel::Start() {
    canDoAnimation = true;
    SetCarouselOnParameter();
    // Shown before it started: show without the clip.
    if (carouselIsOn && animator) animator->Play(carouselDefaultOn, 0, 0.0f);
}

void Carousel::OnEnable() {
    SetCarouselOnParameter();
    if (canDoAnimation && carouselIsOn && animator) animator->Play(carouselDefaultOn, 0, 0.0f);
    blendingToElement = false;
}

void Carousel::Initialise(const std::vector<CarouselElement*>& newElements, bool activateInactive) {
    for (CarouselElement* element : newElements) elements.emplace_back(element);
    elementSpacing = elementSpacingVector.Magnitude();
    elementPositions.clear();
    engine::Vector3 position;
    int32_t slot = 0;
    engine::Transform* contents = nullptr;
    if (dragScroll) {
        dragScroll->GetCurrentScrollPosition();  // the scroller settles its contents first
        contents = dragScroll->contents.Get();
    }
    for (CarouselElement* element : newElements) {
        if (!element) continue;
        engine::GameObject* go = element->GetGameObject();
        if (!go->ActiveSelf()) {
            if (!activateInactive) continue;
            go->SetActive(true);
        }
        engine::Transform* t = element->GetTransform();
        if (contents) t->SetParent(contents, true);
        t->SetLocalPosition(position);
        t->SetLocalRotation(engine::Quaternion::Identity());
        t->SetLocalScale(engine::Vector3::One());
        element->Initialise(this, slot, elementSpacing * kScalingShare * static_cast<float>(itemScalingDistanceScalar),
                            0.0f);
        elementPositions.push_back(-position);
        position += elementSpacingVector;
        ++slot;
    }
    if (dragScroll) dragScroll->GenerateScrollLimit();
}

void Carousel::ClearElements() {
    for (const engine::Ref<CarouselElement>& element : elements)
        if (element) element->GetGameObject()->SetActive(false);
    elements.clear();
    SelectItem(nullptr);
}

void Carousel::Refresh() {
    if (dragScroll) dragScroll->GenerateScrollLimit();
}

void Carousel::SelectItem(CarouselElement* item) {
    if (lastActivatedElement && lastActivatedElement.Get() != item) lastActivatedElement->OnFocusLost();
    if (!item) return;
    const bool listed = std::any_of(elements.begin(), elements.end(),
                                    [item](const engine::Ref<CarouselElement>& e) { return e.Get() == item; });
    if (!listed) return;
    lastActivatedElement = item;
    item->OnFocus();
    onActivateElement.Raise(item);
}

void Carousel::BlendToPosition(CarouselElement* item) {
    SelectItem(item);
    blendingToElement = true;
    if (dragScroll && item) dragScroll->BlendToPosition(-item->GetTransform()->GetLocalPosition());
}

void Carousel::SetPositionToElement(CarouselElement* item) {
    if (!dragScroll || !item) return;
    dragScroll->SetScrollerPosition(-item->GetTransform()->GetLocalPosition(), false);
    dragScroll->BlendToPosition(dragScroll->GetCurrentScrollPosition());
}

void Carousel::AnimateOn(int32_t centerElement) {
    if (centerElement >= 0 && centerElement < static_cast<int32_t>(elements.size()))
        SetPositionToElement(elements[static_cast<size_t>(centerElement)].Get());
    AnimateOnElements(centerElement);
    AnimateOnBackground();
}

void Carousel::AnimateOnElements(int32_t centerElement) {
    const bool bodyHidden = !activateObject || !activateObject->ActiveSelf();
    const float clipLength = bodyHidden && carouselOnClip ? carouselOnClip->GetLength() : 0.0f;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (!elements[i]) continue;
        const float distance = static_cast<float>(std::abs(static_cast<int32_t>(i) - centerElement));
        const float delay = engine::Mathf::Min(initialElementPoponDelay + poponDelayPerElement * distance, maxPoponDelay);
        elements[i]->PopOnElement(delay + clipLength);
    }
}

void Carousel::AnimateOnBackground() {
    if (!activateObject || activateObject->ActiveSelf()) return;
    activateObject->SetActive(true);
    carouselIsOn = true;
    if (canDoAnimation && animator) animator->SetBool(carouselOn, true);
}

void Carousel::AniamteOffCarouselItems() {
    for (const engine::Ref<CarouselElement>& element : elements)
        if (element) element->PopOffElement();
}

void Carousel::Hide() {
    AniamteOffCarouselItems();
    carouselIsOn = false;
    if (canDoAnimation && animator) animator->SetBool(carouselOn, false);
}

bool Carousel::IsActive() const { return activateObject && activateObject->ActiveSelf(); }

void Carousel::SetTabPosition(const engine::Vector3& tabPosition) {
    if (!tabBackground) return;
    engine::Vector3 p = tabBackground->GetPosition();
    p.x = tabPosition.x;
    tabBackground->SetPosition(p);
}

void Carousel::Update() {
    if (elements.empty() || !dragScroll || elementSpacing <= 0.0f) return;
    // A new touch ends the freeze of a tap-started glide.
    if (!InputManager::inputData().empty()) blendingToElement = false;
    const engine::Vector3 rest = dragScroll->GetFinalRestPosition();
    // Truncated toward zero, then its size: rest positions near -i × spacing give slot i.
    const float slot = std::fabs(std::trunc((rest.x - elementSpacing * 0.5f) / elementSpacing));
    const size_t k = static_cast<size_t>(engine::Mathf::Min(slot, static_cast<float>(elements.size() - 1)));
    CarouselElement* item = elements[k].Get();
    if (item && item->GetGameObject()->ActiveSelf() && item != lastActivatedElement.Get() && !blendingToElement)
        SelectItem(item);
}

}  // namespace zorvik
