#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class AnimationClip;
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace zorvik {

class Coin;
class EnemyBulletLauncher;
class Health;
class Rotate;

// A boss mounted on a train: two missile launchers, a body whose states are played by name and a
// reactor core that is its weak point. The reactor holds 1,000,000 hit points until the final phase
// restores its real ones, and one impact never takes more than those; after the first final opening
// it is hurt only while a final opening is on. Killed during one it pays a burst of coins and sets
// off explosions along the train until the level is reset. The phases are the timed tasks below, run
// and awaited by the train boss steps. Its reactor health must wake before it (earlier on the same
// object or above it), so that the real hit points are known when it reads them.
class TrainBoss : public engine::Behaviour {
public:
    static constexpr float ArmouredReactorHealth = 1000000.0f;

    engine::Task OpenReactor();
    engine::Task FinalReactor();
    engine::Task ShootMissiles(std::string animationState);
    // The reactor is dead: the boss is beaten and does nothing more.
    bool IsDestroyed() const;
    // Animation and scene events.
    void OnPrepareShot(int index);
    void OnDeath();
    void StopExploding();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<engine::Animator> trainBossAnimator;
    engine::Ref<engine::AnimationClip> reactorOpenClip;
    engine::Ref<engine::AnimationClip> missileShootClip;
    engine::Ref<Health> reactorHealth;
    std::vector<engine::Ref<engine::Transform>> explosionPositions;
    engine::Ref<engine::GameObject> explosionEffect;
    engine::Ref<EnemyBulletLauncher> launcher1;
    engine::Ref<EnemyBulletLauncher> launcher2;
    engine::Ref<engine::Transform> coinSpawn;
    int coinQuantity = 0;
    engine::Ref<Coin> coinTemplate;
    engine::Ref<Rotate> coreSpin;
    // The reactor's real hit points, read at creation.
    float reactorFinalHealth = 15.0f;
    bool exploding = false;

private:
    engine::Task Explode();
    void Play(const char* state);
};

}  // namespace zorvik
