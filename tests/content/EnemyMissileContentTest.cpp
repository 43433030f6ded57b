// The missile henchman and the enemy shots he fires, as level files name them.
#include <string>
#include <vector>

#include "audiofx/QFLineRenderer.h"
#include "combat/ChainReaction.h"
#include "combat/Projectile.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBulletLauncher.h"
#include "enemies/EnemyBulletTracer.h"
#include "enemies/EnemyDangerHomingMissile.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "engine/io/JsonValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectTreeReader.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "levels/EnemySpawnParameters.h"
#include "missions/DangerShotWarning.h"
#include "support/EnemyShotRig.h"

namespace {

using EnemyMissileContentTest = testing_support::EnemyShotTest;

// Checks the missile henchman's shots at three stages: as registered templates, as objects a level
// file builds with its own field values, and as projectiles fired in play. The helper fetches a
// component from a template by name for the first and last stage, while the middle one goes
// through the JSON reader. In the firing test a copy of the henchman is spawned and begun, then
// listeners on its launcher count tracers and missiles separately while the game runs.
template <class T>
T* TemplateComponent(const char* name) {
    engine::GameObject* root = engine::Templates::Get(name);
    // An unknown template and a missing component both give null, so callers assert the pointer
    // before they use it.
    return root ? root->GetComponent<T>() : nullptr;
}

TEST_F(EnemyMissileContentTest, TheShotTemplatesCarryWhatTheyFlyWith) {
    const auto* missile = TemplateComponent<zorvik::EnemyDangerHomingMissile>("Projectiles.EnemyDangerHomingMissile");
    ASSERT_NE(missile, nullptr);
    EXPECT_TRUE(missile->Rigidbody && missile->sphereCollider && missile->shootable && missile->warningBeep);
    ASSERT_TRUE(missile->chainReaction);
    EXPECT_TRUE(missile->chainReaction->warhead) << "shot down it explodes";
    EXPECT_FALSE(missile->chainReaction->disableAfterReaction) << "it returns itself to its pool";
    const auto* tracer = TemplateComponent<zorvik::EnemyBulletTracer>("Projectiles.EnemyBulletTracer");
    ASSERT_NE(tracer, nullptr);
    EXPECT_TRUE(tracer->lineRenderer);
    EXPECT_TRUE(tracer->onTopRenderer);
    EXPECT_GT(tracer->speed, 0.0f);
    // A line needs two ends, so two is the smallest count that can show a streak.
    EXPECT_GE(tracer->pointCount, 2);
}

// Each entry starts from a named template and overrides the listed fields of one component; the
// third entry changes only the object's active state.
TEST_F(EnemyMissileContentTest, LevelFilesNameAndTuneTheShotsByTheirFields) {
    const char* text = R"([
        {"name": "Rocket", "template": "Projectiles.EnemyDangerHomingMissile",
         "components": [{"class": "EnemyDangerHomingMissile", "speed": 14, "interceptible": false,
                         "warningBeepInterval": 0.3, "warningBeepIntervalSpeedUpPercent": 0.8}]},
        {"name": "Streak", "template": "Projectiles.EnemyBulletTracer",
         "components": [{"class": "EnemyBulletTracer", "speed": 80, "length": 4, "dangerous": true,
                         "pointCount": 8, "flipBookFrameCount": 2, "randomiseFrames": true}]},
        {"name": "Gunner", "template": "MissileHenchman", "active": false}
    ])";
    engine::JsonValue tree;
    ASSERT_TRUE(engine::JsonValue::Parse(text, tree));
    engine::ObjectTreeReader reader("test level");
    const std::vector<engine::GameObject*> built = reader.Read(tree);
    EXPECT_TRUE(reader.Faults().empty()) << reader.Faults().front();
    ASSERT_EQ(built.size(), 3u);
    const auto* missile = built[0]->GetComponent<zorvik::EnemyDangerHomingMissile>();
    ASSERT_NE(missile, nullptr);
    // 14 is exact in a float, so plain equality works; 0.3 and 0.8 are not, and are compared with
    // a tolerance.
    EXPECT_EQ(missile->speed, 14.0f);
    EXPECT_FALSE(missile->interceptible);
    EXPECT_FLOAT_EQ(missile->warningBeepInterval, 0.3f);
    EXPECT_FLOAT_EQ(missile->warningBeepIntervalSpeedUpPercent, 0.8f);
    const auto* tracer = built[1]->GetComponent<zorvik::EnemyBulletTracer>();
    ASSERT_NE(tracer, nullptr);
    EXPECT_EQ(tracer->speed, 80.0f);
    EXPECT_EQ(tracer->length, 4.0f);
    EXPECT_TRUE(tracer->dangerous);
    EXPECT_EQ(tracer->pointCount, 8);
    EXPECT_EQ(tracer->flipBookFrameCount, 2);
    EXPECT_TRUE(tracer->randomiseFrames);
    // The file builds him inactive, so only the presence of his launcher is checked, not any
    // firing.
    EXPECT_NE(built[2]->GetComponent<zorvik::EnemyBulletLauncher>(), nullptr);
}

TEST_F(EnemyMissileContentTest, TheMissileHenchmanFiresTracersAndHomingMissilesAtTheHero) {
    auto* henchman = TemplateComponent<zorvik::Enemy>("MissileHenchman");
    ASSERT_NE(henchman, nullptr);
    // This launcher belongs to the template; the one that fires is on the spawned copy and is
    // fetched after Begin.
    const auto* wired = henchman->GetComponent<zorvik::EnemyBulletLauncher>();
    ASSERT_NE(wired, nullptr);
    EXPECT_TRUE(wired->muzzle && wired->dangerShotWarning && wired->enemy);

    zorvik::EnemySpawnParameters request;
    request.enemyTemplate = henchman;
    request.SpawnTemplate = henchman;
    request.parentOffsetPosition = {-5.0f, 0.0f, 0.0f};
    request.parentOffsetRotation = engine::Quaternion::Identity();
    zorvik::Enemy* enemy = zorvik::Enemy::Spawn(request);
    ASSERT_NE(enemy, nullptr);
    enemy->Begin();
    auto* launcher = enemy->GetComponent<zorvik::EnemyBulletLauncher>();
    ASSERT_NE(launcher, nullptr);
    int shots = 0;
    int missiles = 0;
    launcher->onLaunchedShot.Add(nullptr, [&](zorvik::EnemyBulletLauncher*, zorvik::Projectile* shot) {
        // The comparison adds 0 or 1, so a projectile of another type leaves the count alone.
        shots += dynamic_cast<zorvik::EnemyBulletTracer*>(shot) != nullptr;
    });
    launcher->onLaunchedDangerShot.Add(nullptr, [&](zorvik::EnemyBulletLauncher*, zorvik::Projectile* shot) {
        missiles += dynamic_cast<zorvik::EnemyDangerHomingMissile*>(shot) != nullptr;
    });
    // His own attack prepares the shots; every burst opens with a missile here.
    launcher->firstShotAlwaysDangerous = true;
    // Equal ends leave the range no spread, so any value drawn between them is 2.
    launcher->burst = zorvik::MinMaxValue(2.0f, 2.0f);
    // The counts below are lower bounds, because how many bursts fit into five seconds depends on
    // his attack timing.
    RunSeconds(5.0);
    EXPECT_GE(missiles, 1);
    EXPECT_GE(shots, 1);
    // This counter is not declared in the test; it comes from the fixture.
    EXPECT_GE(proximity, 1) << "a missile found him";
}

}  // namespace
