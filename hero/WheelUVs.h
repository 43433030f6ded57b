#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace zorvik {

class Health;

// Scrolls a wheel or track texture by the distance travelled, counting the world's scroll as
// travel; a dead vehicle's texture stands still.
class WheelUVs : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    // Scene data.
    float radius = 1.0f;
    engine::Ref<engine::Renderer> wheelRenderer;
    std::string wheelTextureName = "_MainTex";
    engine::Vector2 uvOffsetSpeedScale{1.0f, 0.0f};
    float globalMovementScale = 1.0f;
    engine::Ref<Health> health;
    // Its own transform when unset.
    engine::Ref<engine::Transform> speedReferenceTransform;

    // Runtime.
    float inverseWheelLength = 0.0f;
    engine::Vector2 uvOffset;
    engine::Vector3 lastPosition;

private:
    engine::Transform* Reference() const;
};

}  // namespace zorvik
