/*
 * Checks the energy countdown widget against a running energy manager: the text it shows, when it
 * hides, and which popup a press opens. The fixture builds the settings, texts, popup layer and
 * managers first and the widget last, since the widget reads from them. Tests then set a balance
 * and a device time, let frames run so that the manager and the widget can react, and compare the
 * text with strings from the same localisation calls.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/InputManager.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/save/StatCounter.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/InitialisationController.h"
#include "core/time/TimeController.h"
#include "core/time/UnbiasedTime.h"
#include "economy/EnergyManager.h"
#include "economy/EnergyTimerDisplay.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/services/Services.h"
#include "engine/text/RichText.h"
#include "engine/time/DeviceClock.h"
#include "support/EngineTest.h"
#include "tests/core/save/FakeRemoteSettings.h"
#include "tests/economy/EconomyScene.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using economy_scene::Source;
using engine::DateTime;
using zorvik::EnergyManager;
using zorvik::EnergyTimerDisplay;
using zorvik::LocalisationManager;
using zorvik::StatID;
using zorvik::VirtualCurrencyManager;

class EnergyTimerDisplayTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        remote = std::make_shared<testing_support::FakeRemoteSettings>();
        engine::Services::SetRemoteSettings(remote);
        LocalisationManager::LoadStrings("Languages/Global");
        LocalisationManager::ChangeLanguage("Languages/en");
        // Set by hand because the fixture builds its managers directly and no startup sequence
        // runs here.
        zorvik::InitialisationController::postLoadingCalled = true;
        engine::GameObject::Create("InputManager")->AddComponent<zorvik::InputManager>();
        engine::GameObject::Create("TimeController")->AddComponent<zorvik::TimeController>();
        engine::Instantiate(engine::Templates::Get("UIManagers"));
        economy_scene::MakeCurrencyManagers();
        engine::GameObject::Create("EnergyManager")->AddComponent<EnergyManager>();

        engine::GameObject* widget = engine::GameObject::Create("EnergyTimer");
        // The widget stays inactive until its children exist and the text is assigned, so the
        // display component wakes with everything it needs in place.
        widget->SetActive(false);
        engine::GameObject* text = engine::GameObject::Create("Text");
        text->GetTransform()->SetParent(widget->GetTransform(), false);
        timerText = text->AddComponent<engine::RichText>();
        engine::GameObject* icon = engine::GameObject::Create("Icon");
        icon->GetTransform()->SetParent(widget->GetTransform(), false);
        iconRenderer = icon->AddComponent<engine::MeshRenderer>();
        display = widget->AddComponent<EnergyTimerDisplay>();
        display->timerText = timerText;
        widget->SetActive(true);
    }

    // Sinks or sources only the difference, so setting the current balance again does nothing.
    static void SetEnergy(int amount) {
        const int now = VirtualCurrencyManager::GetTotal(StatID::CurrencyEnergy);
        if (amount < now) VirtualCurrencyManager::SinkCurrency(StatID::CurrencyEnergy, now - amount, "setup");
        if (amount > now) VirtualCurrencyManager::SourceCurrency(StatID::CurrencyEnergy, amount - now, Source::Debug);
    }

    static void SetClock(const DateTime& time) {
        engine::DeviceClock::SetUtcNowTicks(time.Ticks());
        RunFrame();
    }

    // The info text of the popup on top, empty without one.
    static std::string PopupText() {
        // The popup layer, its top menu, the popup component and its info label can each be
        // absent. An empty result then makes a missing popup fail as a text mismatch instead of a
        // crash.
        const zorvik::UIMenuManager* layer = zorvik::UIPopupMananger::GetInstance();
        const zorvik::UIMenu* top = layer ? layer->GetCurrentMenu() : nullptr;
        const zorvik::GenericPopup* popup = top ? top->GetGameObject()->GetComponent<zorvik::GenericPopup>() : nullptr;
        return popup && popup->info ? popup->info->GetText() : std::string();
    }

    std::string Text() const { return timerText->GetText(); }

    std::shared_ptr<testing_support::FakeRemoteSettings> remote;
    engine::RichText* timerText = nullptr;
    engine::MeshRenderer* iconRenderer = nullptr;
    EnergyTimerDisplay* display = nullptr;
};

TEST_F(EnergyTimerDisplayTest, TheCountdownShowsUntilTheCapIsReachedThenTheWidgetHides) {
    zorvik::UnlockablesManager::Unlock(EnergyManager::UNLOCK_OFFLINE_ENERGY);
    SetEnergy(9);
    const DateTime stamp = EnergyManager::lastEnergy;
    // Of the 720 seconds 660 remain, and the second of frames that follows takes the display from
    // 11:00 to 10:59, hence the search for "10" below.
    SetClock(stamp.AddSeconds(60));
    RunSeconds(1.0);
    EXPECT_TRUE(display->visible);
    EXPECT_TRUE(iconRenderer->IsEnabled());
    EXPECT_EQ(Text(), LocalisationManager::GetTimerString(EnergyManager::GetTimeUntilNextEnergyWrapped(), 2, 2, true));
    EXPECT_NE(Text().find("10"), std::string::npos) << Text();  // 10 min 59 s

    SetClock(stamp.AddSeconds(720));
    // This leaves time for two steps: the manager charges the tenth unit, then the widget notices
    // the full balance, turns its icon and text off and clears the text.
    RunSeconds(2.0);
    EXPECT_TRUE(EnergyManager::IsEnergyFull());
    EXPECT_FALSE(display->visible);
    EXPECT_FALSE(iconRenderer->IsEnabled());
    EXPECT_FALSE(timerText->IsEnabled());
    EXPECT_EQ(Text(), "");
}

TEST_F(EnergyTimerDisplayTest, OfflineADueUnitAlternatesTheTwoTextsAndPressingExplainsIt) {
    SetEnergy(4);
    // At 725 seconds exactly one unit is due, but the clock is not trusted in this test, so the
    // unit waits and both texts stay in use.
    SetClock(EnergyManager::lastEnergy.AddSeconds(725));
    const std::string noInternet = LocalisationManager::GetLocalisedString("ID_NO_INTERNET_ENERGY_TIMER");
    const std::string pending = LocalisationManager::GetLocalisedString("ID_NO_INTERNET_ENERGY_PENDING", {"1"});
    std::vector<std::string> seen;
    // The text is sampled once a second, so the length of a run of equal samples tells how many
    // seconds a text stayed up.
    for (int second = 0; second < 8; ++second) {
        RunSeconds(1.0);
        seen.push_back(Text());
    }
    // Holds the lengths of the runs of equal samples in order. Eight samples could give 1, 2, 2,
    // 2, 1.
    std::vector<int> runs{1};
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_TRUE(seen[i] == noInternet || seen[i] == pending) << seen[i];
        if (seen[i] == seen[i - 1])
            ++runs.back();
        else
            runs.push_back(1);
    }
    // Three runs are the least that leave one with a change of text on both sides.
    ASSERT_GE(runs.size(), 3u);
    // The first and last runs are skipped because the sampling may cut them short; those between
    // must last two seconds.
    for (size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_EQ(runs[i], 2);
    // Showing a unit as pending must not add it to the balance.
    EXPECT_EQ(zorvik::StatCounter::GetStatCounter(StatID::CurrencyEnergy)->IntValue(), 4);

    // The press only requests the popup; the frame after it gives the popup layer time to put it
    // on top.
    display->OnPressed();
    RunFrame();
    EXPECT_EQ(PopupText(), LocalisationManager::GetLocalisedString("ID_INTERNET_NEEDED_ENERGY", {"1"}));
}

TEST_F(EnergyTimerDisplayTest, PressingWithATrustedClockNamesThePeriodAndCapInForce) {
    // Both values differ from the defaults of 12 minutes and 10 units, so a help text with fixed
    // numbers would fail.
    remote->values = {{"energy_rechargeTimeMinutes", 20}, {"energy_maxFree", 15}};
    zorvik::RemoteSettingsHelper::OnRemoteSettingsUpdated();
    zorvik::UnlockablesManager::Unlock(EnergyManager::UNLOCK_OFFLINE_ENERGY);
    display->OnPressed();
    RunFrame();
    EXPECT_EQ(PopupText(), LocalisationManager::GetLocalisedString("ID_ENERGY_HELP", {"20", "15"}));
    // The comparison above would also pass if both sides lacked the text or swapped the numbers.
    // Looking for the English wording shows that the string exists and that each number stands in
    // its own place.
    EXPECT_NE(PopupText().find("every 20 minutes, up to 15"), std::string::npos) << PopupText();
}

}  // namespace
