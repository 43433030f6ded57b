#include "hero/Hero.h"

#include "engine/animation/Animator.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "core/util/TransformExtensions.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroInvulnerability.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/startup/DebugSoakTest.h"
#include "core/time/TimeController.h"
#include "items/HeroAvatar.h"

namespace zorvik {

engine::Ref<Hero> Hero::heroInstance;

namespace {
const engine::ClassRegistration<Hero> registration{"Hero", [](auto& c) {
    c.Method("RestoreTimeScale", &Hero::RestoreTimeScale);
}};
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

void Hero::PlayDeathAnimation() {
    if (gamePlayState == HeroGamePlayState::Vehicle) {
        TimeController::BlendToTimeScale(0.2f, 0.1f);
        Invoke("RestoreTimeScale", 0.3f);
    }
}

void Hero::RestoreTimeScale() { TimeController::BlendToTimeScale(1.0f, 0.6f); }

void Hero::Death() {
    if (DebugSoakTest::IsEnabled()) ++deathCounter;
    onDeath.Raise();
}

void Hero::Hurt() { onHurt.Raise(); }

void Hero::Revive() { onRevive.Raise(); }

void Hero::RespawnStarted() {
    IsReviving = true;
    Respawn();
}

void Hero::Respawn() {
    ++respawnCount;
    DeathTrigger = false;
    GetTransform()->SetParent(nullptr, true);
    GetTransform()->SetLocalScale(engine::Vector3::One());
    if (ArmourController)
        if (HeroInvulnerability* window = ArmourController->invulnerability.Get()) window->Invulnerable();
    if (engine::GameObject* pool = bloodInstance.Get()) ObjectPoolManager::DestroyPooled(pool);
    bloodInstance.Reset();
    onRespawn.Raise();
}

void Hero::RespawnFinished() {
    IsReviving = false;
    if (ArmourController) ArmourController->IsAlive(true);
    GetTransform()->SetParent(nullptr, true);
    GetTransform()->SetLocalScale(engine::Vector3::One());
}

engine::Transform* Hero::GetAttachPoint(const HeroAttachPointId id) {
    auto found = heroAttachPoints.find(id);
    if (found != heroAttachPoints.end() && found->second) return found->second.Get();
    static constexpr const char* names[] = {"Helmet", "Head", "Chest", "Hip", "WeaponAttachLeft", "WeaponAttachRight",
                                            "Shoulder_Left", "Shoulder_Right"};
    const int index = static_cast<int>(id);
    if (index >= 0 && index < static_cast<int>(HeroAttachPointId::Count))
        if (engine::Transform* bone = TransformExtensions::FindChildRecursive(GetTransform(), names[index])) {
            heroAttachPoints[id] = bone;
            return bone;
        }
    return GetTransform();
}

void Hero::ResetHeroAvatar() {
    if (HeroAvatar* avatar = defaultHeroAvatar.Get()) avatar->SetAvatar();
}

bool Hero::IsInvulnerable() const { return InvulnerableEndTime > engine::Time::GameTime(); }

}  // namespace zorvik
