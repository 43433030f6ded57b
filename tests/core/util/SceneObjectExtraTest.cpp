/*
 * Checks a component that counts requests to hide or deactivate its object, and helpers that
 * search and rearrange the hierarchy. Hiding moves the object to the Disabled layer and the
 * matching last release brings its layer back, so calls have to come in pairs. Activity has a
 * separate counter with the same pairing rule. The fixture supplies a parent carrying the
 * component and one plain child, to which some tests add further objects.
 */
#include "core/util/SceneObjectExtensions.h"
#include "core/util/SceneObjectExtra.h"
#include "core/util/TransformExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "support/EngineTest.h"

namespace {

using zorvik::SceneObjectExtra;
constexpr int kHero = 8;

class SceneObjectExtraTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        disabledLayer = engine::Layers::NameToLayer("Disabled");
        // An unknown layer name would give a negative index, and the layer comparisons below would
        // then mean nothing.
        ASSERT_GE(disabledLayer, 0);
        object = engine::GameObject::Create("Crate");
        object->SetLayer(kHero);
        child = engine::GameObject::Create("Lid");
        child->GetTransform()->SetParent(object->GetTransform());
        extra = object->AddComponent<SceneObjectExtra>();
    }
    int disabledLayer = -1;
    engine::GameObject* object = nullptr;
    engine::GameObject* child = nullptr;
    SceneObjectExtra* extra = nullptr;
};

TEST_F(SceneObjectExtraTest, NestedHidesBalanceAndOverReleaseIsReported) {
    struct Step {
        bool disabled;
        int layer;
        bool error;
    };
    // The hide count runs 1, 2, 1, 0, so the layer returns only at the fourth step. The fifth call
    // has nothing left to release: it logs an error and the layer stays as it was.
    const Step steps[] = {{false, disabledLayer, false}, {false, disabledLayer, false}, {true, disabledLayer, false},
                          {true, kHero, false}, {true, kHero, true}};
    for (const Step& s : steps) {
        engine::Log::Clear();
        extra->SetDisabled(s.disabled, true);
        EXPECT_EQ(object->GetLayer(), s.layer);
        // Passing true carries the change down to the child. On release the child takes the
        // parent's layer 8, not the layer 0 it had before.
        EXPECT_EQ(child->GetLayer(), s.layer);
        EXPECT_EQ(Logged("disabledLayerCounter > 0", engine::LogLevel::Error), s.error);
    }
}

TEST_F(SceneObjectExtraTest, LayerSetWhileHiddenIsTheOneItReturnsTo) {
    extra->SetDisabled(false, false);
    // While hidden, the new layer is only remembered; the object stays on the Disabled layer until
    // its release. The false flag in the calls around it leaves the child on layer 0.
    extra->Layer(3);
    EXPECT_EQ(object->GetLayer(), disabledLayer);
    EXPECT_EQ(child->GetLayer(), 0);
    extra->SetDisabled(true, false);
    EXPECT_EQ(object->GetLayer(), 3);
}

TEST_F(SceneObjectExtraTest, ActiveCounterDeactivatesUntilBalanced) {
    extra->SetActive(false);
    extra->SetActive(false);
    // Two deactivations need two activations. After this one the count is still 1, so the object
    // stays inactive.
    extra->SetActive(true);
    EXPECT_FALSE(object->ActiveSelf());
    extra->SetActive(true);
    EXPECT_TRUE(object->ActiveSelf());
    // One activation too many is reported, like an extra release of the layer.
    extra->SetActive(true);
    EXPECT_TRUE(Logged("activeCounter > 0", engine::LogLevel::Error));
}

TEST_F(SceneObjectExtraTest, HierarchySearchesGoDepthFirstAndUpward) {
    engine::GameObject* grandchild = engine::GameObject::Create("Handle");
    grandchild->GetTransform()->SetParent(child->GetTransform());
    engine::GameObject* sibling = engine::GameObject::Create("Handle");
    sibling->GetTransform()->SetParent(object->GetTransform());
    // Lid was attached first, so a depth-first search enters it and finds the nested Handle before
    // the direct child of the same name. A search level by level would return the sibling.
    EXPECT_EQ(zorvik::TransformExtensions::FindChildRecursive(object->GetTransform(), "Handle"),
              grandchild->GetTransform());
    EXPECT_EQ(zorvik::TransformExtensions::FindChildRecursive(object->GetTransform(), "Nothing"), nullptr);

    auto* own = grandchild->AddComponent<SceneObjectExtra>();
    // The flag decides whether the search starts at the object itself or at its parent. Lid has no
    // such component, so with false the search passes it and reaches the crate's.
    EXPECT_EQ(zorvik::SceneObjectExtensions::GetComponentInParents<SceneObjectExtra>(grandchild, true), own);
    EXPECT_EQ(zorvik::SceneObjectExtensions::GetComponentInParents<SceneObjectExtra>(grandchild, false), extra);
    // The list form includes the starting object and runs from nearest to farthest.
    EXPECT_EQ(zorvik::SceneObjectExtensions::GetComponentsInParents<SceneObjectExtra>(grandchild),
              (std::vector<SceneObjectExtra*>{own, extra}));
}

TEST_F(SceneObjectExtraTest, CentringMovesToTheChildrensMidpointAndKeepsThemInPlace) {
    engine::GameObject* far = engine::GameObject::Create("Far");
    far->GetTransform()->SetParent(object->GetTransform());
    far->GetTransform()->SetPosition(engine::Vector3(10, 4, 0));
    child->GetTransform()->SetPosition(engine::Vector3(2, 0, 0));
    zorvik::SceneObjectExtensions::CenterObjectOnChildrensAverage(object);
    // The midpoint of (10, 4, 0) and (2, 0, 0) is (6, 2, 0). Moving a parent normally carries its
    // children along, so their world positions are checked too.
    EXPECT_EQ(object->GetTransform()->GetPosition(), engine::Vector3(6, 2, 0));
    EXPECT_EQ(far->GetTransform()->GetPosition(), engine::Vector3(10, 4, 0));
    EXPECT_EQ(child->GetTransform()->GetPosition(), engine::Vector3(2, 0, 0));
}

}  // namespace
