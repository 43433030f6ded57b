#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "missions/TutorialBubble.h"

namespace zorvik {

class Enemy;
class EnemyBulletLauncher;
class Hero;
class LevelSequence;
class Projectile;
class SequencedEnemy;
class SpeechBubble;

// Teaches that enemy missiles always hit and must be shot down: an invincible enemy without an attack
// of its own fires one missile at a time; the first is held on screen under a pausing bubble, and the
// first one shot down ends the lesson. Runs until its flag is set.
class MissileTutorial : public engine::Behaviour {
public:
    static constexpr const char* kFlag = "TUTORIAL_MISSILE";

    void Awake() override;
    void OnDestroy() override;

    void OnSequenceStart(LevelSequence* sequence);
    void OnSequenceEnd(LevelSequence* sequence);
    void OnEnemySpawned(Enemy* enemy);
    void OnLaunchedDangerShot(EnemyBulletLauncher* launcher, Projectile* projectile);
    void OnMissileIntercepted(Projectile& projectile);
    void OnMissileDestroyed(Projectile& projectile);
    void ResolvedMissile();
    void OnHeroLostArmour();
    void OnHeroDeath();

    // Scene data.
    engine::Ref<SpeechBubble> bubbleTemplate;
    engine::Vector3 bubblePositionCenter{0.5f, 0.775f, 0.0f};
    engine::Ref<SequencedEnemy> sequencedEnemy;

    // Runtime.
    engine::Ref<LevelSequence> tutorialSequence;
    bool complete = false;
    TutorialBubble bubble;
    engine::Ref<Hero> hero;
    engine::Ref<Enemy> dangerEnemy;
    engine::Ref<EnemyBulletLauncher> dangerLauncher;
    bool waitForMissileOutcome = false;
    int missileShotCount = 0;
    int heroHitCount = 0;
    engine::Ref<Projectile> missile;

private:
    engine::Task Lesson();
    engine::Task CommandMissile();
    SpeechBubble* Show(const char* key, bool pause = false);
    void PrepareMissile();
    // The enemy is charging a missile it was told to fire.
    bool MissileCharging() const;
    bool HeroDown() const;
    void CleanUpTutorial();
    void SubscribeHero(bool add);

    bool subscribed = false;
    int missilesLaunched = 0;
};

}  // namespace zorvik
