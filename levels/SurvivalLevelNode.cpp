/*
 * Shows one level of a survival run as a node whose look follows from its index against the
 * current level. SetLevelIndex stores the index and count, sets up the counter and connector, and
 * starts one of three default clips. PlayCompletedSound later reads the stored numbers to choose
 * its pitch, so they have to be set first. LateUpdate turns the two fill values into bar geometry.
 */
#include "levels/SurvivalLevelNode.h"

#include <string>

#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SurvivalLevelNode> registration{"SurvivalLevelNode", [](auto& c) {
    c.Field("connectorFill", &SurvivalLevelNode::connectorFill)
        .Field("backgroundFill", &SurvivalLevelNode::backgroundFill)
        .Method("PlayCompletedSound", &SurvivalLevelNode::PlayCompletedSound)
        .Method("PlaySelectedSound", &SurvivalLevelNode::PlaySelectedSound)
        .Method("PlayFailedSound", &SurvivalLevelNode::PlayFailedSound);
}};

// A bar grows from its left end: half the missing width to the left, scaled and tiled to its fill.
void LayOut(engine::Renderer* bar, const float fill) {
    if (!bar) return;
    engine::Transform* transform = bar->GetTransform();
    engine::Vector3 position = transform->GetLocalPosition();
    // Scaling works about the centre, so the bar shifts to hold its left edge. At fill 0.4 a bar
    // one unit wide moves to -0.3 and spans -0.5 to -0.1.
    position.x = -0.5f * (1.0f - fill);
    transform->SetLocalPosition(position);
    transform->SetLocalScale({fill, 1.0f, 1.0f});
    // Tiling by the same fill keeps the texture's density constant instead of squeezing it.
    if (engine::Material* material = bar->GetMaterial()) material->SetMainTextureScale({fill, 1.0f});
}
}  // namespace

float SurvivalLevelNode::Play(const engine::AnimationClip* clip) {
    if (!clip) return 0.0f;
    if (engine::Animator* clips = animator.Get()) clips->Play(clip->GetName(), 0, 0.0f);
    // The length comes from the clip, so it is returned even when there is no animator to play it.
    return clip->GetLength();
}

float SurvivalLevelNode::SetLevelIndex(const int newLevelIndex, const int currentLevel, const int newLevelCount) {
    levelIndex = newLevelIndex;
    levelCount = newLevelCount;
    SoundEffectDefinition::ResetClipSelection(completeSound.Get());
    // The connector's parent is switched, not the bar itself, so whatever else hangs under that
    // parent goes with it.
    if (engine::Renderer* bar = connector.Get())
        if (engine::Transform* parent = bar->GetTransform()->GetParent()) parent->GetGameObject()->SetActive(levelIndex != 0);
    if (engine::RichText* counter = levelCounter.Get())
        counter->SetText(LocalisationManager::GetLocalisedString("ID_SURVIVAL_LEVEL_COUNTER",
                                                                 {std::to_string(levelIndex + 1)}));
    if (levelIndex < currentLevel) return Play(defaultFilled.Get());
    if (levelIndex == currentLevel) return Play(defaultSelected.Get());
    return Play(defaultUnfilled.Get());
}

void SurvivalLevelNode::PlayCompletedSound() {
    SoundEffectDefinition* sound = completeSound.Get();
    SoundEffectInstance* voice = SoundEffectManager::Play(sound, GetGameObject(), 0.0f, 0);
    if (!voice || !sound) return;
    // Maps the index to 0..1 across the run: index 2 of 5 levels gives 0.5, the middle of the
    // pitch range. A run of one level has no span to divide by and takes the lowest pitch.
    const float t = levelCount > 1 ? engine::Mathf::InverseLerp(0.0f, static_cast<float>(levelCount - 1),
                                                                static_cast<float>(levelIndex))
                                   : 0.0f;
    voice->Pitch(engine::Mathf::Lerp(sound->pitchRange.Min(), sound->pitchRange.Max(), t));
}

void SurvivalLevelNode::PlaySelectedSound() { SoundEffectManager::PlayUISound(selectedSound.Get(), nullptr); }

void SurvivalLevelNode::PlayFailedSound() { SoundEffectManager::PlayUISound(failedSound.Get(), nullptr); }

void SurvivalLevelNode::LateUpdate() {
    LayOut(background.Get(), backgroundFill);
    LayOut(connector.Get(), connectorFill);
}

}  // namespace zorvik
