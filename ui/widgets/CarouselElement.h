#pragma once

#include <cstdint>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
}

namespace zorvik {

class Carousel;

// One item of a carousel: drives "MovementT" from its distance to the carousel's centre and plays
// its pop-on and pop-off states.
class CarouselElement : public engine::Behaviour {
public:
    CarouselElement() = default;
    CarouselElement(const CarouselElement& other) = default;

    void Initialise(Carousel* parent, int32_t newIndex, float scaleDistance, float offsetDistance);
    void OnClick();
    void OnFocus();
    void OnFocusLost();
    void PopOnElement(float delay);
    void PopOffElement();

    void Awake() override;
    void Update() override;

    engine::Event<int32_t> onFocus;
    engine::Event<int32_t> onFocusLost;

    // Scene data.
    engine::Ref<engine::Animator> animator;

    engine::Ref<Carousel> carousel;
    float inverseScaleDistance = 1.0f;
    int32_t index = 0;
    float popOnTimer = 0.0f;

private:
    uint32_t popOffAnimationState = 0;
    uint32_t popOnAnimationState = 0;
    uint32_t offAnimationState = 0;
    bool initialised = false;
};

}  // namespace zorvik
