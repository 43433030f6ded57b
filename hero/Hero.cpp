#include "hero/Hero.h"

#include "engine/animation/Animator.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/HeroArmourController.h"
#include "items/HeroAvatar.h"

namespace zorvik {

engine::Ref<Hero> Hero::heroInstance;

namespace {
const engine::ClassRegistration<Hero> registration{"Hero"};
const engine::Statics::Registration reset{"Hero", [] { Hero::heroInstance.Reset(); }};
}  // namespace

Hero* Hero::GetHero() {
    if (!heroInstance) heroInstance = engine::GameObject::FindObjectOfType<Hero>();
    return heroInstance.Get();
}

void Hero::SetHeroAvatar(HeroAvatar* newAvatar) {
    if (newAvatar == nullptr) return;
    currentAvatar = newAvatar;
    if (newAvatar->animationController)
        if (engine::Animator* animator = GetGameObject()->GetComponentInChildren<engine::Animator>())
            animator->SetController(newAvatar->animationController.Get());
}

namespace {
// The states entered from here so far, by their animator names.
const char* StateName(const HeroAnimationStates state) {
    switch (state) {
        case HeroAnimationStates::Podium: return "Podium";
        case HeroAnimationStates::Run: return "Run";
        case HeroAnimationStates::TallySequence: return "TallySequence";
        default: return nullptr;
    }
}
}  // namespace

void Hero::TriggerAnimationState(const HeroAnimationStates heroState, const float animationStartTimeNormalised,
                                 const float crossfadeTime) {
    engine::Animator* model = GetAnimator();
    const char* name = StateName(heroState);
    if (!model || !name) return;
    if (crossfadeTime > 0.0f)
        model->CrossFadeInFixedTime(name, crossfadeTime, 0, 0.0f);
    else
        model->Play(name, 0, animationStartTimeNormalised);
}

void Hero::Excitement() {
    if (engine::Animator* model = GetAnimator()) model->SetTrigger("Excitement");
}

engine::Animator* Hero::GetAnimator() const { return GetGameObject()->GetComponentInChildren<engine::Animator>(); }

HeroAvatar* Hero::CurrentAvatar() const { return currentAvatar.Get(); }

void Hero::Awake() {
    if (!ArmourController) {
        engine::Log::Warning(GetGameObject()->GetName() + " GetComponent<HeroArmourController>()", GetGameObject());
        ArmourController = GetComponent<HeroArmourController>();
    }
}

engine::Vector3 Hero::EnemyAimPosition() const {
    engine::Vector3 position = GetTransform()->GetPosition();
    if (lastGroundedAimHeight > position.y) position.y = lastGroundedAimHeight;
    return position;
}

bool Hero::Grounded() const {
    const engine::CharacterController* body = controller.Get();
    return body && body->IsGrounded();
}

bool Hero::IsAlive() const {
    const HeroArmourController* armour = ArmourController.Get();
    return armour && armour->IsAlive();
}

void Hero::SetAttachPoint(engine::Transform* newAttachPoint) { attachPoint = newAttachPoint; }

void Hero::OverrideSpeed(const bool overrideOn, const float speed) {
    speedOverridden = overrideOn;
    overrideSpeed = speed;
}

void Hero::Respawn() { ++respawnCount; }

}  // namespace zorvik
