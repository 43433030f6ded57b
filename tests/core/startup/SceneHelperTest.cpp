/*
 * Looks up a sample of scene values by build index and by name, then asks for the names of indices
 * outside the list.
 */
#include "core/startup/SceneHelper.h"
#include "support/EngineTest.h"

namespace {

using SceneHelperTest = testing_support::EngineTest;

TEST_F(SceneHelperTest, NumbersAndNamesMatchTheBuildList) {
    struct Case {
        zorvik::Scene scene;
        int index;
        const char* name;
    };
    // Beach02 is 59 while Beach01 is 3, so an index can't be worked out from a scene's name.
    for (const Case& c : {Case{zorvik::Scene::SplashScene, 0, "SplashScene"}, Case{zorvik::Scene::Beach01, 3, "Beach01"},
                          Case{zorvik::Scene::Ocean09, 13, "Ocean09"}, Case{zorvik::Scene::Jungle01, 16, "Jungle01"},
                          Case{zorvik::Scene::AlpineRailBoss01, 36, "AlpineRailBoss01"},
                          Case{zorvik::Scene::Moon05, 53, "Moon05"}, Case{zorvik::Scene::Beach02, 59, "Beach02"},
                          Case{zorvik::Scene::SceneCount, 60, "SceneCount"}}) {
        EXPECT_EQ(zorvik::SceneHelper::Index(c.scene), c.index);
        EXPECT_EQ(zorvik::SceneHelper::Name(c.scene), c.name);
    }
    // SceneCount is 60, so 61 and -1 belong to no scene and come back as plain decimal text.
    EXPECT_EQ(zorvik::SceneHelper::GetNameFromIndex(61), "61");
    EXPECT_EQ(zorvik::SceneHelper::GetNameFromIndex(-1), "-1");
}

}  // namespace
