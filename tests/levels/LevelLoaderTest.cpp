#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "enemies/Enemy.h"
#include "enemies/Hostage.h"
#include "levels/LevelLoader.h"
#include "levels/LevelSequence.h"
#include "levels/SequencedEndLevel.h"
#include "levels/SequencedEnemy.h"
#include "levels/SequencedHostage.h"
#include "levels/SequencedStartLevel.h"
#include "support/EngineTest.h"

namespace {

using zorvik::LevelLoader;

class LevelLoaderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Templates::Register("LoaderGrunt", [](engine::GameObject& root) { root.AddComponent<zorvik::Enemy>(); });
    }
};

TEST_F(LevelLoaderTest, AMissionRunsTheStartAFightWithAHostageAndTheEnd) {
    const auto faults = LevelLoader::LoadText("Ocean01.json", R"({
      "objects": [{"name": "Ground", "layer": "Ground", "components": [{"class": "BoxCollider", "size": [200, 1, 10]}]}],
      "mission": {"enemies": 3, "start": 10, "spacing": 5, "enemyTemplate": "LoaderGrunt", "attackLimit": 2}})");
    EXPECT_TRUE(faults.empty());
    EXPECT_NE(engine::GameObject::Find("Ground"), nullptr);
    engine::GameObject* sequence = engine::GameObject::Find("MissionSequence");
    ASSERT_NE(sequence, nullptr);
    EXPECT_TRUE(sequence->GetComponent<zorvik::LevelSequence>()->startSelf);
    engine::Transform* root = sequence->GetTransform();
    ASSERT_EQ(root->GetChildCount(), 3);
    EXPECT_NE(root->GetChild(0)->GetGameObject()->GetComponent<zorvik::SequencedStartLevel>(), nullptr);
    EXPECT_NE(root->GetChild(2)->GetGameObject()->GetComponent<zorvik::SequencedEndLevel>(), nullptr);
    engine::GameObject* fight = root->GetChild(1)->GetGameObject();
    EXPECT_EQ(fight->GetComponent<zorvik::LevelSequence>()->subSequenceExecution, zorvik::SubSequenceExecution::Simultaneous);
    const auto steps = fight->GetComponentsInChildren<zorvik::SequencedEnemy>();
    ASSERT_EQ(steps.size(), 3u);
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_FLOAT_EQ(steps[i]->GetTransform()->GetPosition().x, 10.0f + 5.0f * static_cast<float>(i));
        EXPECT_EQ(steps[i]->enemyParameters.enemyTemplate.Get(),
                  engine::Templates::Get("LoaderGrunt")->GetComponent<zorvik::Enemy>());
        EXPECT_EQ(steps[i]->enemyParameters.attackLimit, 2);
        EXPECT_EQ(steps[i]->sequenceProgressionEvent, zorvik::SequencedEnemy::ProgressionEvent::OnEnemyDisabled);
    }
    const auto hostages = fight->GetComponentsInChildren<zorvik::SequencedHostage>();
    ASSERT_EQ(hostages.size(), 1u);
    EXPECT_EQ(hostages[0]->spawnParameters.hostageTemplate.Get(),
              engine::Templates::Get("Hostage")->GetComponent<zorvik::Hostage>());
    EXPECT_TRUE(hostages[0]->spawnParameters.faceHero);
    engine::Object::DestroyImmediate(sequence);

    EXPECT_TRUE(LevelLoader::LoadText("Quiet.json", R"({"mission": {"enemies": 0, "hostage": false}})").empty());
    sequence = engine::GameObject::Find("MissionSequence");
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->GetComponentsInChildren<zorvik::SequencedHostage>().size(), 0u);
    EXPECT_EQ(sequence->GetComponentsInChildren<zorvik::SequencedEndLevel>().size(), 1u);
}

TEST_F(LevelLoaderTest, BadFilesAreReportedWithTheFileAndPathAndLoadWhatIsSound) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    struct Case {
        const char* text;
        std::vector<std::string> faults;
        bool sequenceBuilt;
    };
    const Case cases[] = {
        {"{\"objects\": [", {"Bad.json: $: not JSON"}, false},
        {"[]", {"Bad.json: $: expected an object"}, false},
        {R"({"objects": {}, "mission": {}})", {"Bad.json: $.objects: expected an array of objects"}, true},
        {R"({"mission": {"enemies": "many", "colour": 1}})",
         {"Bad.json: $.mission.colour: unknown mission parameter", "Bad.json: $.mission.enemies: expected a number"}, true},
        {R"({"mission": {"enemies": -4}})", {"Bad.json: $.mission.enemies: expected 0 to 50"}, true},
        {R"({"mission": {"enemyTemplate": "Nobody", "enemies": 1}})",
         {"Bad.json: $[0].children[1].children[0].components[0].enemyParameters.enemyTemplate: no template named \"Nobody\""}, true},
        {R"({"mission": {"hostage": "yes", "hostageTemplate": 7}})",
         {"Bad.json: $.mission.hostageTemplate: expected a template name", "Bad.json: $.mission.hostage: expected true or false"}, true},
        {R"({"objects": [{"name": "Rig", "components": [{"class": "DifficultyManager", "EnemyTargetingPerScalarPerDifficultyLevel": 3}]}], "mission": {}})",
         {"Bad.json: $[0].components[0].EnemyTargetingPerScalarPerDifficultyLevel: value 3 does not fit"}, true},
        {R"({"levels": [], "mission": {}})", {"Bad.json: $.levels: unknown key"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto faults = LevelLoader::LoadText("Bad.json", c.text);
        ASSERT_EQ(faults.size(), c.faults.size());
        for (size_t i = 0; i < faults.size(); ++i) EXPECT_EQ(faults[i].rfind(c.faults[i], 0), 0u) << faults[i];
        engine::GameObject* sequence = engine::GameObject::Find("MissionSequence");
        EXPECT_EQ(sequence != nullptr, c.sequenceBuilt);
        if (sequence) engine::Object::DestroyImmediate(sequence);
    }
    EXPECT_EQ(LevelLoader::Load("NoSuchLevel"), std::vector<std::string>{"Levels/NoSuchLevel.json: $: no level file"});
}

// The rig every level scene shares loads without a fault (the level files are loaded with it by the
// content test).
TEST_F(LevelLoaderTest, TheSharedRigLoadsCleanly) {
    EXPECT_EQ(LevelLoader::LoadFile(LevelLoader::RigFile), std::vector<std::string>{});
    EXPECT_NE(engine::GameObject::Find("LevelController"), nullptr);
    EXPECT_NE(engine::GameObject::Find("StartLocation"), nullptr);
}

}  // namespace
