/*
 * Checks how spawn records for enemies and hostages combine a template's defaults with a single
 * request. The defaults are copied whole into an empty record, then the request is laid over them
 * with CopyNonNullFrom. In that second step clips and the spline replace the default only when the
 * request has one, while plain values and the other references replace it regardless. The tests
 * fill the defaults with values unlike those of a fresh record, so each result shows which side it
 * came from.
 */
#include <string>

#include "enemies/Enemy.h"
#include "enemies/Hostage.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/Spline.h"
#include "levels/EnemySpawnParameters.h"
#include "levels/HostageSpawnParameters.h"
#include "support/EngineTest.h"

namespace {

using zorvik::EnemySpawnParameters;
using zorvik::HostageSpawnParameters;
using SpawnParametersTest = testing_support::EngineTest;

// Clips are compared by pointer in the tests, so the name serves only the reader.
engine::AnimationClip* Clip(const std::string& name) { return engine::AnimationClip::Create(name, 1.0f); }

// The template's defaults: every clip, a spline, a hat, an attack limit, a parent.
EnemySpawnParameters TemplateDefaults() {
    // SpawnTemplate is left unset here, so a value found there later can only have come from the
    // request.
    EnemySpawnParameters defaults;
    defaults.enemyTemplate = engine::GameObject::Create("Henchman")->AddComponent<zorvik::Enemy>();
    defaults.spawnAnimation = Clip("Spawn");
    defaults.idleLoopAnimation = Clip("Idle");
    defaults.attackAnimation = Clip("Attack");
    defaults.despawnAniation = Clip("Despawn");
    defaults.deathAnimation = Clip("Death");
    defaults.shootAnimation = Clip("Shoot");
    defaults.shootIdleAnimation = Clip("ShootIdle");
    defaults.defaultPosition = Clip("Neutral");
    defaults.spawnSpline = engine::GameObject::Create("Path")->AddComponent<engine::Spline>();
    // A fresh record has no hat, an attack limit of -1 and a first delay of 0, so these three
    // differ from what an untouched request carries.
    defaults.hasHat = true;
    defaults.attackLimit = 3;
    defaults.firstAttackDelay = 2.0f;
    defaults.heroTracking = zorvik::EnemyTrackHeroType::Face;
    defaults.parentTransform = engine::GameObject::Create("Parent")->GetTransform();
    defaults.animationPreview = 3.5f;
    return defaults;
}

// The working record an enemy builds at spawn.
EnemySpawnParameters Working(const EnemySpawnParameters& defaults, const EnemySpawnParameters& request) {
    EnemySpawnParameters working;
    // The full copy has to come first. In the other order it would overwrite what the request had
    // set.
    working.CopyFrom(defaults);
    working.CopyNonNullFrom(request);
    return working;
}

TEST_F(SpawnParametersTest, ARequestWinsOnEveryValueAndOnTheClipsItNames) {
    const EnemySpawnParameters defaults = TemplateDefaults();
    // Only three fields are set below; the rest keep their initial values, and those still count
    // as the request's wish where plain values are concerned.
    EnemySpawnParameters request;
    request.attackAnimation = Clip("OwnAttack");
    request.SpawnTemplate = defaults.enemyTemplate;
    request.parentOffsetPosition = {1.0f, 2.0f, 3.0f};

    const EnemySpawnParameters working = Working(defaults, request);
    EXPECT_EQ(working.attackAnimation, request.attackAnimation);
    // From here to the spline, the request left the field null and the template's value survives.
    EXPECT_EQ(working.spawnAnimation, defaults.spawnAnimation);
    EXPECT_EQ(working.idleLoopAnimation, defaults.idleLoopAnimation);
    EXPECT_EQ(working.despawnAniation, defaults.despawnAniation);
    EXPECT_EQ(working.deathAnimation, defaults.deathAnimation);
    EXPECT_EQ(working.shootAnimation, defaults.shootAnimation);
    EXPECT_EQ(working.shootIdleAnimation, defaults.shootIdleAnimation);
    EXPECT_EQ(working.defaultPosition, defaults.defaultPosition);
    EXPECT_EQ(working.spawnSpline, defaults.spawnSpline);

    EXPECT_FALSE(working.hasHat) << "the request's own flag turns the hat off";
    EXPECT_EQ(working.attackLimit, -1) << "the request's -1 removes the template's limit";
    // The template's 2 seconds give way to the request's untouched 0, so a caller who wants the
    // template's delay has to put it in the request.
    EXPECT_FLOAT_EQ(working.firstAttackDelay, 0.0f);
    EXPECT_EQ(working.heroTracking, zorvik::EnemyTrackHeroType::Default);
    EXPECT_EQ(working.enemyTemplate, nullptr) << "references in the plain values are copied even when null";
    EXPECT_EQ(working.SpawnTemplate, defaults.enemyTemplate);
    // The template's parent is lost in the same way as its enemyTemplate: a null here means no
    // parent, not "use the default".
    EXPECT_EQ(working.parentTransform, nullptr);
    EXPECT_EQ(working.parentOffsetPosition, engine::Vector3(1.0f, 2.0f, 3.0f));
    // 1 is a fresh record's value; the template's 3.5 was not carried over.
    EXPECT_FLOAT_EQ(working.animationPreview, 1.0f) << "the preview stays with the record it was set on";

    EnemySpawnParameters copy;
    // CopyFrom on its own takes the request as it stands, with no template behind it to fill the
    // gaps.
    copy.CopyFrom(request);
    EXPECT_EQ(copy.spawnAnimation, nullptr) << "a full copy takes empty clips too";
    EXPECT_EQ(copy.attackAnimation, request.attackAnimation);
}

TEST_F(SpawnParametersTest, AHostageRequestFollowsTheSameRules) {
    HostageSpawnParameters defaults;
    defaults.hostageTemplate = engine::GameObject::Create("Hostage")->AddComponent<zorvik::Hostage>();
    defaults.spawnAnimation = Clip("Spawn");
    defaults.idleLoopAnimation = Clip("Idle");
    defaults.rescuedAniamtion = Clip("Rescued");
    defaults.defaultPosition = Clip("Neutral");
    defaults.faceHero = true;
    defaults.animationPreview = 2.5f;

    HostageSpawnParameters request;
    // Repeated from the defaults so that the request names its own template.
    request.hostageTemplate = defaults.hostageTemplate;
    request.rescuedAniamtion = Clip("OwnRescued");
    request.parentTransform = engine::GameObject::Create("Spot")->GetTransform();

    HostageSpawnParameters working;
    working.CopyFrom(defaults);
    // The same two calls in the same order as for enemies.
    working.CopyNonNullFrom(request);
    EXPECT_EQ(working.rescuedAniamtion, request.rescuedAniamtion);
    EXPECT_EQ(working.spawnAnimation, defaults.spawnAnimation);
    EXPECT_EQ(working.idleLoopAnimation, defaults.idleLoopAnimation);
    EXPECT_EQ(working.defaultPosition, defaults.defaultPosition);
    // The template's true loses to a flag the request never touched.
    EXPECT_FALSE(working.faceHero);
    EXPECT_EQ(working.parentTransform, request.parentTransform);
    // Again the fresh record's 1, not the template's 2.5.
    EXPECT_FLOAT_EQ(working.animationPreview, 1.0f);
}

}  // namespace
