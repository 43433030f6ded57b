/*
 * Checks a bar made of a background slice, a fill slice and a counter text. The fixture wires
 * these three by hand; SetProgress or SetTotal then resizes the fill, shows or hides it and
 * rewrites the counter.
 */
#include "ui/widgets/ProgressBar.h"

#include <cmath>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextMesh.h"
#include "support/EngineTest.h"
#include "ui/widgets/Mesh9Slice.h"

namespace {

using zorvik::Mesh9Slice;
using zorvik::ProgressBar;

class ProgressBarTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Instantiate(engine::Templates::Get("LocalisationManager"));  // the game's English strings
        engine::GameObject* go = engine::GameObject::Create("Bar");
        bar = go->AddComponent<ProgressBar>();
        bar->background = Slice(*go, "Background", zorvik::NineWayAnchor::MiddleCenter);
        bar->fill = Slice(*go, "Fill", zorvik::NineWayAnchor::MiddleLeft);
        bar->text = engine::GameObject::Create("Counter")->AddComponent<engine::TextMesh>();
    }

    static Mesh9Slice* Slice(engine::GameObject& parent, const char* name, zorvik::NineWayAnchor anchor) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->GetTransform()->SetParent(parent.GetTransform(), false);
        // Mesh9Slice needs a MeshFilter to build its mesh, so that comes first. The MiddleLeft
        // anchor given to the fill puts its left edge on the bounds centre, so it grows to the
        // right from a fixed point.
        go->AddComponent<engine::MeshFilter>();
        go->AddComponent<engine::MeshRenderer>();
        auto* slice = go->AddComponent<Mesh9Slice>();
        slice->anchor = anchor;
        return slice;
    }

    ProgressBar* bar = nullptr;
};

TEST_F(ProgressBarTest, TheFillGrowsFromTheInnerLeftEdgeAndTheCounterRoundsUp) {
    // The full extent is 4, so 0.1234 gives 0.4936, and 1.5 clamps to 4. A fraction of 0.00001 is
    // 0.1 of 10,000, which rounds up to 1, so the counter leaves 0 as soon as the fill appears.
    const struct {
        float fraction;
        float extentX;
        bool fillShown;
        const char* counter;
    } cases[] = {
        {0.0f, 0.0f, false, "0/10,000"},
        {0.00001f, 0.00004f, true, "1/10,000"},
        {0.1234f, 0.4936f, true, "1,234/10,000"},
        {1.5f, 4.0f, true, "10,000/10,000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        bar->SetProgress(c.fraction);
        EXPECT_NEAR(bar->fill->bounds.extents.x, c.extentX, 1e-5f);
        EXPECT_FLOAT_EQ(bar->fill->bounds.center.x, -4.0f);
        EXPECT_FLOAT_EQ(bar->fill->bounds.extents.y, 0.25f);
        EXPECT_EQ(bar->fill->GetGameObject()->ActiveSelf(), c.fillShown);
        EXPECT_EQ(bar->text->GetText(), c.counter);
    }
    EXPECT_FLOAT_EQ(bar->background->bounds.extents.x, 5.0f);
    EXPECT_FLOAT_EQ(bar->background->bounds.extents.y, 1.25f);
}

TEST_F(ProgressBarTest, IntegerProgressIsAFractionOfTheTotalAndAZeroTotalShowsNothing) {
    // An int argument picks the overload that counts units: 1234 of 10,000, not a fraction clamped
    // to 1.
    bar->SetProgress(1234);
    EXPECT_NEAR(bar->fill->bounds.extents.x, 0.4936f, 1e-5f);
    // Progress 5 of a total of 0 must come out as 0 and not as a division by zero; the counter
    // shows 0 as well, not 5.
    bar->SetTotal(0, 5);
    EXPECT_FALSE(std::isnan(bar->Percent()));
    EXPECT_FLOAT_EQ(bar->Percent(), 0.0f);
    EXPECT_FALSE(bar->fill->GetGameObject()->ActiveSelf());
    EXPECT_EQ(bar->text->GetText(), "0/0");
}

TEST_F(ProgressBarTest, ABarWithoutItsMeshesDoesNothing) {
    bar->background.Reset();
    // The fraction is still stored, but without a background the drawing is skipped, so the
    // counter keeps the empty text it started with.
    bar->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(bar->Percent(), 0.5f);
    EXPECT_EQ(bar->text->GetText(), "");
}

}  // namespace
