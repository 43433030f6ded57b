/*
 * Checks how level files turn into game objects and how their faults are reported. The entries
 * under "objects" become objects of the scene, and "mission" becomes a MissionSequence made of a
 * start, a fight and an end. Loading returns a list of faults, each with the file and the path
 * inside it, and usually goes on with what it can use. The tests look up the results by name, so a
 * sequence has to be destroyed before the next load or the old one would be found again.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectTreeReader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "enemies/Enemy.h"
#include "enemies/Hostage.h"
#include "levels/HeroEnvironmentTriggerSequence.h"
#include "levels/HeroMovementStateTrigger.h"
#include "levels/LevelLoader.h"
#include "levels/LevelSequence.h"
#include "levels/SequencedEndLevel.h"
#include "levels/SequencedEnemy.h"
#include "levels/SequencedHostage.h"
#include "levels/SequencedStartLevel.h"
#include "levels/SequencedStartPodium.h"
#include "support/EngineTest.h"

namespace {

using zorvik::LevelLoader;

class LevelLoaderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A template with nothing but an Enemy, under a name of its own, so the test can tell that
        // the mission used the one it was given and not its default.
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
    // The checks below go by position: child 0 is the start, 1 the fight and 2 the end.
    ASSERT_EQ(root->GetChildCount(), 3);
    EXPECT_NE(root->GetChild(0)->GetGameObject()->GetComponent<zorvik::SequencedStartLevel>(), nullptr);
    // The end poses the hero on the podium before it completes the level.
    engine::Transform* end = root->GetChild(2);
    // The pose and the podium come first and the step that completes the level is the last, so the
    // level is not over before the hero has been posed.
    ASSERT_EQ(end->GetChildCount(), 5);
    const auto* pose = end->GetChild(0)->GetGameObject()->GetComponent<zorvik::HeroMovementStateTrigger>();
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->triggerState, zorvik::HeroAnimationStates::Podium);
    EXPECT_NE(end->GetChild(0)->GetGameObject()->GetComponent<zorvik::HeroEnvironmentTriggerSequence>(), nullptr);
    EXPECT_NE(end->GetChild(1)->GetGameObject()->GetComponent<zorvik::SequencedStartPodium>(), nullptr);
    EXPECT_NE(end->GetChild(4)->GetGameObject()->GetComponent<zorvik::SequencedEndLevel>(), nullptr);
    engine::GameObject* fight = root->GetChild(1)->GetGameObject();
    // The steps of the fight run together, so the third enemy does not wait for the first to be
    // beaten.
    EXPECT_EQ(fight->GetComponent<zorvik::LevelSequence>()->subSequenceExecution, zorvik::SubSequenceExecution::Simultaneous);
    const auto steps = fight->GetComponentsInChildren<zorvik::SequencedEnemy>();
    ASSERT_EQ(steps.size(), 3u);
    for (size_t i = 0; i < steps.size(); ++i) {
        // Each x is the start plus the index times the spacing: 10, 15 and 20.
        EXPECT_FLOAT_EQ(steps[i]->GetTransform()->GetPosition().x, 10.0f + 5.0f * static_cast<float>(i));
        // Pointers are compared: the step refers to the component of the registered template
        // itself, not to an equal one.
        EXPECT_EQ(steps[i]->enemyParameters.enemyTemplate.Get(),
                  engine::Templates::Get("LoaderGrunt")->GetComponent<zorvik::Enemy>());
        EXPECT_EQ(steps[i]->enemyParameters.attackLimit, 2);
        EXPECT_EQ(steps[i]->sequenceProgressionEvent, zorvik::SequencedEnemy::ProgressionEvent::OnEnemyDisabled);
    }
    const auto hostages = fight->GetComponentsInChildren<zorvik::SequencedHostage>();
    // The file says nothing about a hostage, so this one comes from the defaults, as does its
    // template.
    ASSERT_EQ(hostages.size(), 1u);
    EXPECT_EQ(hostages[0]->spawnParameters.hostageTemplate.Get(),
              engine::Templates::Get("Hostage")->GetComponent<zorvik::Hostage>());
    EXPECT_TRUE(hostages[0]->spawnParameters.faceHero);
    // Removed at once and not at the end of a frame, so the Find after the next load cannot return
    // this sequence.
    engine::Object::DestroyImmediate(sequence);

    // A mission with no one to fight or free is not a fault; it still gets a sequence and an end.
    EXPECT_TRUE(LevelLoader::LoadText("Quiet.json", R"({"mission": {"enemies": 0, "hostage": false}})").empty());
    sequence = engine::GameObject::Find("MissionSequence");
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->GetComponentsInChildren<zorvik::SequencedHostage>().size(), 0u);
    EXPECT_EQ(sequence->GetComponentsInChildren<zorvik::SequencedEndLevel>().size(), 1u);
}

TEST_F(LevelLoaderTest, BadFilesAreReportedWithTheFileAndPathAndLoadWhatIsSound) {
    // One step above Error, so the errors these rows provoke on purpose are not echoed.
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    struct Case {
        const char* text;
        // Beginnings of the expected messages, in the order they are reported. That is not always
        // the order in the file: colour comes before enemies although it is written after it.
        std::vector<std::string> faults;
        bool sequenceBuilt;
    };
    // Only a text that is not JSON, or whose root is not an object, builds no sequence. With other
    // faults the mission is still built; an unknown enemy template, for one, is replaced by
    // Henchman.
    const Case cases[] = {
        {"{\"objects\": [", {"Bad.json: $: not JSON"}, false},
        {"[]", {"Bad.json: $: expected an object"}, false},
        {R"({"objects": {}, "mission": {}})", {"Bad.json: $.objects: expected an array of objects"}, true},
        {R"({"mission": {"enemies": "many", "colour": 1}})",
         {"Bad.json: $.mission.colour: unknown mission parameter", "Bad.json: $.mission.enemies: expected a number"}, true},
        {R"({"mission": {"enemies": -4}})", {"Bad.json: $.mission.enemies: expected 0 to 50"}, true},
        {R"({"mission": {"enemyTemplate": "Nobody", "enemies": 1}})",
         {"Bad.json: $.mission.enemyTemplate: no template named \"Nobody\"; Henchman is used"}, true},
        {R"({"mission": {"hostage": "yes", "hostageTemplate": 7}})",
         {"Bad.json: $.mission.hostageTemplate: expected a template name", "Bad.json: $.mission.hostage: expected true or false"}, true},
        {R"({"objects": [{"name": "Rig", "components": [{"class": "DifficultyManager", "EnemyTargetingPerScalarPerDifficultyLevel": 3}]}], "mission": {}})",
         {"Bad.json: $.objects[0].components[0].EnemyTargetingPerScalarPerDifficultyLevel: value 3 does not fit"}, true},
        {R"({"levels": [], "mission": {}})", {"Bad.json: $.levels: unknown key"}, true},
        // A misspelt template names its place in the file; the objects after it still load.
        {R"({"objects": [{"name": "A"}, {"name": "B", "template": "Henchmna"}], "mission": {}})",
         {"Bad.json: $.objects[1].template: no template named \"Henchmna\""}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto faults = LevelLoader::LoadText("Bad.json", c.text);
        // An ASSERT, because the loop below uses the same index for both lists.
        ASSERT_EQ(faults.size(), c.faults.size());
        // rfind with position 0 asks whether the message starts with the expected text, so it may
        // go on with further detail.
        for (size_t i = 0; i < faults.size(); ++i) EXPECT_EQ(faults[i].rfind(c.faults[i], 0), 0u) << faults[i];
        engine::GameObject* sequence = engine::GameObject::Find("MissionSequence");
        EXPECT_EQ(sequence != nullptr, c.sequenceBuilt);
        // A sequence left in the scene would make the next row look as if it had built one.
        if (sequence) engine::Object::DestroyImmediate(sequence);
    }
    // A level is loaded by its bare name; the folder and the ending are added, and a file that is
    // not there is reported in the same form as a fault inside one.
    EXPECT_EQ(LevelLoader::Load("NoSuchLevel"), std::vector<std::string>{"Levels/NoSuchLevel.json: $: no level file"});
}

// The rig every level scene shares loads without a fault (the level files are loaded with it by the
// content test).
TEST_F(LevelLoaderTest, TheSharedRigLoadsCleanly) {
    // Compared with an empty list instead of asking empty(), so a failure prints the faults
    // themselves.
    EXPECT_EQ(LevelLoader::LoadFile(LevelLoader::RigFile), std::vector<std::string>{});
    EXPECT_NE(engine::GameObject::Find("LevelController"), nullptr);
    EXPECT_NE(engine::GameObject::Find("StartLocation"), nullptr);
}

}  // namespace

namespace {

// Counts a file sets are bounded and numbers are checked against what they fill; a repeated key and
// an oversized file are reported; nothing out of range reaches a cast.
TEST_F(LevelLoaderTest, CountsAreBoundedAndNumbersCheckedWithTheirPath) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    struct Case {
        const char* text;
        std::vector<std::string> faults;
        size_t enemies;
    };
    // A count above the most is cut to it, so 1e300 gives 50 enemies. One that is not whole is
    // refused and not rounded: 2.5 leaves the default of 3. Of two equal keys the second counts,
    // so 1 and 2 give 2. A byte order mark before the text is no fault, and a count of 30 digits,
    // too long for a 64-bit integer, is cut like the others.
    const Case cases[] = {
        {R"({"mission": {"enemies": 1e300}})", {"Big.json: $.mission.enemies: 1e300 is above the most of 50; the most is used"}, 50},
        {R"({"mission": {"enemies": 2.5}})", {"Big.json: $.mission.enemies: expected a whole number"}, 3},
        {R"({"mission": {"enemies": 1, "attackLimit": 3e9}})", {"Big.json: $.mission.attackLimit: 3e9 is above the most of 1000; the most is used"}, 1},
        {R"({"mission": {"enemies": 1, "start": 1e300, "spacing": -1}})",
         {"Big.json: $.mission.start: 1e300 is above the most of 100000; the most is used", "Big.json: $.mission.spacing: expected 0 to 100000"}, 1},
        {"\xEF\xBB\xBF{\"mission\": {\"enemies\": 1}}", {}, 1},
        {R"({"mission": {"enemies": 1, "enemies": 2}})", {"Big.json: $.mission.enemies: the key is given more than once; the last value counts"}, 2},
        {R"({"mission": {"enemies": 123456789012345678901234567890}})",
         {"Big.json: $.mission.enemies: 123456789012345678901234567890.0 is above the most of 50; the most is used"}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto faults = LevelLoader::LoadText("Big.json", c.text);
        ASSERT_EQ(faults.size(), c.faults.size());
        // Whole messages are compared here, as they repeat the number at fault and tell what is
        // used in its place.
        for (size_t i = 0; i < faults.size(); ++i) EXPECT_EQ(faults[i], c.faults[i]);
        engine::GameObject* sequence = engine::GameObject::Find("MissionSequence");
        ASSERT_NE(sequence, nullptr);
        EXPECT_EQ(sequence->GetComponentsInChildren<zorvik::SequencedEnemy>().size(), c.enemies);
        engine::Object::DestroyImmediate(sequence);
    }

    // An attack limit in an authored step is a count too; an enemy's enumeration takes only its members.
    const auto limited = LevelLoader::LoadText("Steps.json", R"({"objects": [
        {"name": "Step", "components": [{"class": "SequencedEnemy", "enemyParameters": {"attackLimit": 1e12}}]},
        {"name": "Odd", "components": [{"class": "SequencedEnemy", "enemyParameters": {"heroTracking": 99}}]}]})");
    ASSERT_EQ(limited.size(), 2u);
    EXPECT_EQ(limited[0].rfind("Steps.json: $.objects[0].components[0].enemyParameters.attackLimit: value 1e12 is above the most", 0), 0u) << limited[0];
    EXPECT_EQ(limited[1].rfind("Steps.json: $.objects[1].components[0].enemyParameters.heroTracking: value 99 does not fit", 0), 0u) << limited[1];
    engine::GameObject* step = engine::GameObject::Find("Step");
    ASSERT_NE(step, nullptr);
    // The number that is too large is cut to 1000 and its object kept, while the enumeration value
    // that does not fit costs the whole object: Odd is not in the scene.
    EXPECT_EQ(step->GetComponent<zorvik::SequencedEnemy>()->enemyParameters.attackLimit, 1000);
    EXPECT_EQ(engine::GameObject::Find("Odd"), nullptr);
    engine::Object::DestroyImmediate(step);

    std::string many = R"({"objects": [)";
    // Five objects more than allowed. The comma goes before every entry but the first, so the text
    // stays valid JSON.
    for (size_t i = 0; i < engine::ObjectTreeReader::kMaxObjects + 5; ++i) many += std::string(i ? "," : "") + R"({"name": "Crate"})";
    many += "]}";
    const auto crowded = LevelLoader::LoadText("Crowded.json", many);
    // The excess is one fault for the file, not one for each of the five objects.
    ASSERT_EQ(crowded.size(), 1u);
    EXPECT_NE(crowded[0].find("more than 1024 objects"), std::string::npos) << crowded[0];
    size_t crates = 0;
    // Find returns one object at a time, so each crate must be gone at once, or the loop would
    // find the same one again.
    while (engine::GameObject* crate = engine::GameObject::Find("Crate")) {
        engine::Object::DestroyImmediate(crate);
        ++crates;
    }
    EXPECT_EQ(crates, engine::ObjectTreeReader::kMaxObjects);

    // The spaces alone fill the limit, and the JSON around them takes the text over it. The text
    // is otherwise well formed, so its size is the reason it is refused.
    const std::string huge = R"({"objects": [], "padding": ")" + std::string(LevelLoader::MaxFileBytes, ' ') + "\"}";
    const auto refused = LevelLoader::LoadText("Huge.json", huge);
    // A single fault shows that the size is checked before the keys, since padding would be
    // reported as an unknown key.
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused[0].find("a level file may; it is not loaded"), std::string::npos) << refused[0];
}

}  // namespace
