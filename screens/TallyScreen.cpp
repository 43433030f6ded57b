#include "screens/TallyScreen.h"

#include "core/save/StatCounter.h"
#include "core/save/StatID.h"
#include "engine/reflect/Registration.h"
#include "levels/GameModeController.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<TallyScreen> registration{
    "TallyScreen", [](auto& c) { c.Method("Continue", &TallyScreen::Continue); }};
}  // namespace

engine::Task TallyScreen::Tally() {
    tallying = true;
    continued = false;
    GameModeController::SetHighScore(StatCounter::GetStatCounter(StatID::ModeRunScore)->IntValue());
    co_await engine::WaitUntil{[this] { return continued; }};
    tallying = false;
}

void TallyScreen::Continue() {
    if (tallying) continued = true;
}

}  // namespace zorvik
