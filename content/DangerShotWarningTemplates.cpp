// The danger-shot warning: a pooled marker whose clip is a 0.8 s charge followed by the flight, with
// its charge and launch sounds. Launchers name "DangerShotWarning".
#include <memory>
#include <string>

#include "audiofx/SoundEffectDefinition.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "missions/DangerShotWarning.h"

namespace {

// Builds a definition with a single clip of the given length, named after it:
// "DangerWarningLaunch" holds "DangerWarningLaunchClip". Both are created directly here and not
// registered under a resource path, so the warning's own fields are how they are reached.
zorvik::SoundEffectDefinition* WarningSound(const char* name, float length) {
    auto* definition = engine::World::CreateAsset<zorvik::SoundEffectDefinition>(name);
    definition->clips.emplace_back(engine::AudioClip::Create(std::string(name) + "Clip", length));
    // If the mixer is not found, the sound keeps its default group.
    if (const auto* mixer = engine::Resources::Load<engine::AudioMixer>("Audio/MainMixer"))
        definition->audioMixerGroup = mixer->FindGroup("UI");
    definition->voiceLimit = 3;
    return definition;
}

// Puts the renderer, the animator and the warning on the one root object, then hands the warning
// its animator and clip.
void BuildWarning(engine::GameObject& root) {
    root.AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::World::CreateAsset<engine::Mesh>("DangerWarningMesh"));
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("DangerWarning"));
    // Of this length of 2.0, the charge takes the first 0.8, which leaves 1.2 for the flight.
    engine::AnimationClip* clip = engine::AnimationClip::Create("DangerWarning", 2.0f);
    engine::AnimatorController* controller = engine::AnimatorController::Create("DangerWarningController");
    controller->AddLayer("Base");
    // The state takes its name from the clip, so the clip held by the warning also gives the name
    // of the state to play.
    controller->AddState(0, clip->GetName(), clip);
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* warning = root.AddComponent<zorvik::DangerShotWarning>();
    warning->animator = animator;
    warning->animationClip = clip;
    // Keep this equal to the length of the charge sound below, so that the sound ends as the
    // launch begins, and shorter than the clip, or no time is left for the flight.
    warning->chargeTime = 0.8f;
    warning->charge = WarningSound("DangerWarningCharge", 0.8f);
    warning->launch = WarningSound("DangerWarningLaunch", 0.4f);
    warning->disableInScreenshotMode = true;
}

// Registered before the template table takes its baseline, so resets keep it.
const engine::Statics::Registration content{"Content.DangerShotWarningTemplates", [] {
    // Lets the registration happen once, however often this initialiser is run.
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("DangerShotWarning", BuildWarning);
}, -100};

}  // namespace
