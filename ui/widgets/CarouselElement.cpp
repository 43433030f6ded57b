/*
 * Turns an item's place on the strip into an animator parameter and times its pop-on. Initialise
 * supplies the carousel that Update measures against; until then Update does nothing, so a delayed
 * pop-on does not count down. Clicks go back to the carousel, while focus changes are raised as
 * events carrying the item's index.
 */
#include "ui/widgets/CarouselElement.h"

#include "core/time/TimeController.h"
#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "ui/input/UIDragScroll.h"
#include "ui/widgets/Carousel.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<CarouselElement> registration{"CarouselElement", [](auto& c) {
    c.Method("OnClick", &CarouselElement::OnClick)
        .Method("PopOffElement", &CarouselElement::PopOffElement)
        .Method("PopOnElement", &CarouselElement::PopOnElement);
}};

const uint32_t MovementTHash = engine::Animator::StringToHash("MovementT");
// Never quite the end of the parameter's range.
constexpr float kMovementScale = 0.99f;
}  // namespace

void CarouselElement::Awake() {
    if (!animator) return;
    popOffAnimationState = engine::Animator::StringToHash("CarouselItemPopOff");
    popOnAnimationState = engine::Animator::StringToHash("CarouselItemPopOn");
    offAnimationState = engine::Animator::StringToHash("CarouselItemOff");
}

// Repeated calls only renumber the item; the first one fixes the parent and the scale. A scale
// distance of 0 or less keeps the default inverse of 1 instead of dividing by zero.
void CarouselElement::Initialise(Carousel* parent, int32_t newIndex, float scaleDistance, float /*offsetDistance*/) {
    index = newIndex;
    if (initialised) return;
    initialised = true;
    carousel = parent;
    if (scaleDistance > 0.0f) inverseScaleDistance = 1.0f / scaleDistance;
}

void CarouselElement::OnClick() {
    if (carousel) carousel->BlendToPosition(this);
}

void CarouselElement::OnFocus() { onFocus.Raise(index); }

void CarouselElement::OnFocusLost() { onFocusLost.Raise(index); }

void CarouselElement::PopOnElement(float delay) {
    if (!animator) return;
    popOnTimer = delay;
    animator->Play(delay > 0.0f ? offAnimationState : popOnAnimationState, 0, 0.0f);
}

void CarouselElement::PopOffElement() {
    if (animator) animator->Play(popOffAnimationState, 0, 0.0f);
}

void CarouselElement::Update() {
    if (!carousel) return;
    const engine::Vector3 d = GetTransform()->GetPosition() - carousel->GetTransform()->GetPosition();
    const engine::Vector3 axis = carousel->dragScroll ? carousel->dragScroll->scrollAxis : engine::Vector3::Right();
    const float side = engine::Vector3::Dot(axis, d) >= 0.0f ? 1.0f : -1.0f;
    // The centre gives 0.5, and one scale distance to either side gives 0 or 1, clamped beyond
    // that. Half a scale distance on the negative side is -0.5, so t is 0.25.
    const float t = engine::Mathf::Clamp01(engine::Mathf::InverseLerp(-1.0f, 1.0f, d.Magnitude() * inverseScaleDistance * side));
    if (!animator) return;
    animator->SetFloat(MovementTHash, t * kMovementScale);
    if (popOnTimer <= 0.0f) return;
    // Holds the item in its off state for the whole wait, even if another state was played
    // meanwhile.
    if (animator->GetCurrentAnimatorStateInfo(0).shortNameHash != offAnimationState)
        animator->Play(offAnimationState, 0, 0.0f);
    popOnTimer -= TimeController::deltaRealtime;
    if (popOnTimer <= 0.0f) animator->Play(popOnAnimationState, 0, 0.0f);
}

}  // namespace zorvik
