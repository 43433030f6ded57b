#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Writes animated base and wire colours and the wire thickness into a wireframe material every frame.
class AnimatedWireFrameMaterial : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::Ref<engine::Material> material;
    // Driven by an animation clip.
    engine::Color baseColour = engine::Color::White();
    engine::Color wireColour = engine::Color::White();
    float wireThickness = 1.0f;
    std::string colourName = "_Color";
    std::string wireColourName = "_V_WIRE_Color";
    std::string wireThicknessName = "_V_WIRE_Size";
    int colourId = 0;
    int wireColourId = 0;
    int wireThicknessId = 0;
};

}  // namespace zorvik
