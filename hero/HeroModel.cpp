/*
 * Swaps the hero's visible model and answers questions that depend on it: attach points, offsets,
 * weapon scale, visibility and mirroring. `SetHeroAvatar` does the swap in a fixed order: take
 * weapons and armour off, build the new model inactive, carry over settings and bones from the old
 * one, destroy that, then wake the new one and put everything back on. The getters that read
 * `currentAvatar` fall back to neutral values without one.
 */
#include "hero/Hero.h"

#include <string>

#include "audiofx/RendererExtra.h"
#include "combat/Shootable.h"
#include "core/save/Constants.h"
#include "core/util/SceneObjectExtensions.h"
#include "core/util/TransformExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/io/Application.h"
#include "engine/io/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "hero/HeroAnimationHelper.h"
#include "hero/HeroAnimator.h"
#include "hero/HeroArmourController.h"
#include "items/HeroAvatar.h"

namespace zorvik {

namespace {

// These strings are what the recursive search looks for, so renaming a bone in the model means
// changing it here.
const char* AttachPointName(HeroAttachPointId id) {
    switch (id) {
        case HeroAttachPointId::Helmet: return "Helmet";
        case HeroAttachPointId::Head: return "Head";
        case HeroAttachPointId::Chest: return "Chest";
        case HeroAttachPointId::Hip: return "Hip";
        case HeroAttachPointId::WeaponAttachLeft: return "WeaponAttachLeft";
        case HeroAttachPointId::WeaponAttachRight: return "WeaponAttachRight";
        case HeroAttachPointId::Shoulder_Left: return "Shoulder_Left";
        case HeroAttachPointId::Shoulder_Right: return "Shoulder_Right";
        case HeroAttachPointId::Count: break;
    }
    return "";
}

// The bone named like the old one, else the default name; none when the model has neither.
engine::Transform* FindBone(const engine::Transform* model, const engine::Transform* previous, const char* defaultName) {
    if (previous)
        if (engine::Transform* bone = TransformExtensions::FindChildRecursive(model, previous->GetGameObject()->GetName()))
            return bone;
    return TransformExtensions::FindChildRecursive(model, defaultName);
}

}  // namespace

void Hero::FindAttachPoints() {
    for (int i = 0; i < static_cast<int>(HeroAttachPointId::Count); ++i) {
        const auto id = static_cast<HeroAttachPointId>(i);
        // A point the model lacks is stored empty, which `GetAttachPoint` takes as a reason to
        // search again.
        heroAttachPoints[id] = TransformExtensions::FindChildRecursive(GetTransform(), AttachPointName(id));
    }
}

engine::Transform* Hero::GetAttachPoint(HeroAttachPointId id) {
    engine::Ref<engine::Transform>& stored = heroAttachPoints[id];
    if (stored) return stored.Get();
    if (engine::Transform* found = TransformExtensions::FindChildRecursive(GetTransform(), AttachPointName(id))) {
        stored = found;
        return found;
    }
    // The fallback is the hero's own transform and is not stored, so a bone that appears later is
    // still found.
    return GetTransform();
}

engine::Vector3 Hero::GetHelmetOffset(HeroAttachPointId id) const {
    const HeroAvatar* avatar = currentAvatar.Get();
    if (!avatar) return {};
    return id == HeroAttachPointId::Head ? avatar->headOffset : avatar->helmetOffset;
}

engine::Vector3 Hero::GetJetpackRotationOffset() const {
    const HeroAvatar* avatar = currentAvatar.Get();
    return avatar ? avatar->jetpackRotationOffset : engine::Vector3{};
}

float Hero::WeaponScale() const {
    const HeroAvatar* avatar = currentAvatar.Get();
    return avatar ? avatar->weaponScale : 1.0f;
}

void Hero::ControlVisibility(engine::GameObject* object) {
    if (RendererExtra* extra = rendererExtra.Get(); extra && object) extra->ControlVisibility(object);
}

void Hero::StopControllingVisibility(engine::GameObject* object) {
    if (RendererExtra* extra = rendererExtra.Get(); extra && object) extra->StopControllingVisibility(object);
}

void Hero::Mirror(const bool mirrored) {
    // Read before `mirror` is overwritten, so the comparison further down sees the old side.
    const bool wasMirrored = Mirror();
    mirror = mirrored ? -1.0f : 1.0f;
    // The animator gets the flag even when the side is unchanged, while the hands, the material
    // property and the held weapon are touched only on a real change.
    if (engine::Animator* model = animator.Get())
        model->SetBool(HeroAnimationHelper::Hash(HeroAnimationProperty::Mirror), mirrored);
    if (wasMirrored == mirrored) return;
    SetWeaponHands();
    mirrorBlock.SetFloat(mirrorId, mirror);
    if (engine::SkinnedMeshRenderer* body = bodyRenderer.Get()) body->SetPropertyBlock(mirrorBlock);
    SetHeldWeaponMirror();
}

HeroAvatar* Hero::CurrentAvatar() const { return currentAvatar.Get(); }

void Hero::SetHeroAvatar(HeroAvatar* newAvatar) {
    if (newAvatar == nullptr) return;
    // In play, choosing the worn avatar again does nothing; outside play it rebuilds the model.
    if (engine::Application::IsPlaying() && newAvatar == currentAvatar.Get()) return;
    engine::Animator* oldAnimator = GetComponentInChildren<engine::Animator>();
    if (!oldAnimator) return;
    engine::GameObject* oldModel = oldAnimator->GetGameObject();
    // The old model is destroyed later, so it must not be the hero's own object, and the avatar
    // needs a model to build from.
    if (oldModel == GetGameObject() || !newAvatar->avatar) {
        engine::Log::Warning(GetGameObject()->GetName() + " cannot swap its model for " +
                                 newAvatar->GetGameObject()->GetName(),
                             GetGameObject());
        return;
    }
    const HeroAnimationStates rememberedState = lastTriggerState;

    // Weapons and armour come off first, so that they are not hanging on the old model when it is
    // destroyed.
    DetachWeaponsToHero();
    if (HeroArmourController* armour = ArmourController.Get()) armour->DetachAllArmour();

    currentAvatar = newAvatar;
    engine::Ref<engine::Material> bodyMaterial;
    if (const engine::SkinnedMeshRenderer* body = bodyRenderer.Get()) bodyMaterial = body->GetSharedMaterial();

    engine::InstantiateOptions options = engine::InstantiateOptions::At(engine::Vector3::Zero(), engine::Quaternion::Identity());
    // Kept inactive until the set-up is done, so its components do not wake half configured and
    // the two models are not active together.
    options.inactive = true;
    engine::GameObject* newModel = engine::Instantiate(newAvatar->avatar.Get(), options);
    engine::Transform* modelTransform = newModel->GetTransform();
    modelTransform->SetParent(oldModel->GetTransform()->GetParent(), false);
    newModel->SetName(oldModel->GetName());
    engine::Animator* newAnimator = newModel->GetComponent<engine::Animator>();
    if (!newAnimator) newAnimator = newModel->AddComponent<engine::Animator>();
    newAnimator->updateMode = oldAnimator->updateMode;
    newAnimator->applyRootMotion = oldAnimator->applyRootMotion;
    newAnimator->SetController(newAvatar->animationController.Get());
    if (!newModel->GetComponent<HeroAnimator>()) newModel->AddComponent<HeroAnimator>();

    std::vector<engine::SkinnedMeshRenderer*> skinned = newModel->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
    // Starts at 1 because the first skinned mesh becomes the body. The others go with their
    // objects, except one that sits on the model's root, whose destruction would take the whole
    // model along. The plain meshes below get the same exception.
    for (size_t i = 1; i < skinned.size(); ++i)
        if (skinned[i]->GetGameObject() != newModel) engine::Object::DestroyImmediate(skinned[i]->GetGameObject());
    for (engine::MeshRenderer* mesh : newModel->GetComponentsInChildren<engine::MeshRenderer>(true))
        if (mesh->GetGameObject() != newModel) engine::Object::DestroyImmediate(mesh->GetGameObject());

    engine::SkinnedMeshRenderer* body = skinned.empty() ? nullptr : skinned.front();
    if (body) {
        auto* extra = body->GetGameObject()->AddComponent<RendererExtra>();
        extra->mainRenderer = body;
        rendererExtra = extra;
        // The hero's previous body material replaces the new model's own.
        if (bodyMaterial) body->SetSharedMaterial(bodyMaterial.Get());
    }
    bodyRenderer = body;

    using Bones = Constants::HeroBones;
    // Each search reads the name of the old bone, so all four must run before the old model is
    // destroyed.
    leftHand = FindBone(modelTransform, leftHand.Get(), Bones::WeaponAttatchLeft);
    rightHand = FindBone(modelTransform, rightHand.Get(), Bones::WeaponAttatchRight);
    aimOrigin = FindBone(modelTransform, aimOrigin.Get(), Bones::AimOrigin);
    rootNode = FindBone(modelTransform, rootNode.Get(), Bones::RootNode);

    SceneObjectExtensions::SetLayerRecursively(newModel, oldModel->GetLayer());
    engine::Object::DestroyImmediate(oldModel);
    newModel->SetActive(true);
    // Runs once the old model is gone and the new one is active, so the child search finds the new
    // receiver, and after `aimOrigin` is replaced, since that becomes its targeting point.
    SetupShootable();

    animator = newAnimator;
    newAnimator->Rebind();
    newAnimator->Update(0.1f);
    // The fresh animator is in none of the hero's states yet, so the record is cleared before the
    // remembered state is played on it without a crossfade.
    currentState = HeroAnimationStates::None;
    TriggerAnimationState(rememberedState, 1.0f, 0.0f);

    const float scale = newAvatar->weaponScale;
    // A `weaponScale` of 1.2 gives each hand the scale (1.2, 1.2, 1.2); a hand the model lacks is
    // skipped.
    for (engine::Transform* hand : {leftHand.Get(), rightHand.Get()})
        if (hand) hand->SetLocalScale({scale, scale, scale});

    if (HeroArmourController* armour = ArmourController.Get()) armour->AttachAllArmour();
    ReseatWeaponsAfterSwap();
}

void Hero::ResetHeroAvatar() {
    // Goes through the avatar's own `SetAvatar`; without a default the current model stays.
    if (HeroAvatar* avatar = defaultHeroAvatar.Get()) avatar->SetAvatar();
}

void Hero::SetupShootable() {
    Shootable = GetComponentInChildren<zorvik::Shootable>();
    if (zorvik::Shootable* shootable = Shootable.Get()) shootable->TargetingTransform = aimOrigin;
}

}  // namespace zorvik
