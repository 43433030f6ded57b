#pragma once

#include <string>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AnimationClip;
class Animator;
class Renderer;
}  // namespace engine

namespace zorvik {

class SoundEffectDefinition;

// One medal star of the tally screen. It fills from its bottom edge, swaps to the filled shader and
// colour when full, and plays its filled moment once per enabling, when its progress first reaches 1
// while it is full.
class TallyStar : public engine::Behaviour {
public:
    void SetFill(float percentage);
    void Fill(float percentage, float progress);

    bool Filled() const { return filled; }
    SoundEffectDefinition* medalFilledSound() const { return medalFilledSoundDefinition.Get(); }
    void medalFilledSound(SoundEffectDefinition* sound) { medalFilledSoundDefinition = sound; }

    void Awake() override;
    void OnEnable() override;

    // Scene data.
    engine::Ref<engine::Renderer> starRenderer;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AnimationClip> starFilledAnimation;
    std::string notFilledShader;
    std::string filledShader;
    float notFilledAlpha = 1.0f;

    engine::MaterialPropertyBlock notFilledBlock;
    engine::MaterialPropertyBlock filledBlock;
    float previousProgress = 0.0f;
    bool initialised = false;

private:
    void Initialise();

    engine::Ref<SoundEffectDefinition> medalFilledSoundDefinition;
    bool filled = false;
};

}  // namespace zorvik
