/*
 * Reads the store's remaining time every frame and hands it to the timer as localised text once it
 * has moved a full second from the value last taken.
 */
#include "economy/DailyStoreTimeDisplay.h"

#include <cmath>

#include "engine/reflect/Registration.h"
#include "engine/text/RichText.h"
#include "items/DailyBlueprintItemsManager.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DailyStoreTimeDisplay> registration{
    "DailyStoreTimeDisplay", [](auto& c) { c.Field("timer", &DailyStoreTimeDisplay::timer); }};
}  // namespace

void DailyStoreTimeDisplay::Update() {
    const engine::TimeSpan timeLeft = DailyBlueprintItemsManager::TimeLeft();
    // The absolute difference also lets an upward jump through, as when the countdown starts over.
    if (std::abs((timeLeft - lastTimeLeft).TotalSeconds()) < 1.0) return;
    lastTimeLeft = timeLeft;
    if (timer) timer->SetText(LocalisationManager::GetTimerString(timeLeft, 1, 2, true));
}

}  // namespace zorvik
