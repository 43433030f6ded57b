#include "missions/DangerShotTutorial2.h"

#include "combat/Health.h"
#include "combat/Projectile.h"
#include "core/time/TimeController.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBulletLauncher.h"
#include "engine/animation/AnimationClip.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/LevelSequence.h"
#include "levels/SequencedEnemy.h"
#include "missions/LessonEnemy.h"
#include "missions/TutorialManager.h"
#include "screens/SafeIndicator.h"
#include "screens/VulnerableIndicator.h"
#include "ui/widgets/SpeechBubble.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DangerShotTutorial2> registration{"DangerShotTutorial2", [](auto& c) {
    using T = DangerShotTutorial2;
    c.Field("bubbleTemplate", &T::bubbleTemplate)
        .Field("sequencedEnemy", &T::sequencedEnemy)
        .Field("tutorialSequence", &T::tutorialSequence)
        .Field("enemySequence", &T::enemySequence)
        .Field("bubblePositionCenter", &T::bubblePositionCenter)
        .Field("bubblePositionCenter2", &T::bubblePositionCenter2);
}};

constexpr float kSlowMotionScale = 0.5f;
constexpr float kBlendSpeed = 0.3f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kOutcomeWindow = 4.0f;
constexpr float kRetryDelay = 1.0f;
constexpr float kReadTime = 0.5f;
constexpr float kHealthReadTime = 1.0f;
constexpr float kHealthDrop = 0.15f;

}  // namespace

void DangerShotTutorial2::Awake() {
    if (SequencedEnemy* step = sequencedEnemy.Get()) step->onEnemySpawned.Add(this, &DangerShotTutorial2::OnEnemySpawned);
    if (LevelSequence* own = tutorialSequence.Get()) {
        own->onSequenceStart.Add(this, &DangerShotTutorial2::OnTutorialStart);
        own->onSequenceEnd.Add(this, &DangerShotTutorial2::OnTutorialEnd);
    }
}

SpeechBubble* DangerShotTutorial2::Show(const char* key, const bool pause) {
    TutorialBubbleShow show{key, bubblePositionCenter, SpeechBubbleTagPosition::Right, PopupAvatarType::Default,
                            kReadTime, true, {}};
    if (pause) show.pauseGame = true;
    return bubble.Replace(bubbleTemplate.Get(), show);
}

SpeechBubble* DangerShotTutorial2::ShowHealth(const char* key, const bool dismissable) {
    engine::Vector3 lowered = bubblePositionCenter;
    lowered.y -= kHealthDrop;
    return bubble.Replace(bubbleTemplate.Get(), {key, lowered, SpeechBubbleTagPosition::Right,
                                                 PopupAvatarType::Distressed, kHealthReadTime, dismissable, {}});
}

void DangerShotTutorial2::SubscribeHero(const bool add) {
    Hero* player = hero.Get();
    if (!player) return;
    HeroArmourController* armour = player->ArmourController.Get();
    if (add) {
        if (armour) armour->onLostArmour.Add(this, &DangerShotTutorial2::OnHeroLostArmour);
        player->onDangerBulletInProximity.Add(this, &DangerShotTutorial2::OnDangerBulletInProximity);
        player->onDeath.Add(this, &DangerShotTutorial2::OnHeroDeath);
        player->onRevive.Add(this, &DangerShotTutorial2::OnHeroRevive);
        player->onRespawn.Add(this, &DangerShotTutorial2::OnHeroRespawn);
    } else {
        if (armour) armour->onLostArmour.Remove(this, &DangerShotTutorial2::OnHeroLostArmour);
        player->onDangerBulletInProximity.Remove(this, &DangerShotTutorial2::OnDangerBulletInProximity);
        player->onDeath.Remove(this, &DangerShotTutorial2::OnHeroDeath);
        player->onRevive.Remove(this, &DangerShotTutorial2::OnHeroRevive);
        player->onRespawn.Remove(this, &DangerShotTutorial2::OnHeroRespawn);
    }
}

void DangerShotTutorial2::OnTutorialStart(LevelSequence* /*sequence*/) {
    if (!hero) {
        TutorialManager::MarkTutorialStart(kFlag);
        hero = Hero::GetHero();
        SubscribeHero(true);
        if (SpeechBubble* shown = Show("ID_TUTORIAL_DANGER_01"))
            shown->onDismiss.Add(this, &DangerShotTutorial2::ContinueTutorial);
    }
    vulnerableIndicator = VulnerableIndicator::Instance();
    safeIndicator = SafeIndicator::Instance();
}

void DangerShotTutorial2::ContinueTutorial() {
    if (LevelSequence* step = enemySequence.Get()) step->StartSequence();
}

void DangerShotTutorial2::OnEnemySpawned(Enemy* enemy) {
    ForgetEnemy();
    dangerEnemy = enemy;
    if (enemy) {
        LessonEnemy::SetInvincible(*enemy, true);
        enemy->onDestroyed.Add(this, &DangerShotTutorial2::OnEnemyDestroyed);
        dangerLauncher = enemy->GetGameObject()->GetComponentInChildren<EnemyBulletLauncher>();
    }
    if (EnemyBulletLauncher* launcher = dangerLauncher.Get()) {
        launcher->onLaunchedDangerShot.Add(this, &DangerShotTutorial2::OnLaunchedDangerShot);
        launcher->burst = {1.0f, 1.0f};
        launcher->dangerShotChance = 1.0f;
        dangerWarningTime = launcher->dangerWarningTime;
    }
    StopTask(lesson);
    lesson = StartTask(DangerBulletTutorial());
}

engine::Task DangerShotTutorial2::DangerBulletTutorial() {
    bulletAvoidCount = 0;
    if (const Enemy* enemy = dangerEnemy.Get())
        if (const engine::AnimationClip* spawn = enemy->SpawnParameters.spawnAnimation.Get())
            co_await engine::WaitSeconds(spawn->GetLength());

    while (bulletAvoidCount <= 0) {
        while (hero && !hero->IsAlive()) co_await engine::NextFrame{};
        co_await engine::WaitUntil([this] { return bubble.Free(); });
        if (Enemy* enemy = dangerEnemy.Get()) {
            enemy->PrepareShot(0);
            waitForDangerBulletOutcome = true;
            co_await engine::WaitRealSeconds(dangerWarningTime);
            slowMotion = true;
            TimeController::BlendToTimeScale(kSlowMotionScale, kBlendSpeed);
            co_await engine::WaitRealSeconds(kSettleSeconds);
        }
        // The game stays paused until the player dismisses this one.
        Show("ID_TUTORIAL_DANGER_03", true);
        co_await engine::WaitUntil([this] { return bubble.Free(); });
        // An open shot counts as avoided once the window has run out in game time.
        float window = kOutcomeWindow;
        while (waitForDangerBulletOutcome) {
            window -= engine::Time::DeltaTime();
            if (window <= 0.0f) {
                ++bulletAvoidCount;
                waitForDangerBulletOutcome = false;
                break;
            }
            co_await engine::NextFrame{};
        }
        StopSlowMotion();
        if (bulletAvoidCount > 0) break;
        co_await engine::WaitSeconds(kRetryDelay);
    }

    if (Enemy* enemy = dangerEnemy.Get()) LessonEnemy::SetInvincible(*enemy, false);
    while (const Enemy* enemy = dangerEnemy.Get()) {
        const Health* own = enemy->health.Get();
        if (!own || !own->IsAlive()) break;
        co_await engine::NextFrame{};
    }
    bubble.Replace(bubbleTemplate.Get(), {"ID_TUTORIAL_DANGER_04", bubblePositionCenter2, SpeechBubbleTagPosition::Right,
                                          PopupAvatarType::Default, kReadTime, true, {}});
    co_await engine::WaitUntil([this] { return bubble.Free(); });
    TutorialManager::MarkTutorialComplete(kFlag);
    if (LevelSequence* own = tutorialSequence.Get()) own->EndSequence();
    if (LevelSequence* step = enemySequence.Get()) step->EndSequence();
}

void DangerShotTutorial2::OnDangerBulletInProximity(Projectile* /*projectile*/, const bool willImpact) {
    if (willImpact) return;
    waitForDangerBulletOutcome = false;
    ++bulletAvoidCount;
}

void DangerShotTutorial2::OnLaunchedDangerShot(EnemyBulletLauncher* /*launcher*/, Projectile* projectile) {
    if (projectile) projectile->onIntercepted.Add(this, &DangerShotTutorial2::DeflectedProjectile);
}

void DangerShotTutorial2::DeflectedProjectile(Projectile& projectile) {
    projectile.onIntercepted.Remove(this, &DangerShotTutorial2::DeflectedProjectile);
    ++deflections;
    if (deflections < 2) {
        waitForDangerBulletOutcome = false;
        return;
    }
    if (SpeechBubble* shown = Show("ID_TUTORIAL_DANGER_DEFLECTION_01"))
        shown->onDismiss.Add(this, &DangerShotTutorial2::WaitForDangerBulletOutcomeOver);
}

void DangerShotTutorial2::WaitForDangerBulletOutcomeOver() { waitForDangerBulletOutcome = false; }

void DangerShotTutorial2::OnHeroLostArmour() {
    StopSlowMotion();
    bubble.Clear();
    const Hero* player = hero.Get();
    const HeroArmourController* armour = player ? player->ArmourController.Get() : nullptr;
    if (!armour || !armour->IsAlive()) return;
    waitForDangerBulletOutcome = false;
    ShowHealth(armour->HasArmour() ? "ID_TUTORIAL_HEALTH_01" : "ID_TUTORIAL_HEALTH_02", true);
}

void DangerShotTutorial2::OnHeroDeath() {
    ShowHealth("ID_TUTORIAL_HEALTH_03", false);
    StopSlowMotion();
}

void DangerShotTutorial2::OnHeroRevive() { waitForDangerBulletOutcome = false; }

void DangerShotTutorial2::OnHeroRespawn() { bubble.Clear(); }

void DangerShotTutorial2::ForgetEnemy() {
    if (Enemy* enemy = dangerEnemy.Get()) enemy->onDestroyed.Remove(this, &DangerShotTutorial2::OnEnemyDestroyed);
    if (EnemyBulletLauncher* launcher = dangerLauncher.Get())
        launcher->onLaunchedDangerShot.Remove(this, &DangerShotTutorial2::OnLaunchedDangerShot);
    dangerEnemy.Reset();
    dangerLauncher.Reset();
}

void DangerShotTutorial2::OnEnemyDestroyed() { ForgetEnemy(); }

void DangerShotTutorial2::StopSlowMotion() {
    if (!slowMotion) return;
    TimeController::BlendToTimeScale(1.0f, kBlendSpeed);
    slowMotion = false;
}

void DangerShotTutorial2::Update() {
    const Hero* player = hero.Get();
    engine::GameObject* vulnerable = vulnerableIndicator.Get();
    engine::GameObject* safe = safeIndicator.Get();
    if (!player || !vulnerable || !safe) return;
    const bool free = bubble.Free();
    const bool covering = player->IsAlive() && player->GamePlayState() == HeroGamePlayState::Cover && free;
    const bool exposed = covering && !player->InCover;
    const bool sheltered = covering && player->InCover;
    // The Vulnerable marker first shows once the Safe one has.
    if (vulnerable->ActiveSelf() || safe->ActiveSelf())
        if (vulnerable->ActiveSelf() != exposed) vulnerable->SetActive(exposed);
    if (safe->ActiveSelf() != sheltered) safe->SetActive(sheltered);
}

void DangerShotTutorial2::HideMarkers() {
    if (engine::GameObject* vulnerable = vulnerableIndicator.Get()) vulnerable->SetActive(false);
    if (engine::GameObject* safe = safeIndicator.Get()) safe->SetActive(false);
}

void DangerShotTutorial2::OnTutorialEnd(LevelSequence* /*sequence*/) {
    StopTask(lesson);
    if (SequencedEnemy* step = sequencedEnemy.Get())
        step->onEnemySpawned.Remove(this, &DangerShotTutorial2::OnEnemySpawned);
    if (EnemyBulletLauncher* launcher = dangerLauncher.Get())
        launcher->onLaunchedDangerShot.Remove(this, &DangerShotTutorial2::OnLaunchedDangerShot);
    dangerLauncher.Reset();
    SubscribeHero(false);
    bubble.Clear();
    StopSlowMotion();
    hero.Reset();
    HideMarkers();
}

void DangerShotTutorial2::OnDisable() {
    HideMarkers();
    StopSlowMotion();
}

void DangerShotTutorial2::OnDestroy() {
    SubscribeHero(false);
    StopSlowMotion();
}

}  // namespace zorvik
