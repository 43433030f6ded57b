// Every level scene of the build list, loaded as the game loads it: its file and the shared rig read
// without a fault, a level controller, a root sequence running the start step to the end step, and
// a level record named after the scene; the level starts once.
#include <string>

#include "core/startup/InitialisationController.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "engine/io/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "levels/DifficultyManager.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "levels/LevelSequence.h"
#include "levels/SequencedEndLevel.h"
#include "levels/SequencedStartLevel.h"
#include "levels/StartLocation.h"
#include "support/EngineTest.h"

namespace {

using zorvik::LevelController;

class LevelScenesContentTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
        zorvik::InitialisationController::postLoadingCalled = true;
    }

    // The root sequence that starts itself and holds the start and end steps.
    static const zorvik::LevelSequence* Mission() {
        for (zorvik::LevelSequence* node : engine::GameObject::FindObjectsOfType<zorvik::LevelSequence>()) {
            if (!node->startSelf || node->GetTransform()->GetParent()) continue;
            if (!node->GetGameObject()->GetComponentsInChildren<zorvik::SequencedStartLevel>().empty() &&
                !node->GetGameObject()->GetComponentsInChildren<zorvik::SequencedEndLevel>().empty())
                return node;
        }
        return nullptr;
    }
};

TEST_F(LevelScenesContentTest, EveryLevelSceneLoadsItsRigAndMissionAndStartsOnce) {
    int starts = 0;
    LevelController::onLevelStart.Add(nullptr, [&starts] { ++starts; });
    int count = 0;
    const std::string* names = zorvik::SceneHelper::BuildNames(count);
    int levels = 0;
    for (int index = zorvik::SceneHelper::Index(zorvik::Scene::Beach01); index < count; ++index, ++levels) {
        const std::string name = names[index];
        SCOPED_TRACE(name);
        engine::Log::Clear();
        starts = 0;
        engine::SceneManager::LoadScene(name);
        RunFrames(3);
        ASSERT_EQ(engine::SceneManager::GetActiveScene()->GetName(), name);
        EXPECT_FALSE(Logged(".json: $", engine::LogLevel::Error)) << "a fault in the level's or the rig's file";
        EXPECT_EQ(engine::GameObject::FindObjectsOfType<LevelController>().size(), 1u);
        EXPECT_EQ(engine::GameObject::FindObjectsOfType<zorvik::DifficultyManager>().size(), 1u);
        EXPECT_EQ(engine::GameObject::FindObjectsOfType<zorvik::StartLocation>().size(), 1u);
        EXPECT_NE(Mission(), nullptr);
        bool named = false;
        for (const auto* level : LevelController::LevelDefinitions()) named = named || level->levelNameId() == name;
        EXPECT_TRUE(named) << "no level record named " << name;
        EXPECT_EQ(starts, 1);
        if (name.starts_with("Ocean")) {
            // The shore scenery behind the lane is combined into static batches as it loads.
            const engine::GameObject* scenery = engine::GameObject::Find("Scenery");
            ASSERT_NE(scenery, nullptr);
            const auto props = scenery->GetComponentsInChildren<engine::MeshRenderer>();
            EXPECT_FALSE(props.empty());
            for (const engine::MeshRenderer* prop : props) EXPECT_TRUE(prop->IsPartOfStaticBatch());
        }
    }
    EXPECT_EQ(levels, 57);
}

}  // namespace
