#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace zorvik {

class Blinker;
class Callout;
class RecycleObject;
class RendererExtra;
class UIElementInputData;

// A world object collected by touching it on screen. It faces the camera with a sway, keeps its
// size on screen at any distance, blinks out after its timeout (never in a tutorial level) and
// raises onPickedUp on a tap of a live hero; a sibling component gives the reward.
class Pickup : public engine::Behaviour {
public:
    void OnInputDown(UIElementInputData* input);
    void OnInputUp(UIElementInputData* input);
    void OnInputCanceled(UIElementInputData* input);
    void OnInputMoved(UIElementInputData* input);
    void OnInputStationary(UIElementInputData* input);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    engine::Event<> onPickedUp;

    // Scene data.
    engine::Ref<engine::Object> pickedUpEffect;
    engine::Ref<Callout> pickupCallout;
    engine::Ref<Blinker> timeoutBlinker;
    engine::Ref<RendererExtra> rendererExtra;
    engine::Ref<RecycleObject> recycler;
    float swaySpeed = 2.0f;
    float swayDegrees = 30.0f;
    float inverseDefaultDistance = 1.0f / 30.0f;
    float globalDistanceScalar = 1.0f;
    float globalScalar = 1.3f;

    engine::Ref<engine::Camera> cam;
    bool visible = true;
    bool interacting = false;

private:
    void MarkProcessed(UIElementInputData* input) const;
    void EndTouch(UIElementInputData* input);
};

}  // namespace zorvik
