#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "levels/EnemyTrackHeroType.h"

namespace engine {
class AnimationClip;
class Spline;
class Transform;
}  // namespace engine

namespace zorvik {

class Enemy;

// One enemy spawn request, laid over the template's own defaults at every spawn: every flag, number
// and placement value of the request wins, a clip or the spawn spline only where the request names one.
class EnemySpawnParameters {
public:
    // The values that are not clips or the spline; references are copied even when null.
    void CopyNonAnimationParametersFrom(const EnemySpawnParameters& other);
    // Everything but animationPreview.
    void CopyFrom(const EnemySpawnParameters& other);
    // The non-clip values, then each clip and the spline that other names.
    void CopyNonNullFrom(const EnemySpawnParameters& other);

    engine::Ref<Enemy> enemyTemplate;
    // Run time: the template actually spawned (the random collection's pick, if any).
    engine::Ref<Enemy> SpawnTemplate;
    float animationPreview = 1.0f;
    engine::Ref<engine::AnimationClip> spawnAnimation;
    engine::Ref<engine::Spline> spawnSpline;
    engine::Ref<engine::AnimationClip> attackAnimation;
    engine::Ref<engine::AnimationClip> idleLoopAnimation;
    engine::Ref<engine::AnimationClip> despawnAniation;
    engine::Ref<engine::AnimationClip> deathAnimation;
    EnemyTrackHeroType heroTracking = EnemyTrackHeroType::Default;
    bool hasHat = false;
    bool isHarmless = false;
    bool isNonLeathal = false;
    bool disableAfterSpawn = false;
    int attackLimit = -1;
    float firstAttackDelay = 0.0f;
    bool delayBeginUntilOnScreen = false;
    bool invincible = false;
    bool invincibleUntilBegin = false;
    bool invincibleUntilEndOfSpawn = false;
    bool detachOnDeath = true;
    bool ignoreRapidKill = false;
    bool testLineOfSight = false;
    // Run time: what the enemy is placed on and follows, and the offset from it.
    engine::Ref<engine::Transform> parentTransform;
    engine::Vector3 parentOffsetPosition;
    engine::Quaternion parentOffsetRotation{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::AnimationClip> shootAnimation;
    engine::Ref<engine::AnimationClip> shootIdleAnimation;
    engine::Ref<engine::AnimationClip> defaultPosition;
};

}  // namespace zorvik
