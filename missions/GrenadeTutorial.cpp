/*
 * Runs the grenade lesson as one task that throws, waits for an outcome and decides what comes
 * next. Awake hooks the sequence and the enemy step, and the spawned enemy starts Lesson. Lesson
 * sets waitForGrenadeOutcome before each throw and sleeps until an event handler clears it: after
 * a timeout, after a dismissed bubble, or when the hero's thrown-back grenade is gone. Each
 * handler that takes over the outcome first cancels the timeout, so that the lesson does not move
 * on too early.
 */
#include "missions/GrenadeTutorial.h"

#include "combat/Health.h"
#include "combat/Projectile.h"
#include "core/save/UnlockablesManager.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBulletLauncher.h"
#include "engine/animation/AnimationClip.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/LevelSequence.h"
#include "levels/SequencedEnemy.h"
#include "missions/LessonEnemy.h"
#include "missions/TutorialManager.h"
#include "ui/widgets/SpeechBubble.h"

namespace zorvik {

namespace {
// Invoke and CancelInvoke below name ResolvedGrenade by string, so a renamed method needs its
// strings changed too; the compiler does not notice a mismatch.
const engine::ClassRegistration<GrenadeTutorial> registration{"GrenadeTutorial", [](auto& c) {
    c.Method("ResolvedGrenade", &GrenadeTutorial::ResolvedGrenade)
        .Method("ShowStopShooting", &GrenadeTutorial::ShowStopShooting)
        .Field("bubbleTemplate", &GrenadeTutorial::bubbleTemplate)
        .Field("bubblePositionCenter", &GrenadeTutorial::bubblePositionCenter)
        .Field("sequencedEnemy", &GrenadeTutorial::sequencedEnemy);
}};

// Seconds after a launch at which the throw counts as settled if it was neither caught nor shot
// and cost no armour.
constexpr float kResolveSeconds = 3.0f;
constexpr float kThrowBackReadTime = 3.0f;

}  // namespace

void GrenadeTutorial::Awake() {
    tutorialSequence = GetGameObject()->GetComponent<LevelSequence>();
    complete = UnlockablesManager::IsUnlocked(kFlag);
    SequencedEnemy* step = sequencedEnemy.Get();
    // With the lesson already done, or no enemy step to run, nothing is hooked up and subscribed
    // stays false, which CleanUpTutorial relies on.
    if (complete || !step) return;
    subscribed = true;
    if (LevelSequence* own = tutorialSequence.Get()) {
        own->onSequenceStart.Add(this, &GrenadeTutorial::OnSequenceStart);
        own->onSequenceEnd.Add(this, &GrenadeTutorial::OnSequenceEnd);
    }
    LessonEnemy::HoldAttack(*step);
    step->onEnemySpawned.Add(this, &GrenadeTutorial::OnEnemySpawned);
}

void GrenadeTutorial::OnSequenceStart(LevelSequence* /*sequence*/) {
    if (SequencedEnemy* step = sequencedEnemy.Get()) step->StartSequence();
}

void GrenadeTutorial::OnSequenceEnd(LevelSequence* /*sequence*/) { CleanUpTutorial(); }

// The callers that hook onDismiss check the result for null first.
SpeechBubble* GrenadeTutorial::Show(const char* key, const float minReadTime, const bool dismissable) {
    return bubble.Replace(bubbleTemplate.Get(), {key, bubblePositionCenter, SpeechBubbleTagPosition::Right,
                                                 PopupAvatarType::Default, minReadTime, dismissable, {}});
}

// Both branches must list the same events; one that is added but not removed would still call this
// object after the clean-up.
void GrenadeTutorial::SubscribeHero(const bool add) {
    Hero* player = hero.Get();
    if (!player) return;
    HeroArmourController* armour = player->ArmourController.Get();
    if (add) {
        player->onDeath.Add(this, &GrenadeTutorial::OnHeroDeath);
        if (armour) armour->onLostArmour.Add(this, &GrenadeTutorial::OnHeroLostArmour);
        player->onGrenadeActivated.Add(this, &GrenadeTutorial::OnGrenadeActivated);
        player->onGrenadeReleased.Add(this, &GrenadeTutorial::OnGrenadeReleased);
    } else {
        player->onDeath.Remove(this, &GrenadeTutorial::OnHeroDeath);
        if (armour) armour->onLostArmour.Remove(this, &GrenadeTutorial::OnHeroLostArmour);
        player->onGrenadeActivated.Remove(this, &GrenadeTutorial::OnGrenadeActivated);
        player->onGrenadeReleased.Remove(this, &GrenadeTutorial::OnGrenadeReleased);
    }
}

void GrenadeTutorial::OnEnemySpawned(Enemy* enemy) {
    if (complete) return;
    dangerEnemy = enemy;
    // An enemy can spawn more than once, so the old launcher is let go before the new one is
    // hooked.
    if (EnemyBulletLauncher* old = dangerLauncher.Get())
        old->onLaunchedDangerShot.Remove(this, &GrenadeTutorial::OnLaunchedDangerShot);
    dangerLauncher = enemy ? enemy->GetGameObject()->GetComponentInChildren<EnemyBulletLauncher>() : nullptr;
    if (EnemyBulletLauncher* launcher = dangerLauncher.Get())
        launcher->onLaunchedDangerShot.Add(this, &GrenadeTutorial::OnLaunchedDangerShot);
    // The hero is kept across respawns of the enemy, so its events are added just once; adding
    // them again could count one catch twice.
    if (!hero) {
        hero = Hero::GetHero();
        SubscribeHero(true);
    }
    // A new enemy restarts the lesson from its first bubble. Two lessons running together would
    // share the same wait flag and both order throws.
    StopAllTasks();
    StartTask(Lesson());
}

engine::Task GrenadeTutorial::Lesson() {
    TutorialManager::TutorialSectionActive(true);
    TutorialManager::MarkTutorialStart(kFlag);
    grenadeAvoidCount = 0;
    if (const float spawn = LessonEnemy::SpawnSeconds(dangerEnemy.Get()); spawn > 0.0f) co_await engine::WaitSeconds(spawn);
    Show("ID_TUTORIAL_GRENADE_01");
    co_await engine::WaitUntil([this] { return bubble.Free(); });
    Show("ID_TUTORIAL_GRENADE_02");
    co_await engine::WaitUntil([this] { return bubble.Free(); });

    // Throws repeat until the hero has caught one. An ignored grenade is settled by the timeout
    // after 3 s with the count still 0, so another follows once the bubble is free. A caught one
    // raises the count to 1 and cancels the timeout, and the wait then lasts until the hero's own
    // grenade is destroyed.
    while (true) {
        // Set before the shot is ordered, so that an outcome reported early is not overwritten.
        waitForGrenadeOutcome = true;
        if (Enemy* enemy = dangerEnemy.Get()) enemy->PrepareShot(0);
        co_await engine::WaitWhile([this] { return waitForGrenadeOutcome; });
        if (grenadeAvoidCount > 0) break;
        co_await engine::WaitUntil([this] { return bubble.Free(); });
    }

    while (true) {
        const Enemy* enemy = dangerEnemy.Get();
        // Checked before the next throw, because the grenade that ended the first loop may already
        // have killed the enemy. An enemy that no longer exists counts as dead.
        if (!enemy || !enemy->IsAlive()) {
            Show("ID_TUTORIAL_GRENADE_04");
            TutorialManager::TutorialSectionActive(false);
            complete = true;
            TutorialManager::MarkTutorialComplete(kFlag);
            break;
        }
        co_await engine::WaitUntil([this] { return bubble.Free(); });
        Show("ID_TUTORIAL_GRENADE_05", 0.5f, false);
        waitForGrenadeOutcome = true;
        if (Enemy* thrower = dangerEnemy.Get()) thrower->PrepareShot(0);
        co_await engine::WaitWhile([this] { return waitForGrenadeOutcome; });
    }
    // The closing bubble has to be gone before the sequence ends.
    co_await engine::WaitUntil([this] { return bubble.Free(); });
    if (LevelSequence* own = tutorialSequence.Get()) own->EndSequence();
}

void GrenadeTutorial::OnLaunchedDangerShot(EnemyBulletLauncher* /*launcher*/, Projectile* projectile) {
    // At most one timeout is pending, and it counts from the latest launch.
    CancelInvoke("ResolvedGrenade");
    Invoke("ResolvedGrenade", kResolveSeconds);
    if (projectile) projectile->onIntercepted.Add(this, &GrenadeTutorial::OnGrenadeShot);
}

void GrenadeTutorial::OnGrenadeShot(Projectile& projectile) {
    // A shot grenade teaches nothing about catching, so two bubbles follow, this one and the one
    // of ShowStopShooting. The lesson goes on only when the second is dismissed; grenadeAvoidCount
    // is unchanged, so in the first loop another throw comes.
    CancelInvoke("ResolvedGrenade");
    if (complete) return;
    projectile.onIntercepted.Remove(this, &GrenadeTutorial::OnGrenadeShot);
    if (SpeechBubble* shown = Show("ID_TUTORIAL_GRENADE_SHOT"))
        shown->onDismiss.Add(this, &GrenadeTutorial::ShowStopShooting);
}

void GrenadeTutorial::ShowStopShooting() {
    if (SpeechBubble* shown = Show("ID_TUTORIAL_GRENADE_06")) shown->onDismiss.Add(this, &GrenadeTutorial::ResolvedGrenade);
}

void GrenadeTutorial::OnHeroLostArmour() {
    // The timeout must not settle the throw while the hit bubble is still being read; dismissing
    // it does.
    CancelInvoke("ResolvedGrenade");
    if (SpeechBubble* shown = Show("ID_TUTORIAL_GRENADE_HIT_01"))
        shown->onDismiss.Add(this, &GrenadeTutorial::ResolvedGrenade);
}

void GrenadeTutorial::ResolvedGrenade() {
    CancelInvoke("ResolvedGrenade");
    waitForGrenadeOutcome = false;
}

void GrenadeTutorial::OnHeroDeath() { bubble.Clear(); }

void GrenadeTutorial::OnGrenadeActivated() {
    // From here the outcome is the end of the hero's grenade, however long the hero holds it.
    CancelInvoke("ResolvedGrenade");
    ++grenadeAvoidCount;
    // The enemy can be hurt from the catch until OnHeroGrenadeDetonate makes it invincible again.
    if (Enemy* enemy = dangerEnemy.Get()) LessonEnemy::SetInvincible(*enemy, false);
    // Only the first catch explains the throw; later ones keep the hint that Lesson has already
    // put up.
    if (grenadeAvoidCount == 1) Show("ID_TUTORIAL_GRENADE_03", kThrowBackReadTime, false);
}

void GrenadeTutorial::OnGrenadeReleased(Projectile* heroGrenade) {
    bubble.Clear();
    if (heroGrenade) heroGrenade->onDestroy.Add(this, &GrenadeTutorial::OnHeroGrenadeDetonate);
}

void GrenadeTutorial::OnHeroGrenadeDetonate(Projectile& projectile) {
    projectile.onDestroy.Remove(this, &GrenadeTutorial::OnHeroGrenadeDetonate);
    CancelInvoke("ResolvedGrenade");
    waitForGrenadeOutcome = false;
    if (Enemy* enemy = dangerEnemy.Get()) LessonEnemy::SetInvincible(*enemy, true);
}

// Runs at the end of the sequence and again on destruction. The launcher and hero references are
// reset, so their events are removed once. The hero must be unsubscribed before its reference is
// cleared.
void GrenadeTutorial::CleanUpTutorial() {
    if (SequencedEnemy* step = sequencedEnemy.Get()) step->onEnemySpawned.Remove(this, &GrenadeTutorial::OnEnemySpawned);
    if (EnemyBulletLauncher* launcher = dangerLauncher.Get())
        launcher->onLaunchedDangerShot.Remove(this, &GrenadeTutorial::OnLaunchedDangerShot);
    dangerLauncher.Reset();
    SubscribeHero(false);
    hero.Reset();
    // An instance that never hooked up must not switch off a tutorial section that another lesson
    // may have opened.
    if (subscribed) TutorialManager::TutorialSectionActive(false);
}

void GrenadeTutorial::OnDestroy() { CleanUpTutorial(); }

}  // namespace zorvik
