#include "core/startup/SceneManager.h"

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using zorvik::SceneList;
using SceneManagerTest = testing_support::EngineTest;

TEST_F(SceneManagerTest, ListsReadAsOneSequenceAndCreatingOneAtRunTimeIsAnError) {
    auto* manager = engine::GameObject::Create("Scenes")->AddComponent<zorvik::SceneManager>();
    EXPECT_TRUE(Logged("SceneManager should never be instantiated.", engine::LogLevel::Error));

    const SceneList first{{"A", "B"}, true};
    const SceneList second{{"C", "D", "E"}, false};
    manager->scenesLists = {&first, nullptr, &second};

    struct Case {
        std::string name;
        int index;
    };
    for (const Case& c : {Case{"A", 0}, Case{"B", 1}, Case{"C", 2}, Case{"E", 4}, Case{"Z", 5}})
        EXPECT_EQ(manager->GetSceneIndex(c.name), c.index) << c.name;
    for (const Case& c : {Case{"A", 0}, Case{"C", 2}, Case{"E", 4}, Case{"", 5}, Case{"", 99}})
        EXPECT_EQ(manager->GetSceneName(c.index), c.name) << c.index;
    EXPECT_TRUE(manager->Contains("D"));
    EXPECT_FALSE(manager->Contains("Z"));
    EXPECT_EQ(manager->GetAllScenes(), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(manager->GetActiveScenes(), (std::vector<std::string>{"A", "B"}));
}

}  // namespace
