#include "hero/Hero.h"

#include "engine/animation/Animator.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/HeroArmourController.h"
#include "items/HeroAvatar.h"

namespace zorvik {

engine::Ref<Hero> Hero::heroInstance;
engine::Event<HeroActionState> Hero::onActionStateChanged;
engine::Event<> Hero::onJump;

namespace {
const engine::ClassRegistration<Hero> registration{"Hero"};
const engine::Statics::Registration reset{"Hero", [] {
    Hero::heroInstance.Reset();
    Hero::onActionStateChanged.Clear();
    Hero::onJump.Clear();
}};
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

void Hero::HeroActionState(const ::zorvik::HeroActionState value) {
    if (value == heroActionState) return;
    heroActionState = value;
    onActionStateChanged.Raise(value);
}

bool Hero::TryJump() {
    if (nonInteractable || !IsAlive()) return false;
    onJump.Raise();
    return true;
}

}  // namespace zorvik
