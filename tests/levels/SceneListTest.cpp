/*
 * Checks that a scene list finds rows by name or index, and that its active rows are those that
 * are enabled, have a name and belong to a list that is switched on. One list of four rows, one
 * nameless and one disabled, is carried through all the checks, so their order matters.
 */
#include "levels/SceneList.h"

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using zorvik::SceneInfo;
using zorvik::SceneList;
using SceneListTest = testing_support::EngineTest;

TEST_F(SceneListTest, RowsAnswerByNameAndTheListSwitchGatesTheActiveRows) {
    auto* list = engine::GameObject::Create("Scenes")->AddComponent<SceneList>();
    list->AddRange({"Ocean01", "", "Ocean02"});
    list->scenes.push_back({"Ocean03", false});

    EXPECT_EQ(list->Count(), 4);
    EXPECT_EQ(list->GetSceneIndex("Ocean02"), 2);
    EXPECT_EQ(list->GetSceneIndex("Moon01"), 4) << "an absent name gives the row count";
    EXPECT_EQ(list->GetSceneIndex(""), 4) << "a row without a scene is no match";
    EXPECT_TRUE(list->Contains("Ocean03"));
    EXPECT_FALSE(list->Contains(""));
    EXPECT_EQ(list->GetSceneName(2), "Ocean02");
    EXPECT_EQ(list->GetSceneName(1), "");
    EXPECT_EQ(list->GetSceneName(9), "");
    // Row 1 drops out for its empty name and row 3 for its own switch.
    EXPECT_EQ(list->GetActiveScenes(), (std::vector<SceneInfo>{{"Ocean01", true}, {"Ocean02", true}}));

    list->enableList = false;
    EXPECT_TRUE(list->GetActiveScenes().empty());
    EXPECT_EQ(list->GetAllScenes(),
              (std::vector<SceneInfo>{{"Ocean01", false}, {"", false}, {"Ocean02", false}, {"Ocean03", false}}));
    EXPECT_TRUE(list->scenes[0].enabled) << "the copies are marked, not the rows";

    list->Clear();
    EXPECT_EQ(list->Count(), 0);
}

}  // namespace
