/*
 * Joins two scene lists under one manager and checks that lookups by name, by index and as a whole
 * treat them as one sequence.
 */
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

    auto* first = engine::GameObject::Create("First")->AddComponent<SceneList>();
    first->AddRange({"A", "B"});
    auto* second = engine::GameObject::Create("Second")->AddComponent<SceneList>();
    second->AddRange({"C", "D", "E"});
    // A disabled list keeps its place in the numbering; its scenes are flagged false and left out
    // of the active ones.
    second->enableList = false;
    // The null entry takes up no index: "B" is 1 and "C" follows at 2.
    manager->scenesLists = {first, nullptr, second};

    struct Case {
        std::string name;
        int index;
    };
    // An unknown name such as "Z" yields 5, the total number of scenes, rather than a negative
    // value.
    for (const Case& c : {Case{"A", 0}, Case{"B", 1}, Case{"C", 2}, Case{"E", 4}, Case{"Z", 5}})
        EXPECT_EQ(manager->GetSceneIndex(c.name), c.index) << c.name;
    for (const Case& c : {Case{"A", 0}, Case{"C", 2}, Case{"E", 4}, Case{"", 5}, Case{"", 99}})
        EXPECT_EQ(manager->GetSceneName(c.index), c.name) << c.index;
    EXPECT_TRUE(manager->Contains("D"));
    EXPECT_FALSE(manager->Contains("Z"));
    using zorvik::SceneInfo;
    EXPECT_EQ(manager->GetAllScenes(), (std::vector<SceneInfo>{{"A", true}, {"B", true}, {"C", false}, {"D", false}, {"E", false}}));
    EXPECT_EQ(manager->GetActiveScenes(), (std::vector<SceneInfo>{{"A", true}, {"B", true}}));
}

}  // namespace
