/*
 * Shows a held weapon while its launcher charges a shot and hides it when the shot leaves, so that
 * the projectile seems to be the weapon itself. Danger shots and ordinary shots share the same two
 * handlers. The renderer's enabled flag is the only state: it tells whether a weapon is already in
 * hand.
 */
#include "enemies/EnemyThrowingWeapon.h"

#include "core/util/SceneObjectExtensions.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBulletLauncher.h"
#include "engine/animation/Animator.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<EnemyThrowingWeapon> registration{"EnemyThrowingWeapon"};
}  // namespace

// The subscriptions stay for the weapon's life; the events hold it weakly, so they end with it.
void EnemyThrowingWeapon::Awake() {
    if (!Renderer) {
        engine::Log::Warning(GetGameObject()->GetName() + " GetComponent<Renderer>()", GetGameObject());
        Renderer = GetComponent<engine::Renderer>();
    }
    if (!launcher) {
        engine::Log::Warning(GetGameObject()->GetName() + " GetComponent<EnemyBulletLauncher>()", GetGameObject());
        launcher = SceneObjectExtensions::GetComponentInParents<EnemyBulletLauncher>(GetGameObject(), true);
    }
    // Looked up once here; without an animator the hash is not needed, as OnPrepareShot skips the
    // model.
    if (Animator) spawnHash = engine::Animator::StringToHash("Spawn");
    if (EnemyBulletLauncher* owner = launcher.Get()) {
        owner->onChargingDangerShot.Add(this, &EnemyThrowingWeapon::OnPrepareShot);
        owner->onChargingShot.Add(this, &EnemyThrowingWeapon::OnPrepareShot);
        owner->onLaunchedDangerShot.Add(this, &EnemyThrowingWeapon::OnLaunched);
        owner->onLaunchedShot.Add(this, &EnemyThrowingWeapon::OnLaunched);
    }
}

void EnemyThrowingWeapon::OnPrepareShot(EnemyBulletLauncher* /*launcher*/) {
    engine::Renderer* held = Renderer.Get();
    // A weapon already in view is left alone, so a second charging event before the launch does
    // not restart the spawn or shoot animation.
    if (!held || held->IsEnabled()) return;
    held->SetEnabled(true);
    if (engine::Animator* model = Animator.Get()) {
        model->Play(spawnHash, 0, 0.0f);
        // A zero-length update applies the first frame of the spawn state at once, so the newly
        // shown weapon does not appear in its old pose.
        model->Update(0.0f);
    }
    if (Enemy* owner = enemy.Get()) owner->PlayShootAnimation();
}

void EnemyThrowingWeapon::OnLaunched(EnemyBulletLauncher* /*launcher*/, Projectile* /*projectile*/) {
    if (engine::Renderer* held = Renderer.Get()) held->SetEnabled(false);
}

}  // namespace zorvik
