/*
 * Once a second the widget asks EnergyManager whether energy is full, how long the next unit takes
 * and whether the clock can be trusted, and turns the answers into a text and a visibility.
 * OnEnable starts the loop, TimerUpdate paces it and Refresh does the work. No energy value is
 * kept here, so a change in the manager shows at the next tick. Awake has to gather the renderers
 * first, since SetVisible acts on that list alone.
 */
#include "economy/EnergyTimerDisplay.h"

#include <cstdint>
#include <string>

#include "economy/EnergyManager.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "engine/time/TimeSpan.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<EnergyTimerDisplay> registration{"EnergyTimerDisplay", [](auto& c) {
    c.Method("OnPressed", &EnergyTimerDisplay::OnPressed);
}};

bool UnitDue() { return EnergyManager::GetTimeUntilNextEnergy() <= engine::TimeSpan::Zero(); }

void ShowInfo(const std::string& text) {
    if (GenericPopup* popup = GenericPopup::GetInstance(UIMenuManager::StackOptions::Push))
        popup->ShowPopupAndTranslate(text, "", nullptr, "", nullptr, true);
}
}  // namespace

// Switches the renderers but leaves the object active, so the loop keeps running and can show the
// widget again once energy is no longer full.
void EnergyTimerDisplay::SetVisible(bool newVisibility) {
    visible = newVisibility;
    for (const engine::Ref<engine::Renderer>& renderer : renderers)
        if (renderer) renderer->SetEnabled(newVisibility);
}

void EnergyTimerDisplay::OnPressed() {
    const int pending = EnergyManager::EnergyPendingCollection();
    if (pending > 0 && !EnergyManager::HasInternetOrOfflineMode() && UnitDue()) {
        ShowInfo(LocalisationManager::GetLocalisedString("ID_INTERNET_NEEDED_ENERGY", {std::to_string(pending)}));
        return;
    }
    // The period is given in whole minutes: a recharge time of 300 seconds reads as 5, and so
    // would 330.
    ShowInfo(LocalisationManager::GetLocalisedString(
        "ID_ENERGY_HELP", {std::to_string(EnergyManager::energyRechargeTime / EnergyManager::minutesToSeconds),
                           std::to_string(EnergyManager::MaxFreeEnergy)}));
}

engine::Task EnergyTimerDisplay::TimerUpdate() {
    while (true) {
        Refresh();
        co_await engine::WaitRealSeconds{1.0f};
    }
}

void EnergyTimerDisplay::Refresh() {
    const bool full = EnergyManager::IsEnergyFull();
    if (visible && full) SetVisible(false);
    if (!visible && !full) SetVisible(true);

    const double seconds = EnergyManager::GetTimeUntilNextEnergy().TotalSeconds();
    std::string text;
    if (seconds <= 0.0 && !EnergyManager::HasInternetOrOfflineMode()) {
        // A unit is due but the clock cannot be trusted: the two texts take turns every two seconds.
        const int64_t half = static_cast<int64_t>(seconds * 0.5);
        // The halved time is cut towards zero and is never positive here: -1 second gives 0, the
        // pending text; -2 and -3 give -1, the no-internet text; -4 gives -2, pending again. The
        // test is against 0 because -1 % 2 is -1 in C++.
        if (half % 2 != 0)
            text = LocalisationManager::GetLocalisedString("ID_NO_INTERNET_ENERGY_TIMER");
        else
            text = LocalisationManager::GetLocalisedString(
                "ID_NO_INTERNET_ENERGY_PENDING", {std::to_string(EnergyManager::EnergyPendingCollection())});
    } else if (!full) {
        text = LocalisationManager::GetTimerString(EnergyManager::GetTimeUntilNextEnergyWrapped(), 2, 2, true);
    }
    if (timerText) timerText->SetText(text);
}

void EnergyTimerDisplay::Awake() {
    renderers.clear();
    for (engine::Renderer* renderer : GetGameObject()->GetComponentsInChildren<engine::Renderer>(true)) renderers.emplace_back(renderer);
}

void EnergyTimerDisplay::OnEnable() {
    // Ends a loop left from an earlier enable, so that two never refresh side by side.
    StopAllTasks();
    StartTask(TimerUpdate());
}

}  // namespace zorvik
