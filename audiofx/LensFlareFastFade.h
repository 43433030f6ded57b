#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace zorvik {

// Switches a lens flare off at once when it leaves the main camera's view (beyond a buffer) or
// geometry on the ray mask hides it, and back on when it is seen again.
class LensFlareFastFade : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    float screenBuffer = 0.2f;
    // Layer bits; -1 for every layer.
    int rayMask = -1;
    engine::Ref<engine::Transform> lensFlareTransform;
    engine::Ref<engine::LensFlare> lensFlare;
    engine::Ref<engine::Camera> gameCam;
    engine::Color defaultColour = engine::Color::White();
};

}  // namespace zorvik
