/*
 * Drives the boss's pose and carries out its attacks. LateUpdate blends the body, arms and fists
 * between their parents' pose and the hero by the animated weights, while the event methods fire
 * turrets, hurt the hero's armour or spawn effects on their own timing. Arm and beam attacks first
 * ask PartAlive, so destroying a part ends its attack. Damage goes through the hero's armour
 * controller.
 */
#include "enemies/BossBear.h"

#include <algorithm>
#include <string>

#include "audiofx/EffectManager.h"
#include "combat/Health.h"
#include "core/util/ListExtensions.h"
#include "enemies/EnemyBulletLauncher.h"
#include "engine/io/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<BossBear> registration{"BossBear", [](auto& c) {
    // Animation events reach these methods by the registered string, so a renamed string also
    // needs its events changed.
    c.Method("PrepareShot", &BossBear::PrepareShot)
        .Method("Punch", &BossBear::Punch)
        .Method("BeamHit", &BossBear::BeamHit)
        .Method("Explosion", &BossBear::Explosion)
        .Field("BossActivated", &BossBear::BossActivated)
        .Field("hero", &BossBear::hero)
        .Field("bodyLook", &BossBear::bodyLook)
        .Field("leftArmAim", &BossBear::leftArmAim)
        .Field("rightArmAim", &BossBear::rightArmAim)
        .Field("leftArmFist", &BossBear::leftArmFist)
        .Field("rightArmFist", &BossBear::rightArmFist)
        .Field("firstSize", &BossBear::firstSize).Range(0, 1000)
        .Field("blendLookAtHero", &BossBear::blendLookAtHero)
        .Field("blendLeftAim", &BossBear::blendLeftAim)
        .Field("blendRightAim", &BossBear::blendRightAim)
        .Field("blendLeftPunch", &BossBear::blendLeftPunch)
        .Field("blendRightPunch", &BossBear::blendRightPunch)
        .Field("turrets", &BossBear::turrets)
        .Field("punchingArms", &BossBear::punchingArms)
        .Field("punchEffect", &BossBear::punchEffect)
        .Field("beamWeapons", &BossBear::beamWeapons)
        .Field("explosionNodes", &BossBear::explosionNodes)
        .Field("randomOffset", &BossBear::randomOffset).Range(0, 100)
        .Field("explosionTemplate", &BossBear::explosionTemplate);
}};
}  // namespace

// Keeps the hero once found and looks again while the reference is empty, so a hero that appears
// late is still picked up.
Hero* BossBear::AimHero() {
    if (!hero) hero = Hero::GetHero();
    return hero.Get();
}

void BossBear::Awake() {
    // The bear stands in view before its fight; shot apart then, the fight would end as it starts.
    const auto guard = [](Health* part) {
        if (part) part->Invincible = true;
    };
    for (const engine::Ref<Health>& part : punchingArms) guard(part.Get());
    for (const engine::Ref<Health>& part : beamWeapons) guard(part.Get());
    for (const engine::Ref<EnemyBulletLauncher>& turret : turrets)
        if (turret) guard(turret->health.Get());
}

void BossBear::LateUpdate() {
    // The flip of -1 turns the body's forward axis away from the hero, while the arms point theirs
    // at him. Aims run before punches because a fist starts from its parent's position, which an
    // aim can move if that parent hangs under an aimed pivot.
    UpdateAim(bodyLook.Get(), blendLookAtHero, -1.0f);
    UpdateAim(leftArmAim.Get(), blendLeftAim, 1.0f);
    UpdateAim(rightArmAim.Get(), blendRightAim, 1.0f);
    UpdatePunch(leftArmFist.Get(), blendLeftPunch);
    UpdatePunch(rightArmFist.Get(), blendRightPunch);
}

void BossBear::UpdateAim(engine::Transform* pivot, float t, float flip) {
    const Hero* target = AimHero();
    if (!pivot || !target) return;
    const engine::Transform* parent = pivot->GetParent();
    // The blend starts from the parent's rotation, not the pivot's current one, so turns don't add
    // up over frames and a weight of 0 gives the rest pose.
    const engine::Quaternion rest = parent ? parent->GetRotation() : engine::Quaternion::Identity();
    const engine::Vector3 direction = (target->EnemyAimPosition() - pivot->GetPosition()) * flip;
    // A pivot almost on top of the aim point has no usable direction and stays at rest.
    const engine::Quaternion look =
        direction.SqrMagnitude() > 1e-10f ? engine::Quaternion::LookRotation(direction, engine::Vector3::Up()) : rest;
    pivot->SetRotation(engine::Quaternion::Slerp(rest, look, engine::Mathf::Clamp01(t)));
}

void BossBear::UpdatePunch(engine::Transform* fist, float t) {
    const Hero* target = AimHero();
    if (!fist || !target) return;
    const engine::Transform* parent = fist->GetParent();
    const engine::Vector3 base = parent ? parent->GetPosition() : fist->GetPosition();
    const engine::Vector3 aim = target->EnemyAimPosition();
    const float d = engine::Vector3::Distance(aim, base);
    // Stops the reach firstSize short of the hero. At distance 20 with firstSize 5, k is 15 / 20 =
    // 0.75, so a full punch travels 15 units and a weight of 0.5 travels 7.5. Closer than
    // firstSize k is 0 and the fist stays at its base; the test on d also avoids dividing by zero.
    const float k = d > 0.0f ? std::max(0.0f, (d - firstSize) / d) : 0.0f;
    const engine::Vector3 reach = engine::Vector3::Lerp(base, aim, k);
    fist->SetPosition(engine::Vector3::Lerp(base, reach, engine::Mathf::Clamp01(t)));
}

// A bad index is logged as a setup error, while an empty or dead part just returns false, as that
// is normal during the fight.
bool BossBear::PartAlive(const std::vector<engine::Ref<Health>>& parts, int index, const char* what) const {
    if (index < 0 || index >= static_cast<int>(parts.size())) {
        engine::Log::Error(GetGameObject()->GetName() + " has no " + what + " " + std::to_string(index), GetGameObject());
        return false;
    }
    const Health* part = parts[static_cast<size_t>(index)].Get();
    return part && part->IsAlive();
}

void BossBear::PrepareShot(int index) {
    if (!BossActivated) return;
    // One event reaches all living turrets with the same index; empty and dead entries are
    // skipped.
    for (const engine::Ref<EnemyBulletLauncher>& entry : turrets)
        if (EnemyBulletLauncher* turret = entry.Get(); turret && turret->IsAlive()) turret->OnPrepareShot(index, false);
}

void BossBear::Punch(int armIndex) {
    // The activation test comes first, so a punch event before the fight doesn't check its index
    // or log anything.
    if (!BossActivated || !PartAlive(punchingArms, armIndex, "punching arm")) return;
    Hero* target = Hero::GetHero();
    if (!target || target->InCover) return;
    // The effect below is spawned even if the hero has no armour controller to take the damage.
    if (HeroArmourController* armour = target->ArmourController.Get()) armour->Damage();
    const engine::Transform* at = target->GetTransform();
    EffectManager::SpawnEffect(punchEffect.Get(), at->GetPosition(), at->GetRotation(), nullptr);
}

void BossBear::BeamHit(int index) {
    if (!PartAlive(beamWeapons, index, "beam weapon")) return;
    Hero* target = AimHero();
    if (!target) return;
    // Any one of these states lets the beam miss; a punch is stopped only by cover.
    if (!target->IsOnScreen || target->IsInvulnerable() || target->IsDodging || target->InCover || target->NonInteractable)
        return;
    if (HeroArmourController* armour = target->ArmourController.Get()) armour->Damage();
}

void BossBear::Explosion() {
    const engine::Transform* node = ListExtensions::GetRandomElement(explosionNodes).Get();
    if (!node) return;
    // The random offset keeps repeated blasts at one node from landing on the same spot: with
    // randomOffset 3 they fall within 3 units of it.
    EffectManager::SpawnEffect(explosionTemplate.Get(), node->GetPosition() + engine::Random::InsideUnitSphere() * randomOffset,
                               engine::Quaternion::Identity(), nullptr);
}

}  // namespace zorvik
