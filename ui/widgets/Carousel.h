#pragma once

#include <cstdint>
#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AnimationClip;
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace zorvik {

class CarouselElement;
class UIDragScroll;

// A horizontal strip of items at equal steps on a drag scroller. The item nearest to where the
// scroller will rest is the selected one, a tap glides the strip to an item, and showing the
// carousel pops its items on in a wave outward from a centre item. Timing runs on real time.
class Carousel : public engine::Behaviour {
public:
    Carousel() = default;
    Carousel(const Carousel& other) = default;

    void Initialise(const std::vector<CarouselElement*>& newElements, bool activateInactive);
    void ClearElements();
    void Refresh();
    void SelectItem(CarouselElement* item);
    void BlendToPosition(CarouselElement* item);
    void SetPositionToElement(CarouselElement* item);
    void AnimateOn(int32_t centerElement);
    void AnimateOnElements(int32_t centerElement);
    void AnimateOnBackground();
    void Hide();
    bool IsActive() const;
    void SetTabPosition(const engine::Vector3& tabPosition);
    CarouselElement* LastActivatedElement() const { return lastActivatedElement.Get(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    engine::Event<CarouselElement*> onActivateElement;

    // Scene data.
    engine::Ref<UIDragScroll> dragScroll;
    float elementSpacing = 1.0f;
    engine::Vector3 elementSpacingVector{1.0f, 0.0f, 0.0f};
    int32_t itemScalingDistanceScalar = 1;
    engine::Ref<engine::Transform> tabBackground;
    engine::Ref<engine::GameObject> activateObject;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AnimationClip> carouselOnClip;
    float initialElementPoponDelay = 0.3f;
    float poponDelayPerElement = 0.1f;
    float maxPoponDelay = 1.0f;

    std::vector<engine::Ref<CarouselElement>> elements;

private:
    void AniamteOffCarouselItems();
    void SetCarouselOnParameter();

    uint32_t carouselOn = 0;
    uint32_t carouselDefaultOn = 0;
    bool carouselIsOn = false;
    bool canDoAnimation = false;
    bool blendingToElement = false;
    engine::Ref<CarouselElement> lastActivatedElement;
    // The landing-point form of the item positions; the scroller is not given them.
    std::vector<engine::Vector3> elementPositions;
};

}  // namespace zorvik
