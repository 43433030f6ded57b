// The HUD's counters, markers and time-bomb panel as the game's menu template builds them, and the
// centre-screen callout beside it.
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/Constants.h"
#include "core/save/StatCounter.h"
#include "core/time/TimeController.h"
#include "enemies/CoinTweenTarget.h"
#include "enemies/Pickup.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "screens/ActionButton.h"
#include "screens/ActionCallout.h"
#include "screens/Crosshair.h"
#include "screens/DangerIndicator.h"
#include "screens/SafeIndicator.h"
#include "screens/StatDisplay.h"
#include "screens/TimeBombTimer.h"
#include "screens/VulnerableIndicator.h"
#include "support/EngineTest.h"
#include "ui/input/UIElementInputData.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIMenuManager.h"

namespace content {
// Builds the HUD from its template, with the callout and a time controller beside it, and checks
// its widgets at rest and in use. The fixture activates the HUD and runs one frame before each
// test. Stats are set directly or earned through a tapped pickup, and the counter labels follow
// them over several frames, so the tests separate the stat's value from the text shown. Widgets
// are reached through their static instances or, for counters, by object name below the HUD.
void BuildActionCallout(engine::GameObject& object);
}

namespace {

using zorvik::StatID;

class HudWidgetsContentTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Loaded before the widgets are built, since a later test compares the callout with its
        // English text.
        zorvik::LocalisationManager::ChangeLanguage("Languages/en");
        engine::GameObject::Create("Time")->AddComponent<zorvik::TimeController>();
        // The callout sits beside the menus, as the initialisation scene places it.
        content::BuildActionCallout(*engine::GameObject::Create("ActionCallout"));
        // Each test gets a fresh copy, so the template itself is not changed by what a test does
        // to the HUD.
        hud = engine::Instantiate(engine::Templates::Get(zorvik::Constants::Menus::HUDMenu));
        ASSERT_NE(hud, nullptr);
        hud->SetActive(true);
        RunFrame();
    }

    zorvik::StatDisplay* Counter(const char* name) const {
        for (zorvik::StatDisplay* display : hud->GetComponentsInChildren<zorvik::StatDisplay>())
            if (display->GetGameObject()->GetName() == name) return display;
        // Null means the HUD has no counter of that name, which callers check or compare against.
        return nullptr;
    }

    engine::GameObject* hud = nullptr;
};

TEST_F(HudWidgetsContentTest, TheRunCountersBlendTowardTheirStats) {
    zorvik::StatDisplay* coins = Counter("RunCoins");
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(Counter("RunGems"), nullptr);
    zorvik::StatCounter::GetStatCounter(StatID::ModeRunCoins)->SetFloatValue(12.0f);
    RunFrame();
    // The stat jumps to 12 at once but the label blends toward it, so one frame later it must
    // still show something else.
    EXPECT_NE(coins->textMesh.front()->GetText(), "12") << "still counting up";
    RunSeconds(1.0);
    EXPECT_EQ(coins->textMesh.front()->GetText(), "12");
}

TEST_F(HudWidgetsContentTest, TheCalloutMarkersAndTimerAreInPlaceAndIdle) {
    ASSERT_NE(zorvik::ActionCallout::instance, nullptr);
    EXPECT_FALSE(zorvik::ActionCallout::IsVisible());
    zorvik::ActionCallout::DisplayText(zorvik::ActionCalloutText::Rescue, 0.0f);
    EXPECT_TRUE(zorvik::ActionCallout::IsVisible());
    EXPECT_EQ(zorvik::ActionCallout::instance->richText->GetText(), "Rescue!");
    // No call hides the callout; it has to disappear by itself within these two seconds.
    RunSeconds(2.0);
    EXPECT_FALSE(zorvik::ActionCallout::IsVisible());

    EXPECT_NE(hud->GetComponentInChildren<zorvik::ActionButton>(), nullptr);
    EXPECT_NE(zorvik::Crosshair::instance, nullptr);
    ASSERT_NE(zorvik::DangerIndicator::instance, nullptr);
    EXPECT_FALSE(zorvik::DangerIndicator::instance->GetGameObject()->ActiveSelf());
    ASSERT_NE(zorvik::VulnerableIndicator::Instance(), nullptr);
    EXPECT_FALSE(zorvik::SafeIndicator::Instance()->ActiveSelf());

    ASSERT_NE(zorvik::TimeBombTimer::instance, nullptr);
    EXPECT_FALSE(zorvik::TimeBombTimer::IsActive());
    zorvik::TimeBombTimer::StartTimer();
    RunSeconds(1.0);
    EXPECT_TRUE(zorvik::TimeBombTimer::IsActive());
    // After one second the readout begins with 39, so the countdown started from about 40. Only
    // three characters are compared, because the digits after the colon depend on frame timing.
    EXPECT_EQ(zorvik::TimeBombTimer::instance->text->GetText().substr(0, 3), "39:");
}

TEST_F(HudWidgetsContentTest, ACoinPickupBurstsTokensIntoTheHudCoinCounterWhichPays) {
    // The HUD alone is not enough for this test, so the pool, both cameras, the menu manager and
    // the hero are created by hand before the pickup appears.
    engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
    engine::GameObject* camera = engine::GameObject::Create("Main");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    engine::GameObject* ui = engine::GameObject::Create("UICamera");
    engine::GameObject::Create("Menus")->AddComponent<zorvik::UIMenuManager>()->mainUICamera =
        ui->AddComponent<engine::Camera>();
    engine::GameObject* heroObject = engine::GameObject::Create("Hero");
    heroObject->AddComponent<zorvik::HeroArmourController>();
    heroObject->AddComponent<zorvik::Hero>();
    ASSERT_NE(zorvik::CoinTweenTarget::HudCoinTweenTarget(), nullptr);
    // The tokens must fly to the same counter whose text is read at the end.
    EXPECT_EQ(zorvik::CoinTweenTarget::HudCoinTweenTarget()->counter, Counter("RunCoins"));

    auto* pickup = zorvik::ObjectPoolManager::InstantiatePooled(
        engine::Templates::Get("CoinsPickup")->GetComponent<zorvik::Pickup>(), {0.0f, 0.0f, 30.0f},
        engine::Quaternion::Identity());
    ASSERT_NE(pickup, nullptr);
    zorvik::UIElementInputData touch;
    pickup->OnInputDown(&touch);
    // Down and up follow each other without a frame between them, which makes this a plain tap.
    pickup->OnInputUp(&touch);
    // This wait covers the tokens' flight, as the coins are expected in the stat only after it.
    RunSeconds(1.5);
    EXPECT_FLOAT_EQ(zorvik::StatCounter::GetStatCounter(StatID::ModeRunCoins)->FloatValue(), 10.0f);
    // The stat is already at 10; the extra second lets the label finish blending up to it.
    RunSeconds(1.0);
    EXPECT_EQ(Counter("RunCoins")->textMesh.front()->GetText(), "10");
}

}  // namespace
