#include "hero/Hero.h"

#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/scene/GameObject.h"
#include "core/util/TransformExtensions.h"
#include "engine/scene/Transform.h"
#include "items/HeroAvatar.h"

namespace zorvik {

namespace {
// The bone names of the attach points, in id order.
constexpr const char* kAttachPointNames[] = {"Helmet",           "Head",          "Chest",         "Hip", "WeaponAttachLeft",
                                             "WeaponAttachRight", "Shoulder_Left", "Shoulder_Right"};
}  // namespace

engine::Transform* Hero::GetAttachPoint(const HeroAttachPointId id) {
    if (const auto found = heroAttachPoints.find(id); found != heroAttachPoints.end() && found->second) return found->second.Get();
    const int index = static_cast<int>(id);
    if (index < 0 || index >= static_cast<int>(HeroAttachPointId::Count)) return GetTransform();
    engine::Transform* bone = TransformExtensions::FindChildRecursive(GetTransform(), kAttachPointNames[index]);
    if (!bone) return GetTransform();
    heroAttachPoints[id] = bone;
    return bone;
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

void Hero::ControlVisibility(engine::GameObject* /*object*/) {}

void Hero::StopControllingVisibility(engine::GameObject* /*object*/) {}

void Hero::Mirror(bool mirrored) { mirror = mirrored ? -1.0f : 1.0f; }

void Hero::SetHeroAvatar(HeroAvatar* newAvatar) {
    if (newAvatar == nullptr) return;
    currentAvatar = newAvatar;
    if (newAvatar->animationController)
        if (engine::Animator* modelAnimator = GetGameObject()->GetComponentInChildren<engine::Animator>())
            modelAnimator->SetController(newAvatar->animationController.Get());
}

HeroAvatar* Hero::CurrentAvatar() const { return currentAvatar.Get(); }

void Hero::ResetHeroAvatar() {
    if (HeroAvatar* avatar = defaultHeroAvatar.Get()) avatar->SetAvatar();
}

void Hero::SetupShootable() {}

void Hero::FindAttachPoints() {
    for (int index = 0; index < static_cast<int>(HeroAttachPointId::Count); ++index) {
        const auto id = static_cast<HeroAttachPointId>(index);
        heroAttachPoints[id] = TransformExtensions::FindChildRecursive(GetTransform(), kAttachPointNames[index]);
    }
}

}  // namespace zorvik
