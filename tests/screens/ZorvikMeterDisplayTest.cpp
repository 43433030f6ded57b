/*
 * Checks how the meter's text, bar width and fill texture follow the points, the target and the
 * case slots. The fixture builds a display by hand on an inactive object, and the tests change the
 * static meter state, then call Show and read the result. State carries over between the steps of
 * the first test, so their order matters.
 */
#include "screens/ZorvikMeterDisplay.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "items/RewardCase.h"
#include "items/RewardCaseManager.h"
#include "missions/ZorvikMeterManager.h"
#include "support/EngineTest.h"
#include "ui/localisation/LocalisationManager.h"

namespace {

using zorvik::RewardCaseManager;
using Meter = zorvik::ZorvikMeterManager;

class ZorvikMeterDisplayTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        zorvik::LocalisationManager::ChangeLanguage("Languages/en");
        go = engine::GameObject::Create("Meter");
        // Kept inactive while the references are filled in, so the display first becomes active in
        // Show with its bar, renderer and text already set.
        go->SetActive(false);
        display = go->AddComponent<zorvik::ZorvikMeterDisplay>();
        engine::GameObject* fill = engine::GameObject::Create("Fill");
        fill->GetTransform()->SetParent(go->GetTransform(), false);
        renderer = fill->AddComponent<engine::MeshRenderer>();
        shared = engine::World::CreateAsset<engine::Material>("Fill");
        renderer->SetSharedMaterial(shared);
        display->barFill = fill->GetTransform();
        display->barFillRenderer = renderer;
        display->barText = go->AddComponent<engine::RichText>();
    }

    void Show() {
        // Switching off first gives a fresh off-to-on change even when an earlier call left the
        // object active.
        go->SetActive(false);
        go->SetActive(true);
    }
    float Fraction() const { return display->barFill->GetLocalScale().x; }

    engine::GameObject* go = nullptr;
    zorvik::ZorvikMeterDisplay* display = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    engine::Material* shared = nullptr;
};

TEST_F(ZorvikMeterDisplayTest, ShowsPointsOverTargetOrThatTheSlotsAreFull) {
    Show();
    EXPECT_EQ(display->barText->GetText(), "0/5,000");
    EXPECT_FLOAT_EQ(Fraction(), 0.0f);

    Meter::LevelUp();
    // The level-up moved the target from 5,000 to 5,500; 6,000 points overshoot it, and both text
    // and bar must stop at the target.
    Meter::AddZorvik(6000);
    Show();
    EXPECT_EQ(display->barText->GetText(), "5,500/5,500");
    EXPECT_FLOAT_EQ(Fraction(), 1.0f);
    EXPECT_FLOAT_EQ(display->barFillMaterial->GetMainTextureScale().x, 1.0f);

    for (auto& slot : RewardCaseManager::caseSlots)
        slot = engine::GameObject::Create("Case")->AddComponent<zorvik::RewardCase>();
    Show();
    EXPECT_EQ(display->barText->GetText(), "<color=red>Case slots full!</color>");
    EXPECT_FLOAT_EQ(Fraction(), 1.0f);

    // The test leaves the slots filled, yet points show again because the meter is no longer full:
    // 1,375 / 5,500 = 0.25.
    Meter::Progress(1375);
    Show();
    EXPECT_EQ(display->barText->GetText(), "1,375/5,500");
    EXPECT_FLOAT_EQ(Fraction(), 0.25f);
    // The crop goes to the display's own copy of the fill material, not to the shared one.
    EXPECT_NE(display->barFillMaterial.Get(), shared);
    EXPECT_FLOAT_EQ(display->barFillMaterial->GetMainTextureScale().x, 0.25f);
    EXPECT_FLOAT_EQ(shared->GetMainTextureScale().x, 1.0f);
}

TEST_F(ZorvikMeterDisplayTest, ATargetOfZeroDrawsAnEmptyBar) {
    Show();
    // Dividing by this target would give infinity, which must not reach the bar's scale.
    display->SetZorvikMeter(10.0f, 0.0f);
    EXPECT_FLOAT_EQ(Fraction(), 0.0f);
}

}  // namespace
