/*
 * Copies two colours and a thickness into a material every frame, so that values changed on this
 * object show up in the shader. Start must run before the first Update, because it turns the
 * property names into the ids that Update writes through.
 */
#include "audiofx/AnimatedWireFrameMaterial.h"

#include "engine/reflect/Registration.h"
#include "engine/render/Shader.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<AnimatedWireFrameMaterial> registration{"AnimatedWireFrameMaterial", [](auto& c) {
    using A = AnimatedWireFrameMaterial;
    c.Field("material", &A::material)
        .Field("baseColour", &A::baseColour)
        .Field("wireColour", &A::wireColour)
        .Field("wireThickness", &A::wireThickness)
        .Field("colourName", &A::colourName)
        .Field("wireColourName", &A::wireColourName)
        .Field("wireThicknessName", &A::wireThicknessName);
}};
}  // namespace

// The names are read only here; changing one later has no effect until Start runs again.
void AnimatedWireFrameMaterial::Start() {
    colourId = engine::Shader::PropertyToID(colourName);
    wireColourId = engine::Shader::PropertyToID(wireColourName);
    wireThicknessId = engine::Shader::PropertyToID(wireThicknessName);
}

void AnimatedWireFrameMaterial::Update() {
    engine::Material* target = material.Get();
    if (!target) return;
    target->SetColor(colourId, baseColour);
    target->SetColor(wireColourId, wireColour);
    target->SetFloat(wireThicknessId, wireThickness);
}

}  // namespace zorvik
