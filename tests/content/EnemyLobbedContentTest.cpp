// The armed henchmen and the lobbed shot templates as the content registers them.
#include <cmath>
#include <string>
#include <vector>

#include "enemies/Enemy.h"
#include "enemies/EnemyBulletLauncher.h"
#include "enemies/LobbedShotRig.h"
#include "engine/io/JsonValue.h"
#include "engine/scene/ObjectTreeReader.h"

namespace {

using zorvik::EnemyArcingBullet;
using zorvik::EnemyDangerGrenade;
using EnemyLobbedContentTest = lobbed_rig::LobbedShotTest;

// Spawns two armed henchmen from their registered templates and waits for their own attacks to
// fire, then builds two lobbed shots from level JSON. The first test records launches through the
// events of the spawned enemy's launcher and checks the type and progress of the first shot. The
// second checks that fields given in a level file reach the component while the template's other
// parts stay. Both tests share one fixture and name their templates by string.
TEST_F(EnemyLobbedContentTest, TheArmedHenchmenOfTheContentLaunchTheirLobbedShots) {
    struct Case {
        const char* name;
        bool grenade;
    };
    for (const Case c : {Case{"GrenadierHenchman", true}, Case{"MortarHenchman", false}}) {
        engine::GameObject* root = engine::Templates::Get(c.name);
        ASSERT_NE(root, nullptr) << c.name;
        zorvik::EnemySpawnParameters request;
        request.enemyTemplate = root->GetComponent<zorvik::Enemy>();
        request.SpawnTemplate = request.enemyTemplate;
        request.parentOffsetRotation = engine::Quaternion::Identity();
        zorvik::Enemy* enemy = zorvik::Enemy::Spawn(request);
        ASSERT_NE(enemy, nullptr) << c.name;
        enemy->Begin();
        RunFrames(2);
        auto* launcher = enemy->GetComponent<zorvik::EnemyBulletLauncher>();
        ASSERT_NE(launcher, nullptr) << c.name;
        std::vector<zorvik::Projectile*> launched;
        const auto record = [&launched](zorvik::EnemyBulletLauncher*, zorvik::Projectile* shot) { launched.push_back(shot); };
        // Both events feed one list, so it does not matter here which of them reports the shot.
        launcher->onLaunchedShot.Add(nullptr, record);
        launcher->onLaunchedDangerShot.Add(nullptr, record);
        // His attack's animation event prepares the shot.
        for (int frame = 0; frame < 600 && launched.empty(); ++frame) RunFrame();
        // The wait stops at the first launch or after 600 frames, so this check also guards the
        // front() call below.
        ASSERT_FALSE(launched.empty()) << c.name;
        RunSeconds(0.2);
        zorvik::Projectile* shot = launched.front();
        // Comparing with the flag tests both directions: the mortar's shot must be an arcing
        // bullet and must not be a grenade.
        EXPECT_EQ(dynamic_cast<EnemyDangerGrenade*>(shot) != nullptr, c.grenade) << c.name;
        EXPECT_EQ(dynamic_cast<EnemyArcingBullet*>(shot) != nullptr, !c.grenade) << c.name;
        EXPECT_FALSE(shot->IsDestroyed()) << c.name << ": in flight";
        EXPECT_GT(shot->GetTransform()->GetPosition().x, 0.5f) << c.name << ": on its way to the hero";
        for (zorvik::Projectile* each : launched) each->DestroyMe();
    }
}

TEST_F(EnemyLobbedContentTest, ALevelFileNamesAndTunesTheLobbedShots) {
    engine::JsonValue objects;
    ASSERT_TRUE(engine::JsonValue::Parse(R"([
        {"name": "SlowGrenade", "template": "Projectiles.EnemyDangerGrenade",
         "components": [{"class": "EnemyDangerGrenade", "flightTime": 1.5, "checkRange": 3}]},
        {"name": "Mortar", "template": "Projectiles.EnemyDangerArcingBullet",
         "components": [{"class": "EnemyArcingBullet", "speed": 30, "warheadCollisionTransform": "Transform"}]}
    ])", objects));
    engine::ObjectTreeReader reader("test level");
    const std::vector<engine::GameObject*> built = reader.Read(objects);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(reader.Faults().empty()) << reader.Faults().front();
    ASSERT_EQ(built.size(), 2u);
    const auto* grenade = built[0]->GetComponent<EnemyDangerGrenade>();
    ASSERT_NE(grenade, nullptr);
    EXPECT_FLOAT_EQ(grenade->flightTime, 1.5f);
    EXPECT_FLOAT_EQ(grenade->checkRange, 3.0f);
    EXPECT_NE(grenade->chainReaction.Get(), nullptr) << "the template's own parts come along";
    const auto* shell = built[1]->GetComponent<EnemyArcingBullet>();
    ASSERT_NE(shell, nullptr);
    EXPECT_FLOAT_EQ(shell->speed, 30.0f);
    EXPECT_EQ(shell->warheadCollisionTransform, EnemyArcingBullet::WarheadOrientation::Transform);
    // The JSON does not set this field, so the flag has to hold without the file's help.
    EXPECT_TRUE(shell->dangerous);
}

}  // namespace
