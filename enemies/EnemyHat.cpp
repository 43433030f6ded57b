/*
 * Runs a hat through two states told apart by its rigidbody: kinematic while worn, when it copies
 * the pose of the wearer's hat node, and dynamic once it is off. The death of its own health calls
 * Remove, which pays out, frees the body and starts the blink. BlinkMe sets deathTimer, LateUpdate
 * counts it down, and DestroyMe returns the object to its pool. OnEnable undoes all this for the
 * next use, so a reused hat starts worn and at full health.
 */
#include "enemies/EnemyHat.h"

#include "audiofx/RendererExtra.h"
#include "combat/Health.h"
#include "combat/Shootable.h"
#include "core/runtime/GlobalSettings.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/StatHelper.h"
#include "core/save/StatID.h"
#include "enemies/Coin.h"
#include "enemies/CoinTweenTarget.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAwards.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "missions/Objective.h"
#include "screens/Callout.h"
#include "ui/widgets/Blinker.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<EnemyHat> registration{"EnemyHat", [](auto& c) {
    c.Method("DestroyMe", &EnemyHat::DestroyMe)
        .Method("OnEndOfLevelAutoPool", &EnemyHat::OnEndOfLevelAutoPool)
        .Field("health", &EnemyHat::health)
        .Field("shootable", &EnemyHat::shootable)
        .Field("Rigidbody", &EnemyHat::Rigidbody)
        .Field("Collider", &EnemyHat::Collider)
        .Field("hatHitCallout", &EnemyHat::hatHitCallout)
        .Field("coinTemplate", &EnemyHat::coinTemplate)
        .Field("deathObjectiveEvent", &EnemyHat::deathObjectiveEvent)
        .Field("isHat", &EnemyHat::isHat)
        .Field("rendererExtra", &EnemyHat::rendererExtra)
        .Field("blinkout", &EnemyHat::blinkout);
}};

constexpr float kCoinDelay = 0.05f;
const engine::Vector3 kCalloutLift{0.0f, 1.0f, 0.0f};
}  // namespace

void EnemyHat::Awake() {
    if (Health* own = health.Get()) own->onDeath.Add(this, &EnemyHat::Remove);
    if (Shootable* zone = shootable.Get()) zone->onImpact.Add(this, &EnemyHat::OnImpact);
    // Kept because Remove moves the hat to another layer; OnEnable puts this one back.
    defaultLayer = GetGameObject()->GetLayer();
}

void EnemyHat::OnEnable() {
    destroyed = false;
    blinking = false;
    // A negative timer means that no removal is pending; LateUpdate counts only from zero up.
    deathTimer = -1.0f;
    if (engine::Rigidbody* body = Rigidbody.Get()) {
        body->SetIsKinematic(true);
        body->SetInterpolation(engine::QualitySettings::GetQualityLevel() > 1);
    }
    GetGameObject()->SetLayer(defaultLayer);
    if (Health* own = health.Get()) own->ResetHealth();
    StatHelper::IncrementStat(StatID::LevelHats);
}

void EnemyHat::OnDestroy() {
    enemy.Reset();
    spawnedBy.Reset();
}

// A hat without a rigidbody counts as worn for good. After Remove it still stays put, because the
// wearer is cleared and there is no node left to follow.
bool EnemyHat::Worn() const {
    const engine::Rigidbody* body = Rigidbody.Get();
    return !body || body->IsKinematic();
}

void EnemyHat::OnBegin() {
    const Enemy* wearer = enemy.Get();
    if (!Worn() || !wearer || !wearer->hatNode) return;
    GetTransform()->SetPositionAndRotation(wearer->hatNode->GetPosition(), wearer->hatNode->GetRotation());
}

void EnemyHat::LateUpdate() {
    if (deathTimer >= 0.0f) {
        deathTimer -= engine::Time::DeltaTime();
        // A blink of length 0 also ends here, on the first frame with a positive delta time.
        if (deathTimer < 0.0f) {
            DestroyMe();
            return;
        }
    }
    const Enemy* wearer = enemy.Get();
    if (Worn()) {
        if (wearer && wearer->hatNode)
            GetTransform()->SetPositionAndRotation(wearer->hatNode->GetPosition(), wearer->hatNode->GetRotation());
    } else if (engine::Rigidbody* body = Rigidbody.Get()) {
        body->AddForce(GlobalSettings::GlobalMovement * GlobalSettings::AirResistance, engine::ForceMode::Acceleration);
    }
}

// Takes the hat off its wearer. It does not set destroyed, which belongs to DestroyMe; the check
// only turns away a hat that has already gone back to the pool.
void EnemyHat::Remove() {
    if (destroyed) return;
    const engine::Vector3 position = GetTransform()->GetPosition();
    if (const Coin* coin = coinTemplate.Get())
        coin->SpawnCoins(CoinTweenTarget::HudCoinTweenTarget(), position, 1, kCoinDelay, true, nullptr, false);
    StatHelper::IncrementStat(StatID::LevelHatsHit);
    Objective::TriggerObjectiveEvent(deathObjectiveEvent, 1.0f);
    // Needs the wearer, so it must come before the reset below. It counts a hat shot off an enemy
    // that is already dead, and leaves out headgear with isHat off.
    if (const Enemy* wearer = enemy.Get(); wearer && !wearer->IsAlive() && isHat)
        Objective::TriggerObjectiveEvent("HatHitDead", 1.0f);
    enemy.Reset();
    // From here on Worn() is false: LateUpdate stops following the node, and OnImpact starts to
    // push the hat.
    if (engine::Rigidbody* body = Rigidbody.Get()) body->SetIsKinematic(false);
    GetGameObject()->SetLayer(LayerManager::defaultLayer);
    if (const Callout* callout = hatHitCallout.Get())
        ObjectPoolManager::InstantiatePooled(callout, position + kCalloutLift, engine::Quaternion::Identity());
    BlinkMe();
}

void EnemyHat::OnImpact(const ImpactResult& impactResult) {
    engine::Rigidbody* body = Rigidbody.Get();
    if (!body || body->IsKinematic()) return;
    const ImpactInfo& info = impactResult.impactInfo;
    const engine::Vector3 push = info.direction * impactResult.force;
    // Both vectors have the same length and the last argument allows no change of length, so only
    // the direction moves, by at most 0.4363 radians (about 25 degrees) toward straight up. A
    // level push of length 10 becomes about 9.1 forward and 4.2 up.
    const engine::Vector3 tilted =
        engine::Vector3::RotateTowards(push, engine::Vector3::Up() * push.Magnitude(), maxUpwardTiltRadians, 0.0f);
    body->AddForceAtPosition(tilted, info.point, engine::ForceMode::Impulse);
    EnemyAwards::HatHit(impactResult);
}

void EnemyHat::BlinkMe() {
    // One blink per life; a second call would start the timer again and delay the removal.
    if (blinking) return;
    blinking = true;
    Blinker* blinker = blinkout.Get();
    // Without a blinker or a renderer to blink, deathTimer stays negative and the hat lies there
    // until something else calls DestroyMe.
    if (!blinker || !rendererExtra) return;
    Blinker::Blink(blinker, rendererExtra.Get());
    deathTimer = blinker->Length();
}

void EnemyHat::DestroyMe() {
    // Several paths lead here, the timer and the end of the level among them; the flag keeps the
    // object from being returned to the pool twice.
    if (destroyed) return;
    destroyed = true;
    deathTimer = -1.0f;
    enemy.Reset();
    spawnedBy.Reset();
    ObjectPoolManager::DestroyPooled(GetGameObject());
}

}  // namespace zorvik
