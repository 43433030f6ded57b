#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "missions/TutorialBubble.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zorvik {

class Enemy;
class EnemyBulletLauncher;
class Hero;
class LevelSequence;
class Projectile;
class SequencedEnemy;
class SpeechBubble;

// The tutorial level's lesson that the hero is exposed while shooting and safe in cover: an
// invincible enemy fires one danger shot at a time, the game slows and pauses on a bubble as it
// leaves, and once a shot was avoided the enemy can be killed. The Vulnerable and Safe markers show
// the hero's state meanwhile.
class DangerShotTutorial2 : public engine::Behaviour {
public:
    static constexpr const char* kFlag = "TUTORIAL_DANGER_SHOT";

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnTutorialStart(LevelSequence* sequence);
    void OnTutorialEnd(LevelSequence* sequence);
    void ContinueTutorial();
    void OnEnemySpawned(Enemy* enemy);
    void OnEnemyDestroyed();
    void OnLaunchedDangerShot(EnemyBulletLauncher* launcher, Projectile* projectile);
    void DeflectedProjectile(Projectile& projectile);
    void WaitForDangerBulletOutcomeOver();
    void OnDangerBulletInProximity(Projectile* projectile, bool willImpact);
    void OnHeroLostArmour();
    void OnHeroDeath();
    void OnHeroRevive();
    void OnHeroRespawn();

    // Scene data.
    engine::Ref<SpeechBubble> bubbleTemplate;
    engine::Ref<SequencedEnemy> sequencedEnemy;
    engine::Ref<LevelSequence> tutorialSequence;
    engine::Ref<LevelSequence> enemySequence;
    engine::Vector3 bubblePositionCenter{0.5f, 0.775f, 0.0f};
    engine::Vector3 bubblePositionCenter2{0.5f, 0.775f, 0.0f};

    // Runtime.
    TutorialBubble bubble;
    engine::Ref<Hero> hero;
    engine::Ref<Enemy> dangerEnemy;
    engine::Ref<EnemyBulletLauncher> dangerLauncher;
    float dangerWarningTime = 0.0f;
    bool waitForDangerBulletOutcome = false;
    int bulletAvoidCount = 0;
    int deflections = 0;
    bool slowMotion = false;
    engine::Ref<engine::GameObject> vulnerableIndicator;
    engine::Ref<engine::GameObject> safeIndicator;

private:
    engine::Task DangerBulletTutorial();
    SpeechBubble* Show(const char* key, bool pause = false);
    SpeechBubble* ShowHealth(const char* key, bool dismissable);
    void StopSlowMotion();
    void SubscribeHero(bool add);
    void ForgetEnemy();
    void HideMarkers();

    engine::TaskHandle lesson;
};

}  // namespace zorvik
