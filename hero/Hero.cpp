#include "hero/Hero.h"

#include "engine/animation/Animator.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/Spline.h"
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

void Hero::PlayDeathAnimation() { ++deathAnimationCount; }

void Hero::TriggerAnimationState(const HeroAnimationStates state, float /*normalisedStartTime*/, float /*crossFade*/) {
    currentAnimationState = state;
}

void Hero::SetFollowSpline(engine::Spline* spline) { followSpline = spline; }

engine::Vector3 Hero::LastGroundedAimPosition() const {
    engine::Vector3 position = GetTransform()->GetPosition();
    position.y = lastGroundedAimHeight;
    return position;
}

void Hero::RegisterAutoJumpPosition(const engine::Vector3& position) {
    const engine::Vector3 flat(position.x, 0.0f, position.z);
    for (auto it = autoJumpPositions.begin(); it != autoJumpPositions.end(); ++it)
        if (engine::Vector3::Distance(*it, flat) < 0.3f) {
            autoJumpPositions.erase(it);
            return;
        }
    autoJumpPositions.push_back(flat);
}

void Hero::Spawn() {
    if (!controller) controller = GetComponent<engine::CharacterController>();
    if (engine::CharacterController* body = controller.Get()) {
        body->SetEnabled(true);
        body->Move(engine::Vector3::Zero());
    }
}

void Hero::RespawnStarted() {
    isReviving = true;
    deathTrigger = false;
    GetTransform()->SetParent(nullptr, true);
    GetTransform()->SetLocalScale(engine::Vector3::One());
    Spawn();
    isTriggerable = true;
    ++respawnCount;
    onRespawn.Raise();
}

void Hero::RespawnFinished() {
    isReviving = false;
    if (HeroArmourController* armour = ArmourController.Get()) armour->IsAlive(true);
    GetTransform()->SetParent(nullptr, true);
    GetTransform()->SetLocalScale(engine::Vector3::One());
}

}  // namespace zorvik
