/*
 * Checks a bubble background that measures the text under a content object, adds padding, fits its
 * 4 x 4 vertex grid to the result and moves itself or the content so that the two meet.
 * MakeBubbleFitContent runs the whole chain, while CalculateContentBounds is called directly where
 * just the measured box matters. With content present, the centre of contentBounds is relative to
 * the content's origin. The fixture places the content away from the bubble, so that a move shows.
 */
#include <array>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/World.h"
#include "engine/text/FontAsset.h"
#include "engine/text/RichText.h"
#include "support/EngineTest.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace {

using engine::Vector3;
using zorvik::AnchorType;
using zorvik::NineWayAnchor;
using zorvik::SpeechBubbleTagPosition;
using zorvik::StretchyBubbleBackground;
using Line = std::array<float, 4>;

// Font at point size 10 shown at size 10: letters 5 wide, lines 12 high, so a centred "aaaa" is a
// 20 x 12 box around its label's origin.
class StretchyBubbleBackgroundTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        font = engine::World::CreateAsset<engine::FontAsset>("Body");
        font->pointSize = 10.0f;
        font->lineHeight = 12.0f;
        font->ascender = 10.0f;
        font->AddCharacters("abcdefghijklmnopqrstuvwxyz", 5.0f);
        font->material = engine::World::CreateAsset<engine::Material>("Text");

        engine::GameObject* bubbleObject = engine::GameObject::Create("Bubble");
        art = engine::GameObject::Create("Art");
        art->GetTransform()->SetParent(bubbleObject->GetTransform());
        // Filter and renderer must be in place before the bubble component is added, because that
        // step looks for a mesh filter at once. Without one the bubble stays uninitialised, as the
        // last test shows.
        art->AddComponent<engine::MeshFilter>();
        art->AddComponent<engine::MeshRenderer>();
        bubble = bubbleObject->AddComponent<StretchyBubbleBackground>();

        engine::GameObject* contentObject = engine::GameObject::Create("Content");
        contentObject->GetTransform()->SetPosition({100, 50, 0});
        label = AddLabel(contentObject, "aaaa", {0, 0, 0});
        bubble->content = contentObject->GetTransform();
    }

    engine::RichText* AddLabel(engine::GameObject* parent, const std::string& text, const Vector3& at) {
        engine::GameObject* go = engine::GameObject::Create("Label");
        go->GetTransform()->SetParent(parent->GetTransform(), false);
        go->GetTransform()->SetLocalPosition(at);
        auto* text_ = go->AddComponent<engine::RichText>();
        text_->SetFont(font);
        text_->SetFontSize(10.0f);
        text_->SetWordWrapping(false);
        text_->SetAlignment(engine::TextAlignment::Center);
        text_->SetText(text);
        // The forced update makes the label's bounds available without running a frame.
        text_->ForceMeshUpdate();
        return text_;
    }

    // The 4 x 4 grid as column x and row y, rows from the top.
    void ExpectGrid(const Line& xs, const Line& ys) const {
        // Vertices are stored row by row, so vertex 5 is row 1, column 1: the upper left corner of
        // the middle quad.
        const auto& v = bubble->Slices().Verticies();
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) EXPECT_EQ(v[4 * r + c], Vector3(xs[c], ys[r], 0)) << "vertex " << 4 * r + c;
    }

    engine::FontAsset* font = nullptr;
    engine::GameObject* art = nullptr;
    StretchyBubbleBackground* bubble = nullptr;
    engine::RichText* label = nullptr;
};

TEST_F(StretchyBubbleBackgroundTest, CreatedWithAUnitMiddleQuadOnItsMeshFilter) {
    ASSERT_TRUE(bubble->IsInitialised());
    EXPECT_EQ(art->GetComponent<engine::MeshFilter>()->GetSharedMesh(), bubble->GetMesh());
    EXPECT_TRUE(bubble->GetMesh()->IsDynamic());
    // Nine quads of two triangles need 9 * 2 * 3 = 54 indices. The grid below also shows the
    // default caps, 1 wide and 1 high, which later tests rely on.
    EXPECT_EQ(bubble->GetMesh()->GetTriangles().size(), 54u);
    ExpectGrid({-1.5f, -0.5f, 0.5f, 1.5f}, {1.5f, 0.5f, -0.5f, -1.5f});
}

TEST_F(StretchyBubbleBackgroundTest, MiddleQuadWrapsPaddedContentAndTheBubbleMovesOntoIt) {
    label->GetTransform()->SetLocalPosition({10, 0, 0});
    // Padding counts on both sides: 20 + 2 * 2 = 24 wide and 12 + 2 * 1 = 14 high. The right and
    // bottom caps keep their 1, so the columns run from -12 - 3 = -15 to 12 + 1 = 13.
    bubble->padding = {2, 1, 0};
    bubble->leftCapWidth = 3;
    bubble->topCapHeight = 0.5f;
    art->GetTransform()->SetLocalPosition({4, 4, 4});
    art->GetTransform()->SetLocalScale({2, 2, 2});
    bubble->MakeBubbleFitContent();

    EXPECT_EQ(bubble->contentBounds.center, Vector3(10, 0, 0));
    EXPECT_EQ(bubble->contentBounds.Size(), Vector3(24, 14, 0));
    EXPECT_EQ(bubble->GetTransform()->GetPosition(), Vector3(110, 50, 0));
    // Caps lie outside the content box.
    ExpectGrid({-15, -12, 12, 13}, {7.5f, 7, -7, -8});
    EXPECT_EQ(bubble->GetMesh()->GetBounds().Size(), Vector3(28, 15.5f, 0));
    // The art is put back on the bubble's origin.
    EXPECT_EQ(art->GetTransform()->GetLocalPosition(), Vector3::Zero());
    EXPECT_EQ(art->GetTransform()->GetLocalScale(), Vector3::One());

    const auto& uv2 = bubble->Slices().UV2();
    // In x the second UV set relates the caps to the middle quad: 3/24 for the left cap and 1 -
    // 1/24 = 23/24 for the right one.
    EXPECT_FLOAT_EQ(uv2[1].x, 3.0f / 24.0f);
    EXPECT_FLOAT_EQ(uv2[2].x, 23.0f / 24.0f);
    EXPECT_FLOAT_EQ(uv2[4].y, 13.0f / 14.0f);
    EXPECT_FLOAT_EQ(uv2[8].y, 0.5f / 14.0f);
    // The first UV set does not follow the cap widths: with caps of 3 and 1, the second column
    // still lies at a third of the texture.
    EXPECT_FLOAT_EQ(bubble->Slices().UV()[5].x, 0.333f);
}

TEST_F(StretchyBubbleBackgroundTest, ClampingKeepsTheAnchoredSide) {
    // The content measures 20 x 12 around (0, 0).
    struct Case {
        const char* name;
        Vector3 max, min;
        NineWayAnchor anchor;
        Vector3 size, center;
    };
    // A limit of -1 leaves its axis free. The anchored edge stays put and the centre moves: cut to
    // 15 with the left edge at -10, the centre becomes -10 + 7.5 = -2.5. The lower right case
    // keeps the right edge at 10 and the bottom at -6, which gives 10 - 7.5 = 2.5 and -6 + 5 = -1.
    const Case cases[] = {
        {"max, upper left", {15, -1, -1}, {-1, -1, -1}, NineWayAnchor::UpperLeft, {15, 12, 0}, {-2.5f, 0, 0}},
        {"max, middle centre", {15, -1, -1}, {-1, -1, -1}, NineWayAnchor::MiddleCenter, {15, 12, 0}, {0, 0, 0}},
        {"max, lower right", {15, 10, -1}, {-1, -1, -1}, NineWayAnchor::LowerRight, {15, 10, 0}, {2.5f, -1, 0}},
        {"max below min is raised to it", {10, -1, -1}, {15, -1, -1}, NineWayAnchor::MiddleLeft, {15, 12, 0},
         {-2.5f, 0, 0}},
        {"min, upper left", {-1, -1, -1}, {30, 20, -1}, NineWayAnchor::UpperLeft, {30, 20, 0}, {5, -4, 0}},
        {"min, lower centre", {-1, -1, -1}, {30, 20, -1}, NineWayAnchor::LowerCenter, {30, 20, 0}, {0, 4, 0}},
    };
    // Growing follows the same rule: 30 x 20 from the upper left puts the centre at -10 + 15 = 5
    // and 6 - 10 = -4. The cases share one bubble, so a call must measure afresh and not start
    // from the last clamped box.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bubble->anchor = c.anchor;
        bubble->CalculateContentBounds(c.max, c.min);
        EXPECT_EQ(bubble->contentBounds.Size(), c.size);
        EXPECT_EQ(bubble->contentBounds.center, c.center);
    }
}

TEST_F(StretchyBubbleBackgroundTest, PivotScaleAndBubbleScaleAreAccountedFor) {
    // The label spans x 20..40 in the content; including the pivot stretches it to 0.
    label->GetTransform()->SetLocalPosition({30, 0, 0});
    bubble->includeContentPivotX = true;
    bubble->CalculateContentBounds({-1, -1, -1}, {-1, -1, -1});
    EXPECT_EQ(bubble->contentBounds.Size(), Vector3(40, 12, 0));
    EXPECT_EQ(bubble->contentBounds.center, Vector3(20, 0, 0));

    // Content at world scale 2 measures twice as big; a bubble at scale 2 halves its local quad,
    // so the middle quad is the content's world size on screen.
    bubble->includeContentPivotX = false;
    label->GetTransform()->SetLocalPosition({0, 0, 0});
    bubble->content->SetLocalScale({2, 2, 1});
    bubble->GetTransform()->SetLocalScale({2, 2, 1});
    bubble->MakeBubbleFitContent();
    EXPECT_EQ(bubble->contentBounds.Size(), Vector3(40, 24, 0));
    // The world box of 40 x 24 is 20 x 12 in the bubble's own units, hence 10 and 6. The caps stay
    // 1 in those units.
    ExpectGrid({-11, -10, 10, 11}, {7, 6, -6, -7});
    EXPECT_EQ(bubble->content->GetLocalScale(), Vector3(2, 2, 1));
    EXPECT_EQ(bubble->content->GetPosition(), Vector3(100, 50, 0));
}

TEST_F(StretchyBubbleBackgroundTest, HiddenRenderersAreLeftOutOfTheMeasure) {
    const int disabledLayer = engine::Layers::NameToLayer("Disabled");
    engine::RichText* wide = AddLabel(bubble->content->GetGameObject(), "aaaaaaaaaaaaaaaa", {0, 0, 0});  // 80 wide
    wide->SetEnabled(false);
    engine::RichText* tall = AddLabel(bubble->content->GetGameObject(), "a\na\na", {0, 0, 0});  // 36 high
    tall->GetGameObject()->SetLayer(disabledLayer);
    engine::RichText* off = AddLabel(bubble->content->GetGameObject(), "aaaaaaaaaaaa", {0, 0, 0});
    off->GetGameObject()->SetActive(false);

    bubble->MakeBubbleFitContent();
    EXPECT_EQ(bubble->contentBounds.Size(), Vector3(20, 12, 0));
    // This brings back just the label on the Disabled layer: the height grows to three lines of
    // 12, while the width stays 20. A disabled renderer and an inactive object remain left out.
    bubble->includeDisabled = true;
    bubble->MakeBubbleFitContent();
    EXPECT_EQ(bubble->contentBounds.Size(), Vector3(20, 36, 0));

    // Nothing shown: a point at the content's origin.
    label->SetEnabled(false);
    // includeDisabled is still on, so this label would otherwise be measured.
    tall->SetEnabled(false);
    bubble->MakeBubbleFitContent();
    EXPECT_EQ(bubble->contentBounds.Size(), Vector3::Zero());
}

TEST_F(StretchyBubbleBackgroundTest, WithoutContentTheBoxIsTheMinimumAtTheBubble) {
    bubble->content = nullptr;
    bubble->GetTransform()->SetPosition({3, 4, 0});
    bubble->padding = {0.5f, 0.25f, 0};
    bubble->MakeBubbleFitContent();
    EXPECT_EQ(bubble->contentBounds.center, Vector3(3, 4, 0));
    // With nothing to measure, the size is the minimum of -1 plus twice the padding: -1 + 2 * 0.5
    // = 0 and -1 + 2 * 0.25 = -0.5. The z axis has no padding and stays at -1.
    EXPECT_EQ(bubble->contentBounds.Size(), Vector3(0, -0.5f, -1));
    EXPECT_EQ(bubble->GetTransform()->GetPosition(), Vector3(3, 4, 0));

    // Now the padding is added to 0 instead of -1, which gives 1 x 0.5.
    bubble->clampPadding = true;
    bubble->MakeBubbleFitContent();
    EXPECT_EQ(bubble->contentBounds.Size(), Vector3(1, 0.5f, 0));
    ExpectGrid({-1.5f, -0.5f, 0.5f, 1.5f}, {1.25f, 0.25f, -0.25f, -1.25f});
}

TEST_F(StretchyBubbleBackgroundTest, SpeechTagSitsOnTheLowerEdgeAndMirrorsForRight) {
    engine::GameObject* tagObject = engine::GameObject::Create("Tag");
    tagObject->GetTransform()->SetParent(bubble->GetTransform());
    auto* tag = tagObject->AddComponent<engine::MeshRenderer>();
    bubble->speechBubbleTagRenderer = tag;
    bubble->padding = {2, 1, 0};  // extents 12 x 7

    bubble->speechBubbleTag = true;
    bubble->speechBubbleTagPosition = SpeechBubbleTagPosition::Left;
    bubble->speechBubbleTagDirection = SpeechBubbleTagPosition::Right;
    // The scalar multiplies the extents and the offset is added afterwards: 100 - 12 * 1 + 0.5 =
    // 88.5 and 50 - 7 * 2 = 36.
    bubble->speechBubblePlacementScalar = {1, 2, 1};
    bubble->speechBubbleTagOffset = {0.5f, 0, 0};
    bubble->speechBubbleTagScale = 0.8f;
    bubble->MakeBubbleFitContent();
    EXPECT_TRUE(tag->IsEnabled());
    EXPECT_EQ(tagObject->GetTransform()->GetPosition(), Vector3(100 - 12 + 0.5f, 50 - 14, 0));
    // Direction is independent of position: this tag sits at the left edge and faces right, which
    // a negative x scale produces.
    EXPECT_EQ(tagObject->GetTransform()->GetLocalScale(), Vector3(-0.8f, 0.8f, 0.8f));

    // Switching the tag off disables its renderer, but the fit still places it, at 100 + 12 = 112
    // and 50 - 7 = 43.
    bubble->speechBubbleTag = false;
    bubble->speechBubbleTagPosition = SpeechBubbleTagPosition::Right;
    bubble->speechBubbleTagDirection = SpeechBubbleTagPosition::Left;
    bubble->speechBubblePlacementScalar = Vector3::One();
    bubble->speechBubbleTagOffset = Vector3::Zero();
    bubble->MakeBubbleFitContent();
    EXPECT_FALSE(tag->IsEnabled());
    EXPECT_EQ(tagObject->GetTransform()->GetPosition(), Vector3(112, 43, 0));
    EXPECT_EQ(tagObject->GetTransform()->GetLocalScale(), Vector3(0.8f, 0.8f, 0.8f));
}

TEST_F(StretchyBubbleBackgroundTest, AnchorOnBackgroundMovesTheContentOntoTheBubble) {
    label->GetTransform()->SetLocalPosition({10, 0, 0});
    // The bubble now stays where it is and the content moves by the label's offset, to 0 - 10 =
    // -10.
    bubble->anchorType = AnchorType::AnchorOnBackground;
    bubble->MakeBubbleFitContent();
    EXPECT_EQ(bubble->GetTransform()->GetPosition(), Vector3::Zero());
    EXPECT_EQ(bubble->content->GetPosition(), Vector3(-10, 0, 0));
    EXPECT_EQ(label->GetBounds().center, Vector3::Zero());
}

TEST_F(StretchyBubbleBackgroundTest, FitsOnStartAndAfterEveryFrameWhenAsked) {
    // The flag is read on the first frame, so setting it after the component was added is early
    // enough.
    bubble->fitContentOnStart = true;
    RunFrame();
    EXPECT_EQ(bubble->contentBounds.Size(), Vector3(20, 12, 0));

    // Only a caller's fit follows a text change...
    label->SetText("aaaaaa");
    RunFrame();
    EXPECT_EQ(bubble->contentBounds.Size(), Vector3(20, 12, 0));
    // ...unless the bubble follows its content every frame.
    bubble->makeBubbleFitContent = true;
    RunFrame();
    EXPECT_EQ(bubble->contentBounds.Size(), Vector3(30, 12, 0));
    ExpectGrid({-16, -15, 15, 16}, {7, 6, -6, -7});
}

TEST_F(StretchyBubbleBackgroundTest, WithoutAMeshFilterItWarnsAndStillMeasures) {
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<StretchyBubbleBackground>();
    EXPECT_TRUE(Logged("has no mesh filter"));
    EXPECT_FALSE(bare->IsInitialised());
    // The content is borrowed from the fixture's bubble. With no mesh to shape, the frame's fit
    // must still fill in contentBounds.
    bare->content = bubble->content;
    bare->makeBubbleFitContent = true;
    RunFrame();
    EXPECT_EQ(bare->GetMesh(), nullptr);
    EXPECT_EQ(bare->contentBounds.Size(), Vector3(20, 12, 0));
}

}  // namespace
