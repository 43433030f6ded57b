#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace zorvik {

// Moves its object so that a chosen point of its own bounds meets a chosen point of another
// object's bounds (or of its own position when there is none), axis by axis.
class AnchorToObject : public engine::Behaviour {
public:
    void UpdatePosition();
    void CalculateAnchorObjectBounds();
    void CalculateMyBounds();

    void Start() override;
    void Update() override;

    engine::Ref<engine::Transform> anchorToObject;
    engine::Vector3 padding;
    engine::Vector3 offset;
    engine::Vector3 objectAnchor;
    engine::Vector3 myAnchor;
    bool updateAnchorPosition = false;
    bool updateAnchorPositionInEditMode = false;
    bool includeColliders = true;
    bool includeDisabledLayers = false;
    bool anchorOnStart = false;
    engine::Bounds anchorObjectBounds;
    engine::Bounds myBounds;
    bool x = true;
    bool y = true;
    bool z = true;
};

}  // namespace zorvik
