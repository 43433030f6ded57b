/*
 * Copies one spawn request onto another in two ways and registers the text names of the tracking
 * modes. Both the full copy and the non-null copy first run the shared copy of flags, numbers,
 * templates and placement, so that group overwrites the target either way. They differ in the
 * clips and the spline: CopyFrom replaces them outright, nulls included, while CopyNonNullFrom
 * keeps the target's own where the source has none.
 */
#include "levels/EnemySpawnParameters.h"

#include "engine/animation/AnimationClip.h"
#include "engine/reflect/EnumDB.h"
#include "engine/spline/Spline.h"
#include "engine/scene/Transform.h"
#include "enemies/Enemy.h"

namespace zorvik {

namespace {
// A value added to the enum needs an entry here as well to have a text name.
const engine::EnumRegistration<EnemyTrackHeroType> trackingNames{
    "EnemyTrackHeroType",
    {{"Default", EnemyTrackHeroType::Default},
     {"Track", EnemyTrackHeroType::Track},
     {"TrackFlat", EnemyTrackHeroType::TrackFlat},
     {"Face", EnemyTrackHeroType::Face},
     {"FaceFlat", EnemyTrackHeroType::FaceFlat},
     {"None", EnemyTrackHeroType::None},
     {"TrackFlatLocalSpace", EnemyTrackHeroType::TrackFlatLocalSpace}}};
}  // namespace

// A field left out here silently keeps the target's old value in the other two copies, which rely
// on this one for everything but the clips and the spline.
void EnemySpawnParameters::CopyNonAnimationParametersFrom(const EnemySpawnParameters& other) {
    enemyTemplate = other.enemyTemplate;
    SpawnTemplate = other.SpawnTemplate;
    hasHat = other.hasHat;
    isHarmless = other.isHarmless;
    isNonLeathal = other.isNonLeathal;
    testLineOfSight = other.testLineOfSight;
    disableAfterSpawn = other.disableAfterSpawn;
    attackLimit = other.attackLimit;
    firstAttackDelay = other.firstAttackDelay;
    heroTracking = other.heroTracking;
    delayBeginUntilOnScreen = other.delayBeginUntilOnScreen;
    invincible = other.invincible;
    invincibleUntilBegin = other.invincibleUntilBegin;
    invincibleUntilEndOfSpawn = other.invincibleUntilEndOfSpawn;
    detachOnDeath = other.detachOnDeath;
    ignoreRapidKill = other.ignoreRapidKill;
    // A null parent in the source clears the target's parent, and the offset is overwritten along
    // with it.
    parentTransform = other.parentTransform;
    parentOffsetPosition = other.parentOffsetPosition;
    parentOffsetRotation = other.parentOffsetRotation;
}

void EnemySpawnParameters::CopyFrom(const EnemySpawnParameters& other) {
    CopyNonAnimationParametersFrom(other);
    spawnAnimation = other.spawnAnimation;
    idleLoopAnimation = other.idleLoopAnimation;
    attackAnimation = other.attackAnimation;
    despawnAniation = other.despawnAniation;
    deathAnimation = other.deathAnimation;
    shootAnimation = other.shootAnimation;
    shootIdleAnimation = other.shootIdleAnimation;
    defaultPosition = other.defaultPosition;
    spawnSpline = other.spawnSpline;
}

void EnemySpawnParameters::CopyNonNullFrom(const EnemySpawnParameters& other) {
    CopyNonAnimationParametersFrom(other);
    // A source naming only deathAnimation changes that one clip and leaves the rest as they were.
    // A null can't clear a clip here; CopyFrom does that.
    if (other.spawnAnimation) spawnAnimation = other.spawnAnimation;
    if (other.idleLoopAnimation) idleLoopAnimation = other.idleLoopAnimation;
    if (other.attackAnimation) attackAnimation = other.attackAnimation;
    if (other.despawnAniation) despawnAniation = other.despawnAniation;
    if (other.deathAnimation) deathAnimation = other.deathAnimation;
    if (other.shootAnimation) shootAnimation = other.shootAnimation;
    if (other.shootIdleAnimation) shootIdleAnimation = other.shootIdleAnimation;
    if (other.defaultPosition) defaultPosition = other.defaultPosition;
    if (other.spawnSpline) spawnSpline = other.spawnSpline;
}

}  // namespace zorvik
