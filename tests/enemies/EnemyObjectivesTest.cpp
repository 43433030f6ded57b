// What an enemy's death tells the missions: every kill, a kill before its first shot, a body left
// upside down, and the length of the dead body's flight once it is back in its pool; an enemy that
// leaves alive tells nothing.
#include <string>
#include <utility>
#include <vector>

#include "combat/Health.h"
#include "enemies/EnemyObjectives.h"
#include "enemies/EnemyRig.h"
#include "missions/Objective.h"

namespace {

// Records the events raised on the static Objective::onObjectEvent and checks which ones an
// enemy's death or departure produces. SetUp subscribes the recorder and builds a template
// carrying EnemyObjectives, Spawn turns that template into a running enemy, and the tests then
// kill or destroy it and compare the recorded ids. The list is shared by all enemies of a test, so
// a test that spawns more than one clears it in between.
class EnemyObjectivesTest : public enemy_rig::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        zorvik::Objective::onObjectEvent.Add(nullptr, [this](const std::string& id, float value) {
            events.emplace_back(id, value);
        });
        enemyTemplate = Template("Counted", [](zorvik::Enemy& enemy) {
            enemy.GetGameObject()->AddComponent<zorvik::EnemyObjectives>();
        });
    }

    // Begin is called by hand and one frame runs, so the enemy has been started and updated before
    // a test acts on it.
    zorvik::Enemy* Spawn() {
        zorvik::EnemySpawnParameters request = Request(enemyTemplate, engine::GameObject::Create("Spot")->GetTransform());
        zorvik::Enemy* enemy = zorvik::Enemy::Spawn(request);
        enemy->Begin();
        RunFrame();
        return enemy;
    }

    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& [id, value] : events) ids.push_back(id);
        return ids;
    }

    zorvik::Enemy* enemyTemplate = nullptr;
    std::vector<std::pair<std::string, float>> events;
};

TEST_F(EnemyObjectivesTest, AKillBeforeTheFirstShotIsRapidAndOneAfterIsNot) {
    zorvik::Enemy* first = Spawn();
    first->health->ForceKill();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"Kill", "KillRapid"}));
    events.clear();
    zorvik::Enemy* second = Spawn();
    // Setting the count by hand stands in for a fired shot, so the test need not wait for an
    // attack.
    second->ShotCount = 1;
    second->health->ForceKill();
    EXPECT_EQ(Ids(), std::vector<std::string>{"Kill"});
}

TEST_F(EnemyObjectivesTest, TheDeadBodysWholePathIsReportedWhenItGoesBackToItsPool) {
    zorvik::Enemy* enemy = Spawn();
    // A counted shot keeps KillRapid out of the list, which leaves index 1 free for the flight
    // event.
    enemy->ShotCount = 1;
    enemy->health->ForceKill();
    // Out 3 units and back 3 in steps: the path, not the straight distance.
    enemy->Rigidbody->SetIsKinematic(true);
    engine::Transform* body = enemy->Rigidbody->GetTransform();
    const engine::Vector3 start = body->GetPosition();
    // Steps 1 to 10 go out to 3.0, step 11 is back at 2.7 and step 20 at 0: twenty moves of 0.3
    // make 6.0, though start and end coincide.
    for (int step = 1; step <= 20; ++step) {
        const float out = static_cast<float>(step <= 10 ? step : 20 - step) * 0.3f;
        body->SetPosition(start + engine::Vector3{out, 0.0f, 0.0f});
        RunFrame();
    }
    EXPECT_EQ(Ids(), std::vector<std::string>{"Kill"});
    enemy->DestroyMe();
    RunFrame();
    // An assertion, because the lines below would index past the end if the second event were
    // absent.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].first, "EnemyFlyDistance");
    EXPECT_NEAR(events[1].second, 6.0f, 0.3f);
}

TEST_F(EnemyObjectivesTest, ABodyTiltedPastTheLimitAtDeathIsUpsideDown) {
    struct Case {
        float tiltDegrees;
        bool upsideDown;
    };
    // The cases place the limit somewhere between 60 and 80 degrees, not at an exact angle.
    for (const Case& c : {Case{60.0f, false}, Case{80.0f, true}, Case{180.0f, true}}) {
        SCOPED_TRACE(c.tiltDegrees);
        events.clear();
        zorvik::Enemy* enemy = Spawn();
        enemy->Rigidbody->GetTransform()->SetRotation(engine::Quaternion::AngleAxis(c.tiltDegrees, engine::Vector3::Forward()));
        enemy->health->ForceKill();
        int upsideDown = 0;
        // Counting catches a repeated event as well as an absent one. The full list is not
        // compared, since ShotCount is untouched here and KillRapid can be in it too.
        for (const auto& [id, value] : events) upsideDown += id == "KillUpsidedown";
        EXPECT_EQ(upsideDown, c.upsideDown ? 1 : 0);
        enemy->DestroyMe();
        RunFrame();
    }
}

TEST_F(EnemyObjectivesTest, AnEnemyThatLeavesAliveReportsNothing) {
    zorvik::Enemy* enemy = Spawn();
    RunFrames(10);
    enemy->DestroyMe();
    RunFrames(2);
    EXPECT_TRUE(events.empty());
}

}  // namespace
