#pragma once

#include <deque>
#include <vector>

#include "combat/WeaponProjectileInfo.h"
#include "core/util/MinMaxValue.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zorvik {

class DangerShotWarning;
class Enemy;
class Health;
class Hero;
class Projectile;
class SoundEffectDefinition;
class Warhead;

// One queued shot of a burst.
struct ProjectileLaunchParameters {
    bool dangerShot = false;
    engine::Ref<DangerShotWarning> warning;
    engine::Ref<engine::Transform> muzzel;
    float launchTime = 0.0f;
};

// The weapon of an enemy or a boss turret: the enemy's prepare-shot signal becomes a burst of
// queued shots, each an ordinary bullet or a danger shot announced by a charging warning, launched
// at the hero when due. The danger chance is tallied per burst, by default across every launcher
// for the whole run, so that danger shots come at a steady rate.
class EnemyBulletLauncher : public engine::Behaviour {
public:
    using LauncherEvent = engine::Event<EnemyBulletLauncher*>;
    using LaunchedEvent = engine::Event<EnemyBulletLauncher*, Projectile*>;

    EnemyBulletLauncher() = default;
    // A clone copies the tuned fields; its events and shot state start empty.
    EnemyBulletLauncher(const EnemyBulletLauncher& other);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPrepareShot(int index, bool isHarmless);
    bool IsAlive() const;
    bool IsDangerShot(bool canSpawnDangerBullet);
    engine::Transform* GetMuzzle() const;
    bool CanLaunchProjectile(const engine::Transform* currentMuzzle);
    bool InView(const engine::Vector3& end) const;
    void LaunchDefaultProjectile(engine::Transform* currentMuzzle);
    void LaunchDangerProjectile(engine::Transform* currentMuzzle, DangerShotWarning* dangerShotWarningInstance);
    void LaunchProjectile(Projectile* projectile, const engine::Vector3& spread, engine::Transform* currentMuzzle);
    void OnKilled();
    void ResetEnemyBulletLauncher();

    static int EnemyBulletsLaunched() { return enemyBulletsLaunched; }
    static void EnemyBulletsLaunched(int value) { enemyBulletsLaunched = value; }
    // The shared danger tally; it lives for the whole run of the application.
    static float DangerChance() { return dangerChance; }

    LauncherEvent onChargingShot;
    LauncherEvent onChargingDangerShot;
    LaunchedEvent onLaunchedShot;
    LaunchedEvent onLaunchedDangerShot;

    // Tuned fields.
    float dangerWarningTime = 0.4f;
    float shotChance = 1.0f;
    float dangerShotChance = 0.2f;
    float dangerShotChanceWithHat = 0.4f;
    float dangerShotBurstChance = 0.0f;
    float burstChanceReduction = 1.0f;
    bool useGlobalDangerTally = true;
    bool firstShotAlwaysDangerous = false;
    bool ignoreScalingDifficulty = true;
    int weaponIndex = -1;
    bool playShootAnimation = true;
    engine::Ref<Projectile> defaultProjectile;
    engine::Ref<Projectile> dangerProjectile;
    MinMaxValue burst{1.0f, 1.0f};
    float burstInterval = 0.2f;
    engine::Ref<DangerShotWarning> dangerShotWarning;
    engine::Ref<engine::Transform> muzzle;
    engine::Ref<engine::Transform> muzzle2;
    std::vector<engine::Ref<engine::Transform>> muzzles;
    bool alternateStartMuzzle = true;
    engine::Ref<engine::GameObject> muzzleFlashEffect;
    engine::Ref<SoundEffectDefinition> shotSound;
    engine::Ref<engine::GameObject> warheadImpactEffect;
    engine::Ref<Warhead> warhead;
    engine::Ref<Enemy> enemy;
    engine::Ref<zorvik::Health> health;
    float bulletSpread = 1.0f;

    // Run-time state.
    int burstShotIndex = 0;
    int volleyIndex = 0;
    float defaultdangerWarningTime = 0.6f;
    float localDangerChance = 0.0f;
    float nextShotTime = 0.0f;
    bool bulletLaunched = false;

    static void Reset();

private:
    Hero* CachedHero();
    // The per-burst chance of the danger decision: the hat choice and the difficulty scalar.
    float BurstDangerChance() const;
    // One warning per launcher when a reference the shots need is missing.
    bool Missing(const engine::Object* reference, const char* what);

    engine::Ref<Hero> hero;
    WeaponProjectileInfo projectileInfo;
    std::deque<ProjectileLaunchParameters> projectileQueue;
    bool subscribed = false;
    bool warnedMissing = false;

    static float dangerChance;
    static int enemyBulletsLaunched;
};

}  // namespace zorvik
