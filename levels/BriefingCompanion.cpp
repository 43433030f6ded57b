/*
 * Spawns the current companion's model at this object's place and drives its animator. Start
 * stores the animator found in the model, and PlayAnimation does nothing until that is there, so
 * calls made before Start or without a model have no effect.
 */
#include "levels/BriefingCompanion.h"

#include "core/util/SceneObjectExtensions.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<BriefingCompanion> registration{
    "BriefingCompanion", [](auto& c) {
        c.Method("PlayTalkSound", &BriefingCompanion::PlayTalkSound)
            .Field("defaultAnimationClip", &BriefingCompanion::defaultAnimationClip)
            .Field("defaultCompanion", &BriefingCompanion::defaultCompanion)
            .Field("companionType", &BriefingCompanion::companionType);
    }};
}  // namespace

void BriefingCompanion::Start() {
    // The default is made current for the whole run, not just for this briefing.
    if (!Companion::GetCurrentCompanion()) Companion::SetCurrentCompanion(defaultCompanion.Get());
    const Companion* companion = Companion::GetCurrentCompanion();
    if (!companion) return;
    // This call also records companionType as the shared type, which later decides the portraits
    // in the bubbles.
    const engine::GameObject* asset = companion->GetCompanionAsset(companionType);
    if (!asset) return;
    engine::Transform* own = GetTransform();
    engine::GameObject* model =
        engine::Instantiate(asset, engine::InstantiateOptions::At(own->GetPosition(), own->GetRotation()));
    if (!model) return;
    model->GetTransform()->SetParent(own, true);
    // The model takes this object's layer throughout, so it is drawn by the same cameras as its
    // stand.
    SceneObjectExtensions::SetLayerRecursively(model, GetGameObject()->GetLayer());
    companionAnimator = model->GetComponentInChildren<engine::Animator>();
    // Must follow the animator lookup above; a duration of 0 starts the clip without a blend.
    if (engine::AnimationClip* clip = defaultAnimationClip.Get()) PlayAnimation(clip, 0.0f);
}

void BriefingCompanion::PlayAnimation(engine::AnimationClip* clip, const float crossfadeDuration) {
    engine::Animator* animator = companionAnimator.Get();
    if (!animator || !clip) return;
    animator->CrossFadeInFixedTime(clip->GetName(), crossfadeDuration);
}

void BriefingCompanion::PlayTalkSound() {
    Companion::PlayTalkSound();
}

}  // namespace zorvik
