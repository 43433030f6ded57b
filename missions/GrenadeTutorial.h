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

// Teaches catching an enemy grenade from cover and throwing it back: an invincible enemy without an
// attack of its own throws one grenade at a time on command; once the hero caught one, the enemy can
// be hurt until the thrown-back grenade is gone, and the lesson ends with its death. Runs until its
// flag is set; with the flag set the steps play as ordinary content.
class GrenadeTutorial : public engine::Behaviour {
public:
    static constexpr const char* kFlag = "TUTORIAL_GRENADE";

    void Awake() override;
    void OnDestroy() override;

    void OnSequenceStart(LevelSequence* sequence);
    void OnSequenceEnd(LevelSequence* sequence);
    void OnEnemySpawned(Enemy* enemy);
    void OnLaunchedDangerShot(EnemyBulletLauncher* launcher, Projectile* projectile);
    void OnGrenadeShot(Projectile& projectile);
    void ShowStopShooting();
    void ResolvedGrenade();
    void OnHeroLostArmour();
    void OnHeroDeath();
    void OnGrenadeActivated();
    void OnGrenadeReleased(Projectile* heroGrenade);
    void OnHeroGrenadeDetonate(Projectile& projectile);

    // Scene data.
    engine::Ref<SpeechBubble> bubbleTemplate;
    engine::Vector3 bubblePositionCenter{0.5f, 0.75f, 0.0f};
    engine::Ref<SequencedEnemy> sequencedEnemy;

    // Runtime.
    engine::Ref<LevelSequence> tutorialSequence;
    bool complete = false;
    TutorialBubble bubble;
    engine::Ref<Hero> hero;
    engine::Ref<Enemy> dangerEnemy;
    engine::Ref<EnemyBulletLauncher> dangerLauncher;
    bool waitForGrenadeOutcome = false;
    int grenadeAvoidCount = 0;

private:
    engine::Task Lesson();
    SpeechBubble* Show(const char* key, float minReadTime = 0.5f, bool dismissable = true);
    void CleanUpTutorial();
    void SubscribeHero(bool add);

    bool subscribed = false;
};

}  // namespace zorvik
