#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class RichText;
class Transform;
}  // namespace engine

namespace zorvik {

// A short label popped up in the world where something noteworthy happened. Each time an instance
// shows up (pooled ones included) it pays out what its template says, then places and sizes itself
// so it reads the same on screen at any distance and field of view.
class Callout : public engine::Behaviour {
public:
    void Awake() override;
    // The pool runs the start step again for a reused instance, so this is each appearance.
    void Start() override;
    void OnDestroy() override;
    void OnLanguageChanged(const std::string& languageCode);

    void PayOut();
    void Place();
    void UpdateCounterText();

    // Scene data.
    int priority = 0;
    int scoreAddition = 0;
    int damageAddition = 0;
    int multiplierAddition = 0;
    float comboExtensionScalar = 1.0f;
    bool forceExtendCombo = false;
    bool cancelCombo = false;
    bool forceTallyCombo = false;
    std::vector<engine::Ref<engine::Transform>> distanceScaleTransforms;
    engine::Ref<engine::RichText> counterText;
    float inverseDefaultDistance = 0.025f;
    float inverseDefaultFOV = 0.035714287f;
    float globalDistanceScalar = 1.0f;
    float globalScalar = 1.3f;
    std::string objectiveEvent;
    std::string objectiveEventSpecific;
    engine::Ref<engine::Camera> cam;
};

}  // namespace zorvik
