/*
 * Checks how a level node built from its template sizes and places its background and connector
 * bars while clips drive their fill. SetLevelIndex returns the length of the clip it settled on,
 * and frames must run before the transforms show the result.
 */
#include "levels/SurvivalLevelNode.h"

#include "engine/animation/AnimationClip.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "support/EngineTest.h"

namespace {

using zorvik::SurvivalLevelNode;
using SurvivalLevelNodeTest = testing_support::EngineTest;

TEST_F(SurvivalLevelNodeTest, TheClipsFillTheBarsFromTheirLeftEnds) {
    engine::GameObject* made = engine::Instantiate(engine::Templates::Get("SurvivalLevelNode"));
    made->SetActive(true);
    auto* node = made->GetComponent<SurvivalLevelNode>();
    ASSERT_NE(node, nullptr);
    // The connector is shown or hidden through its parent object, so the active flag is read there
    // and not on the bar itself.
    const engine::GameObject* connectorHolder = node->connector->GetTransform()->GetParent()->GetGameObject();

    EXPECT_FLOAT_EQ(node->SetLevelIndex(0, 1, 3), node->defaultFilled->GetLength());
    EXPECT_FALSE(connectorHolder->ActiveSelf()) << "the first node has no connector";
    RunFrames(30);
    EXPECT_FLOAT_EQ(node->background->GetTransform()->GetLocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(node->background->GetTransform()->GetLocalPosition().x, 0.0f);

    node->SetLevelIndex(2, 1, 3);
    EXPECT_TRUE(connectorHolder->ActiveSelf());
    RunFrames(30);
    EXPECT_FLOAT_EQ(node->connector->GetTransform()->GetLocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(node->connector->GetTransform()->GetLocalPosition().x, -0.5f);
    // Halfway through its fill clip the connector is half grown, its left end in place.
    node->Play(node->connectorFillClip.Get());
    RunSeconds(node->connectorFillClip->GetLength() * 0.5);
    EXPECT_NEAR(node->connectorFill, 0.5f, 0.05f);
    EXPECT_NEAR(node->connector->GetTransform()->GetLocalScale().x, node->connectorFill, 1e-5f);
    // For a bar one unit wide around its centre, fill 0.5 gives scale 0.5 and centre -0.25, so the
    // left end is -0.25 - 0.25 = -0.5, the same as at fill 0.
    EXPECT_NEAR(node->connector->GetTransform()->GetLocalPosition().x, -0.5f * (1.0f - node->connectorFill), 1e-5f);
}

}  // namespace
