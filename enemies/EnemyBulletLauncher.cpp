/*
 * Turns an enemy's prepare-shot signal into timed shots at the hero. OnPrepareShot decides the
 * whole burst at once, picks a muzzle and a launch time for each shot and queues it; Update later
 * takes due shots off the queue and launches them through the default or the danger path, which
 * meet in LaunchProjectile. Conditions are tested both when queueing and when launching, since the
 * hero, camera and owner can change in between. Danger shots are rationed by running tallies, one
 * of them shared by launchers. Awake must run before Start, because the reset in Start scales the
 * warning time that Awake saved.
 */
#include "enemies/EnemyBulletLauncher.h"

#include <cmath>

#include "audiofx/EffectManager.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "combat/Health.h"
#include "combat/Projectile.h"
#include "combat/Shootable.h"
#include "combat/TargetingInfo.h"
#include "combat/Warhead.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/util/CameraExtensions.h"
#include "core/util/ProxyLayerMask.h"
#include "enemies/Enemy.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroCamera.h"
#include "levels/DifficultyManager.h"
#include "missions/DangerShotWarning.h"
#include "missions/Objective.h"
#include "missions/TutorialManager.h"

namespace zorvik {

float EnemyBulletLauncher::dangerChance = 0.0f;
int EnemyBulletLauncher::enemyBulletsLaunched = 0;

namespace {
const engine::ClassRegistration<EnemyBulletLauncher> registration{"EnemyBulletLauncher", [](auto& c) {
    c.Field("dangerWarningTime", &EnemyBulletLauncher::dangerWarningTime).Range(0, 60)
        .Field("shotChance", &EnemyBulletLauncher::shotChance).Range(0, 1)
        .Field("dangerShotChance", &EnemyBulletLauncher::dangerShotChance).Range(0, 1)
        .Field("dangerShotChanceWithHat", &EnemyBulletLauncher::dangerShotChanceWithHat).Range(0, 1)
        .Field("dangerShotBurstChance", &EnemyBulletLauncher::dangerShotBurstChance).Range(0, 1)
        .Field("burstChanceReduction", &EnemyBulletLauncher::burstChanceReduction).Range(0, 1)
        .Field("useGlobalDangerTally", &EnemyBulletLauncher::useGlobalDangerTally)
        .Field("firstShotAlwaysDangerous", &EnemyBulletLauncher::firstShotAlwaysDangerous)
        .Field("ignoreScalingDifficulty", &EnemyBulletLauncher::ignoreScalingDifficulty)
        .Field("weaponIndex", &EnemyBulletLauncher::weaponIndex)
        .Field("playShootAnimation", &EnemyBulletLauncher::playShootAnimation)
        .Field("defaultProjectile", &EnemyBulletLauncher::defaultProjectile)
        .Field("dangerProjectile", &EnemyBulletLauncher::dangerProjectile)
        .Field("burst", &EnemyBulletLauncher::burst).Count(32)
        .Field("burstInterval", &EnemyBulletLauncher::burstInterval).Range(0, 60)
        .Field("dangerShotWarning", &EnemyBulletLauncher::dangerShotWarning)
        .Field("muzzle", &EnemyBulletLauncher::muzzle)
        .Field("muzzle2", &EnemyBulletLauncher::muzzle2)
        .Field("alternateStartMuzzle", &EnemyBulletLauncher::alternateStartMuzzle)
        .Field("shotSound", &EnemyBulletLauncher::shotSound)
        .Field("bulletSpread", &EnemyBulletLauncher::bulletSpread).Range(0, 180);
}};
// The statics outlive any single launcher, so they are cleared through this registration and not
// by a launcher's own reset.
const engine::Statics::Registration reset{"EnemyBulletLauncher", [] { EnemyBulletLauncher::Reset(); }};

constexpr float kEarlyShotTolerance = 0.05f;
constexpr float kViewportBuffer = 0.1f;
constexpr int kWarningPool = 10;
constexpr int kMuzzleFlashPool = 5;

float Now() { return static_cast<float>(engine::Time::GameTime()); }

bool SameTemplate(const engine::Ref<Projectile>& a, const engine::Ref<Projectile>& b) { return a.Get() == b.Get(); }
}  // namespace

void EnemyBulletLauncher::Reset() {
    dangerChance = 0.0f;
    enemyBulletsLaunched = 0;
}

// Members missing from this list fall back to their defaults, so a new tuned field has to be added
// here or clones lose its value. The subscribed flag is left out on purpose of ownership: a clone
// is not registered with the enemy until its own Awake runs.
EnemyBulletLauncher::EnemyBulletLauncher(const EnemyBulletLauncher& other)
    : engine::Behaviour(other),
      dangerWarningTime(other.dangerWarningTime),
      shotChance(other.shotChance),
      dangerShotChance(other.dangerShotChance),
      dangerShotChanceWithHat(other.dangerShotChanceWithHat),
      dangerShotBurstChance(other.dangerShotBurstChance),
      burstChanceReduction(other.burstChanceReduction),
      useGlobalDangerTally(other.useGlobalDangerTally),
      firstShotAlwaysDangerous(other.firstShotAlwaysDangerous),
      ignoreScalingDifficulty(other.ignoreScalingDifficulty),
      weaponIndex(other.weaponIndex),
      playShootAnimation(other.playShootAnimation),
      defaultProjectile(other.defaultProjectile),
      dangerProjectile(other.dangerProjectile),
      burst(other.burst),
      burstInterval(other.burstInterval),
      dangerShotWarning(other.dangerShotWarning),
      muzzle(other.muzzle),
      muzzle2(other.muzzle2),
      muzzles(other.muzzles),
      alternateStartMuzzle(other.alternateStartMuzzle),
      muzzleFlashEffect(other.muzzleFlashEffect),
      shotSound(other.shotSound),
      warheadImpactEffect(other.warheadImpactEffect),
      warhead(other.warhead),
      enemy(other.enemy),
      health(other.health),
      bulletSpread(other.bulletSpread) {}

void EnemyBulletLauncher::Awake() {
    // The pools are sized for the longest burst, with the maximum rounded to the nearest whole
    // shot, so 2.6 gives 3.
    const int burstMaximum = static_cast<int>(std::lround(burst.Max()));
    if (defaultProjectile) ObjectPoolManager::PreAllocatePool(defaultProjectile->GetGameObject(), burstMaximum, false);
    if (dangerProjectile) ObjectPoolManager::PreAllocatePool(dangerProjectile->GetGameObject(), burstMaximum, false);
    if (muzzleFlashEffect) ObjectPoolManager::PreAllocatePool(muzzleFlashEffect.Get(), kMuzzleFlashPool, false);
    if (dangerShotWarning) ObjectPoolManager::PreAllocatePool(dangerShotWarning->GetGameObject(), kWarningPool, false);
    // Keeps the tuned value before any reset replaces dangerWarningTime with a scaled one.
    defaultdangerWarningTime = dangerWarningTime;
    if (!muzzle) muzzle = GetTransform();
    // The enemy is optional. Without one nothing is subscribed here, and OnPrepareShot runs only
    // if something else calls it.
    if (Enemy* owner = enemy.Get()) {
        owner->onKilled.Add(this, &EnemyBulletLauncher::OnKilled);
        owner->onPrepareShot.Add(this, &EnemyBulletLauncher::OnPrepareShot);
        subscribed = true;
    }
}

void EnemyBulletLauncher::OnDestroy() {
    if (!subscribed) return;
    if (Enemy* owner = enemy.Get()) {
        owner->onKilled.Remove(this, &EnemyBulletLauncher::OnKilled);
        owner->onPrepareShot.Remove(this, &EnemyBulletLauncher::OnPrepareShot);
    }
}

void EnemyBulletLauncher::Start() { ResetEnemyBulletLauncher(); }

void EnemyBulletLauncher::OnDisable() { ResetEnemyBulletLauncher(); }

// Drops the shots still waiting, together with their warnings; projectiles already launched are
// not in the queue and fly on. The warning time is computed from the saved value each time, so
// repeated resets do not compound the scalar: 0.4 with a scalar of 1.5 gives 0.6 after one reset
// or after ten. The danger tallies, nextShotTime and volleyIndex are kept.
void EnemyBulletLauncher::ResetEnemyBulletLauncher() {
    bulletLaunched = false;
    for (ProjectileLaunchParameters& entry : projectileQueue)
        if (DangerShotWarning* warning = entry.warning.Get()) warning->DestroyMe();
    projectileQueue.clear();
    dangerWarningTime = defaultdangerWarningTime * (ignoreScalingDifficulty ? 1.0f : DifficultyManager::EnemyTargetingTimeScalar());
}

Hero* EnemyBulletLauncher::CachedHero() {
    if (!hero) hero = Hero::GetHero();
    return hero.Get();
}

// With neither an enemy nor a health reference the launcher counts as alive. Otherwise one living
// reference is enough, so a dead enemy with a living health part can still shoot.
bool EnemyBulletLauncher::IsAlive() const {
    const Enemy* owner = enemy.Get();
    const zorvik::Health* life = health.Get();
    if (!owner && !life) return true;
    if (owner && owner->IsAlive()) return true;
    return life ? life->IsAlive() : false;
}

bool EnemyBulletLauncher::Missing(const engine::Object* reference, const char* what) {
    if (reference) return false;
    if (!warnedMissing) {
        warnedMissing = true;
        engine::Log::Warning(GetGameObject()->GetName() + " has no " + what + "; its shots are dropped.", GetGameObject());
    }
    return true;
}

// The result may exceed 1 once the difficulty scalar is applied; IsDangerShot treats that as
// certain.
float EnemyBulletLauncher::BurstDangerChance() const {
    const Enemy* owner = enemy.Get();
    float chance = owner && owner->SpawnedWithHat() ? dangerShotChanceWithHat : dangerShotChance;
    if (!ignoreScalingDifficulty) chance *= DifficultyManager::EnemyDangerShotChanceScalar();
    return chance;
}

// Decides whether a burst opens with a danger shot, by accumulation and not by a random roll. With
// a chance of 0.4 the tally goes 0.4, 0.8, 1.2: the third burst is dangerous and 0.2 carries over.
// Calling this changes the tally, so it is not a harmless query. The early returns, including the
// certain cases, leave the tally untouched.
bool EnemyBulletLauncher::IsDangerShot(const bool canSpawnDangerBullet) {
    Hero* player = CachedHero();
    if (!canSpawnDangerBullet || !player || player->GamePlayState() == HeroGamePlayState::Podium) return false;
    if (!ignoreScalingDifficulty && !TutorialManager::ShouldShootDangerBullet(player)) return false;
    if (firstShotAlwaysDangerous) return true;
    const float chance = BurstDangerChance();
    if (chance >= 1.0f) return true;
    float& tally = useGlobalDangerTally ? dangerChance : localDangerChance;
    tally += chance;
    if (tally < 1.0f) return false;
    tally -= 1.0f;
    return true;
}

void EnemyBulletLauncher::OnPrepareShot(const int index, const bool isHarmless) {
    if (!HeroCamera::Instance()) return;
    if (enemy && !enemy->IsAlive()) return;
    if (DebugTarloZorvik::ScreenshotMode()) return;
    // A weaponIndex of -1 answers every signal; any other value answers only its own index.
    if (weaponIndex != -1 && weaponIndex != index) return;
    // One roll covers the whole burst. It comes before IsDangerShot, so a burst skipped here adds
    // nothing to the danger tally.
    if (engine::Random::Value() > shotChance) return;
    Hero* player = CachedHero();
    if (!player || player->GamePlayState() == HeroGamePlayState::Podium) return;

    const bool burstIsDangerous = IsDangerShot(!isHarmless);
    burstShotIndex = 0;
    const int shotCount = burst.RandomRangeInt();
    // Advances once per burst, which lets alternateStartMuzzle open successive bursts from
    // different muzzles.
    ++volleyIndex;

    float tally = 0.0f;
    bool firstShotPending = true;
    bool dangerQueued = false;
    const float now = Now();
    for (int i = 0; i < shotCount;) {
        engine::Transform* shotMuzzle = GetMuzzle();
        // A blocked shot uses up its place in the burst, leaving a gap in the timing, but
        // burstShotIndex moves on only when a shot is queued.
        if (!shotMuzzle || !CanLaunchProjectile(shotMuzzle)) {
            ++i;
            continue;
        }
        // This tally is local to the burst and separate from the one in IsDangerShot. With
        // dangerShotBurstChance 0.6 and a reduction of 1 it runs 0.6, 1.2 (danger), 0.8, 1.4
        // (danger) while the hero can neither jump nor roll. If he can do either, the first danger
        // shot queued holds the tally at zero for the rest of the burst.
        if (tally > 1.0f) tally -= burstChanceReduction;
        const bool canDodge = player->CanJump() || player->CanRoll();
        bool tallyDanger = false;
        if (dangerQueued && canDodge) {
            tally = 0.0f;
        } else {
            tally += dangerShotBurstChance;
            tallyDanger = tally > 1.0f && !isHarmless && TutorialManager::ShouldShootDangerBullet(player);
        }
        // A hero able to dodge gets half as much warning again. With dangerWarningTime 0.4 and
        // burstInterval 0.2, the shot at i = 2 is due after 0.6 + 0.4 = 1.0 seconds. Ordinary
        // shots wait for the same lead time, which keeps the burst evenly spaced.
        const float warning = canDodge ? dangerWarningTime * 1.5f : dangerWarningTime;
        const float delay = warning + static_cast<float>(i) * burstInterval;
        // A shot that would crowd the previous burst is dropped, and so is the next one.
        if (now + delay < nextShotTime - kEarlyShotTolerance) {
            i += 2;
            continue;
        }
        // Reserves the interval after this shot, across bursts as well. After a launch time of
        // 10.0 with an interval of 0.2, a shot due before 10.15 is dropped; the 0.05 tolerance
        // keeps float rounding from rejecting the next shot of the same burst.
        nextShotTime = now + delay + burstInterval;

        // The burst-level decision falls on the first shot that gets queued, which need not be i =
        // 0. When both templates are the same object, every queued shot takes the danger path.
        const bool danger =
            (burstIsDangerous && firstShotPending) || tallyDanger || SameTemplate(dangerProjectile, defaultProjectile);
        if (danger) {
            TutorialManager::DangerShotLaunched(now + delay);
            DangerShotWarning* warningInstance = nullptr;
            if (!Missing(dangerShotWarning.Get(), "dangerShotWarning"))
                warningInstance = ObjectPoolManager::InstantiatePooled(dangerShotWarning.Get(), shotMuzzle->GetPosition(),
                                                                       engine::Quaternion::Identity());
            if (warningInstance) warningInstance->StartDangerWarning(shotMuzzle, warning, static_cast<float>(i) * burstInterval);
            // Counted while charging; LaunchDangerProjectile takes it back whether or not the
            // launch succeeds.
            if (Enemy* owner = enemy.Get()) ++owner->DangerBulletChargingCount;
            projectileQueue.push_back({true, warningInstance, shotMuzzle, now + delay});
            dangerQueued = true;
            onChargingDangerShot.Raise(this);
        } else {
            onChargingShot.Raise(this);
            projectileQueue.push_back({false, nullptr, shotMuzzle, now + delay});
        }
        ++burstShotIndex;
        firstShotPending = false;
        ++i;
    }
    burstShotIndex = 0;
}

void EnemyBulletLauncher::Update() {
    const float now = Now();
    // Only the front entry is examined, so a shot waits for those queued before it. Several can
    // leave in one frame after a long one.
    while (!projectileQueue.empty() && projectileQueue.front().launchTime <= now) {
        // Copied and popped before launching, because launching raises events and a listener that
        // resets the launcher clears the queue; a reference to the front entry would then dangle.
        const ProjectileLaunchParameters entry = projectileQueue.front();
        projectileQueue.pop_front();
        if (entry.dangerShot) LaunchDangerProjectile(entry.muzzel.Get(), entry.warning.Get());
        else LaunchDefaultProjectile(entry.muzzel.Get());
    }
}

void EnemyBulletLauncher::LaunchDefaultProjectile(engine::Transform* currentMuzzle) {
    if (!currentMuzzle || !CanLaunchProjectile(currentMuzzle)) return;
    if (Missing(defaultProjectile.Get(), "defaultProjectile")) return;
    Projectile* instance = ObjectPoolManager::InstantiatePooled(defaultProjectile.Get(), currentMuzzle->GetPosition(),
                                                                currentMuzzle->GetRotation());
    if (!instance) return;
    if (Enemy* owner = enemy.Get()) ++owner->ShotCount;
    // The spread is an offset of the aim point and not an angle: a bulletSpread of 1 moves the aim
    // by at most one unit, whatever the distance.
    LaunchProjectile(instance, engine::Random::InsideUnitSphere() * bulletSpread, currentMuzzle);
    onLaunchedShot.Raise(this, instance);
    Objective::TriggerObjectiveEvent("EnemyShotBullet", 1.0f);
    ++enemyBulletsLaunched;
}

void EnemyBulletLauncher::LaunchDangerProjectile(engine::Transform* currentMuzzle, DangerShotWarning* dangerShotWarningInstance) {
    Projectile* instance = nullptr;
    if (currentMuzzle && CanLaunchProjectile(currentMuzzle) && !Missing(dangerProjectile.Get(), "dangerProjectile"))
        instance = ObjectPoolManager::InstantiatePooled(dangerProjectile.Get(), currentMuzzle->GetPosition(),
                                                        currentMuzzle->GetRotation());
    // A danger shot that cannot launch still has to remove its warning and give back the charging
    // count, which is why this path does not simply return like the default one.
    if (!instance) {
        if (dangerShotWarningInstance) dangerShotWarningInstance->DestroyMe();
        if (Enemy* owner = enemy.Get()) --owner->DangerBulletChargingCount;
        return;
    }
    LaunchProjectile(instance, engine::Vector3::Zero(), currentMuzzle);
    if (Enemy* owner = enemy.Get()) {
        --owner->DangerBulletChargingCount;
        ++owner->ShotCount;
    }
    if (dangerShotWarningInstance) dangerShotWarningInstance->SetProjectile(instance);
    onLaunchedDangerShot.Raise(this, instance);
    Objective::TriggerObjectiveEvent("EnemyShotDangerBullet", 1.0f);
    ++enemyBulletsLaunched;
    // Set by danger shots only; OnKilled reads it to see whether this enemy delivered one.
    bulletLaunched = true;
}

void EnemyBulletLauncher::LaunchProjectile(Projectile* projectile, const engine::Vector3& spread,
                                           engine::Transform* currentMuzzle) {
    if (!projectile || !currentMuzzle) return;
    engine::Transform* parent = currentMuzzle->GetParent();
    SoundEffectManager::Play(shotSound.Get(), parent ? parent->GetGameObject() : nullptr, 0.0f, 0.0f);
    // The info object is a member reused for every shot, so it is initialised again before being
    // filled.
    projectileInfo.Initialise();
    projectileInfo.muzzel = currentMuzzle;
    Hero* player = CachedHero();
    engine::Vector3 heroVelocity;
    if (player)
        if (const engine::CharacterController* body = player->controller.Get()) {
            heroVelocity = body->GetVelocity();
            // Vertical speed is dropped while the hero is in the air, so a jump or fall is not
            // passed on to the shot.
            if (!player->Grounded()) heroVelocity.y = 0.0f;
        }
    projectileInfo.warhead = warhead;
    projectileInfo.projectileTemplate = projectile;
    projectileInfo.warheadImpactEffect = warheadImpactEffect;
    const engine::Vector3 aim = (player ? player->EnemyAimPosition() : engine::Vector3::Zero()) + spread;
    projectileInfo.targetingInfo = TargetingInfo(aim, player ? player->Shootable.Get() : nullptr, false);
    projectileInfo.targetingInfo.initialVelocity = heroVelocity;
    projectile->Launched(projectileInfo);
    // Spawned after Launched, so the flash faces the way the projectile points once launched.
    if (engine::GameObject* flash = muzzleFlashEffect.Get())
        EffectManager::SpawnEffect(flash, currentMuzzle->GetPosition(),
                                   engine::Quaternion::LookRotation(projectile->GetTransform()->Forward()), currentMuzzle);
    if (playShootAnimation)
        if (Enemy* owner = enemy.Get()) owner->PlayShootAnimation();
}

// A filled muzzles list takes precedence over the muzzle pair. The double remainder keeps the
// index in range for a negative shotIndex too: with 3 muzzles, -1 becomes 2. With the pair, odd
// indices use muzzle2, so volley 1 opens there when alternateStartMuzzle is set.
engine::Transform* EnemyBulletLauncher::GetMuzzle() const {
    const int shotIndex = burstShotIndex + (alternateStartMuzzle ? volleyIndex : 0);
    if (!muzzles.empty()) {
        const int count = static_cast<int>(muzzles.size());
        return muzzles[static_cast<size_t>(((shotIndex % count) + count) % count)].Get();
    }
    if (muzzle2 && shotIndex % 2 != 0) return muzzle2.Get();
    return muzzle.Get();
}

bool EnemyBulletLauncher::CanLaunchProjectile(const engine::Transform* currentMuzzle) {
    if (!currentMuzzle || !IsAlive()) return false;
    Hero* player = CachedHero();
    const HeroCamera* rig = HeroCamera::Instance();
    if (!player || !rig) return false;
    const engine::Vector3 point = currentMuzzle->GetPosition();
    if (!CameraExtensions::WorldPointInViewport(rig->aimCamera.Get(), point, {kViewportBuffer, kViewportBuffer}))
        return false;
    // Line of sight is tested only for an enemy whose spawn parameters ask for it; a launcher
    // without an enemy skips the test.
    if (const Enemy* owner = enemy.Get(); owner && owner->SpawnParameters.testLineOfSight && !HeroCamera::TestLineOfSight(point))
        return false;
    return !player->Sneaking();
}

bool EnemyBulletLauncher::InView(const engine::Vector3& end) const {
    const HeroCamera* rig = HeroCamera::Instance();
    const engine::Camera* camera = rig ? rig->aimCamera.Get() : nullptr;
    if (!camera) return false;
    const engine::Vector3 start = camera->GetTransform()->GetPosition();
    const engine::Vector3 toEnd = end - start;
    const ProxyLayerMask* mask = LayerManager::enemyBulletObstructionLayerMask.Get();
    // The trigger setting is global to physics, so it is saved and restored around the ray, before
    // any return.
    const bool hitTriggers = engine::Physics::QueriesHitTriggers();
    engine::Physics::SetQueriesHitTriggers(false);
    engine::RaycastHit hit;
    const bool blocked =
        engine::Physics::Raycast(start, toEnd.Normalized(), hit, toEnd.Magnitude(), mask ? mask->layerMask : 0u);
    engine::Physics::SetQueriesHitTriggers(hitTriggers);
    if (!blocked) return true;
    const Enemy* owner = enemy.Get();
    // A hit on the enemy's own body does not count as blocked. Requiring a rigidbody on the hit
    // stops two null pointers from matching.
    return owner && hit.collider && hit.rigidbody && owner->GetComponent<engine::Rigidbody>() == hit.rigidbody;
}

void EnemyBulletLauncher::OnKilled() {
    // An enemy killed before delivering a danger shot pays its chance into the shared tally, so
    // quick kills do not thin out danger shots. This must come before the reset, which clears
    // bulletLaunched.
    if (!bulletLaunched && useGlobalDangerTally) dangerChance += BurstDangerChance();
    ResetEnemyBulletLauncher();
}

}  // namespace zorvik
