/*
 * Runs a scripted lesson in which an enemy fires missiles on command until the hero shoots one
 * down. Awake hooks the level sequence and the enemy step; the spawned enemy starts the Lesson
 * task, which shows bubbles and asks CommandMissile for launches. Handlers and task meet in a few
 * fields: missilesLaunched tells that a missile left, waitForMissileOutcome that its result is
 * open, missileShotCount that one was shot down. The result is settled by interception, by a timer
 * or by dismissing the bubble for lost armour. CleanUpTutorial unhooks on sequence end and on
 * destruction.
 */
#include "missions/MissileTutorial.h"

#include "audiofx/Rotate.h"
#include "combat/Health.h"
#include "combat/Projectile.h"
#include "core/runtime/LayerManager.h"
#include "core/save/UnlockablesManager.h"
#include "core/util/SceneObjectExtensions.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBulletLauncher.h"
#include "engine/animation/AnimationClip.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/LevelSequence.h"
#include "levels/SequencedEnemy.h"
#include "missions/LessonEnemy.h"
#include "missions/TutorialManager.h"
#include "ui/widgets/SpeechBubble.h"

namespace zorvik {

namespace {
// The text "ResolvedMissile" is also what Invoke and CancelInvoke are given further down, so a
// rename has to change all of them together.
const engine::ClassRegistration<MissileTutorial> registration{"MissileTutorial", [](auto& c) {
    c.Method("ResolvedMissile", &MissileTutorial::ResolvedMissile)
        .Field("bubbleTemplate", &MissileTutorial::bubbleTemplate)
        .Field("bubblePositionCenter", &MissileTutorial::bubblePositionCenter)
        .Field("sequencedEnemy", &MissileTutorial::sequencedEnemy);
}};

// Seconds from a launch, or from a command that brought no missile, until the shot counts as over
// if nothing else settles it first.
constexpr float kResolveSeconds = 3.0f;
constexpr float kFreezeAfterLaunch = 0.2f;

void MoveToLayer(Projectile& projectile, const int layer) {
    if (layer >= 0) SceneObjectExtensions::SetLayerRecursively(projectile.GetGameObject(), layer);
}

// The missile's spinning part keeps turning on real time while the game is paused.
void SpinOnRealTime(Projectile& projectile, const bool realTime) {
    if (Rotate* spin = projectile.GetGameObject()->GetComponentInChildren<Rotate>(true)) spin->realTime = realTime;
}
}  // namespace

void MissileTutorial::Awake() {
    tutorialSequence = GetGameObject()->GetComponent<LevelSequence>();
    complete = UnlockablesManager::IsUnlocked(kFlag);
    SequencedEnemy* step = sequencedEnemy.Get();
    // A finished lesson or a missing enemy step returns before any hook is added, and subscribed
    // stays false so that the later clean-up leaves the tutorial section state alone.
    if (complete || !step) return;
    subscribed = true;
    if (LevelSequence* own = tutorialSequence.Get()) {
        own->onSequenceStart.Add(this, &MissileTutorial::OnSequenceStart);
        own->onSequenceEnd.Add(this, &MissileTutorial::OnSequenceEnd);
    }
    LessonEnemy::HoldAttack(*step);
    step->onEnemySpawned.Add(this, &MissileTutorial::OnEnemySpawned);
}

void MissileTutorial::OnSequenceStart(LevelSequence* /*sequence*/) {
    if (SequencedEnemy* step = sequencedEnemy.Get()) step->StartSequence();
}

void MissileTutorial::OnSequenceEnd(LevelSequence* /*sequence*/) { CleanUpTutorial(); }

// Returns the new bubble so that a caller can hook its dismissal, as OnHeroLostArmour does.
// pauseGame is written only on request; otherwise the default of TutorialBubbleShow stands.
SpeechBubble* MissileTutorial::Show(const char* key, const bool pause) {
    TutorialBubbleShow show{key, bubblePositionCenter, SpeechBubbleTagPosition::Right, PopupAvatarType::Default,
                            0.5f, true, {}};
    if (pause) show.pauseGame = true;
    return bubble.Replace(bubbleTemplate.Get(), show);
}

void MissileTutorial::SubscribeHero(const bool add) {
    Hero* player = hero.Get();
    if (!player) return;
    HeroArmourController* armour = player->ArmourController.Get();
    if (add) {
        player->onDeath.Add(this, &MissileTutorial::OnHeroDeath);
        if (armour) armour->onLostArmour.Add(this, &MissileTutorial::OnHeroLostArmour);
    } else {
        player->onDeath.Remove(this, &MissileTutorial::OnHeroDeath);
        if (armour) armour->onLostArmour.Remove(this, &MissileTutorial::OnHeroLostArmour);
    }
}

void MissileTutorial::OnEnemySpawned(Enemy* enemy) {
    if (complete) return;
    dangerEnemy = enemy;
    // A respawn may bring another launcher, so the old one is unhooked first; otherwise its
    // launches would still be counted for this lesson.
    if (EnemyBulletLauncher* old = dangerLauncher.Get())
        old->onLaunchedDangerShot.Remove(this, &MissileTutorial::OnLaunchedDangerShot);
    dangerLauncher = enemy ? enemy->GetGameObject()->GetComponentInChildren<EnemyBulletLauncher>() : nullptr;
    if (EnemyBulletLauncher* launcher = dangerLauncher.Get())
        launcher->onLaunchedDangerShot.Add(this, &MissileTutorial::OnLaunchedDangerShot);
    if (!hero) {
        hero = Hero::GetHero();
        SubscribeHero(true);
    }
    // Only one Lesson may run, since two would share the same counters and bubble; a respawn
    // therefore starts it again from the first bubble.
    StopAllTasks();
    StartTask(Lesson());
}

engine::Task MissileTutorial::Lesson() {
    TutorialManager::TutorialSectionActive(true);
    TutorialManager::MarkTutorialStart(kFlag);
    missileShotCount = 0;
    if (const float spawn = LessonEnemy::SpawnSeconds(dangerEnemy.Get()); spawn > 0.0f) co_await engine::WaitSeconds(spawn);
    Show("ID_TUTORIAL_MISSILE_01");
    co_await engine::WaitUntil([this] { return bubble.Free(); });

    missile.Reset();
    co_await CommandMissile();
    // The first missile is held in view under the pausing bubble.
    if (Projectile* first = missile.Get())
        MoveToLayer(*first, LayerManager::bulletTravelLayer);
    co_await engine::WaitSeconds(kFreezeAfterLaunch);
    Show("ID_TUTORIAL_MISSILE_02", true);
    co_await engine::WaitUntil([this] { return bubble.Free(); });
    if (Projectile* first = missile.Get())
        MoveToLayer(*first, LayerManager::enemyDangerBulletLayer);

    while (true) {
        // Tested before waiting, because the missile may have been shot down already. With one
        // interception and no hit, the third text shows; if the hero was hit once before that, the
        // fourth.
        if (missileShotCount > 0) {
            Show(heroHitCount == 0 ? "ID_TUTORIAL_MISSILE_03" : "ID_TUTORIAL_MISSILE_04");
            if (Enemy* enemy = dangerEnemy.Get()) LessonEnemy::SetInvincible(*enemy, false);
            TutorialManager::TutorialSectionActive(false);
            complete = true;
            TutorialManager::MarkTutorialComplete(kFlag);
            break;
        }
        // A dead hero also holds the lesson, so no new missile is commanded until the hero is
        // alive again.
        co_await engine::WaitWhile([this] { return waitForMissileOutcome || HeroDown(); });
        if (missileShotCount == 0) co_await CommandMissile();
    }
    co_await engine::WaitUntil([this] { return bubble.Free(); });
    if (LevelSequence* own = tutorialSequence.Get()) own->EndSequence();
}

// Commands the enemy until a missile leaves. A command may bring none: the launcher's danger rules
// can make its volley plain bullets, and a missile whose muzzle has left the view is dropped when it
// is due. Such a command resolves as a missile that misses would, and the next follows.
engine::Task MissileTutorial::CommandMissile() {
    // The count is taken before the command, since a launch may happen inside PrepareMissile. With
    // 2 launched so far, left() turns true once the counter reads 3; a counter also notices a
    // launch whose projectile is null.
    const int launched = missilesLaunched;
    const auto left = [this, launched] { return missilesLaunched != launched; };
    while (true) {
        PrepareMissile();
        // The wait ends on a launch or when charging stops, and a missing or inactive enemy counts
        // as not charging, so a command that yields nothing can't block here.
        if (!left() && MissileCharging()) co_await engine::WaitUntil([this, &left] { return left() || !MissileCharging(); });
        if (left()) co_return;
        Invoke("ResolvedMissile", kResolveSeconds);
        co_await engine::WaitWhile([this] { return waitForMissileOutcome || HeroDown(); });
    }
}

void MissileTutorial::PrepareMissile() {
    waitForMissileOutcome = true;
    if (Enemy* enemy = dangerEnemy.Get()) enemy->PrepareShot(0);
}

bool MissileTutorial::MissileCharging() const {
    const Enemy* enemy = dangerEnemy.Get();
    return enemy && enemy->GetGameObject()->ActiveInHierarchy() && enemy->DangerBulletChargingCount > 0;
}

bool MissileTutorial::HeroDown() const {
    const Hero* player = hero.Get();
    return player && !player->IsAlive();
}

void MissileTutorial::OnLaunchedDangerShot(EnemyBulletLauncher* /*launcher*/, Projectile* projectile) {
    // Restarts the timer, so the missile gets its full three seconds from launch even if an
    // earlier count was running.
    CancelInvoke("ResolvedMissile");
    Invoke("ResolvedMissile", kResolveSeconds);
    missile = projectile;
    ++missilesLaunched;
    // Its outcome is open, whatever resolved before it left.
    waitForMissileOutcome = true;
    if (!projectile) return;
    projectile->onIntercepted.Add(this, &MissileTutorial::OnMissileIntercepted);
    SpinOnRealTime(*projectile, true);
    projectile->onDestroy.Add(this, &MissileTutorial::OnMissileDestroyed);
}

// Unhooks itself so that one missile is counted once; the pending timer goes too, or it could
// resolve a later missile early.
void MissileTutorial::OnMissileIntercepted(Projectile& projectile) {
    CancelInvoke("ResolvedMissile");
    ++missileShotCount;
    waitForMissileOutcome = false;
    projectile.onIntercepted.Remove(this, &MissileTutorial::OnMissileIntercepted);
}

void MissileTutorial::ResolvedMissile() {
    CancelInvoke("ResolvedMissile");
    waitForMissileOutcome = false;
}

// Swaps the timer for the player: the outcome stays open until this bubble is dismissed, so the
// next missile isn't commanded while the text is being read.
void MissileTutorial::OnHeroLostArmour() {
    ++heroHitCount;
    CancelInvoke("ResolvedMissile");
    if (SpeechBubble* shown = Show("ID_TUTORIAL_MISSILE_HIT_01"))
        shown->onDismiss.Add(this, &MissileTutorial::ResolvedMissile);
}

void MissileTutorial::OnHeroDeath() { ++heroHitCount; }

void MissileTutorial::OnMissileDestroyed(Projectile& projectile) {
    // The pooled missile goes back in its normal state before it is used again.
    projectile.onDestroy.Remove(this, &MissileTutorial::OnMissileDestroyed);
    projectile.onIntercepted.Remove(this, &MissileTutorial::OnMissileIntercepted);
    if (Projectile* remembered = missile.Get())
        MoveToLayer(*remembered, LayerManager::enemyDangerBulletLayer);
    SpinOnRealTime(projectile, false);
}

// May run on sequence end and again on destruction; the second time the cleared hero and launcher
// references skip their parts. SubscribeHero(false) comes before the reset because it reads hero.
void MissileTutorial::CleanUpTutorial() {
    if (SequencedEnemy* step = sequencedEnemy.Get()) step->onEnemySpawned.Remove(this, &MissileTutorial::OnEnemySpawned);
    if (EnemyBulletLauncher* launcher = dangerLauncher.Get())
        launcher->onLaunchedDangerShot.Remove(this, &MissileTutorial::OnLaunchedDangerShot);
    dangerLauncher.Reset();
    SubscribeHero(false);
    hero.Reset();
    if (subscribed) TutorialManager::TutorialSectionActive(false);
}

void MissileTutorial::OnDestroy() { CleanUpTutorial(); }

}  // namespace zorvik
