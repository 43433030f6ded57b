/*
 * Follows a touch across frames and runs the rule's action when it ends as a swipe. Progress lives
 * in the caller's variables, which HeroSwipeState holds by reference, so passing it by value still
 * updates them. JudgeSwipe has to run each frame, since it counts down the stall time and clears
 * the flags once no samples remain.
 */
#include "hero/HeroSwipe.h"

#include <cmath>
#include <vector>

#include "core/runtime/InputData.h"
#include "core/runtime/InputManager.h"
#include "core/time/TimeController.h"
#include "engine/input/Screen.h"
#include "hero/Hero.h"

namespace zorvik {

namespace {
// A screen that reports no density is judged as 160 dots per inch.
float Dpi() {
    const float dpi = engine::Screen::Dpi();
    return dpi > 0.0f ? dpi : 160.0f;
}
}  // namespace

void JudgeSwipe(Hero& hero, const bool canAct, HeroSwipeState state, const HeroSwipeRule& rule) {
    const std::vector<InputData*>& samples = InputManager::inputData();
    if (!canAct || samples.empty()) {
        state.acted = false;
        state.processing = false;
        return;
    }
    InputData* sample = samples.front();
    if (sample->processed) return;
    // After the action, the rest of the touch is marked processed, until the samples run out or
    // the hero cannot act.
    if (state.acted) {
        sample->processed = true;
        return;
    }
    if (sample->phase == engine::TouchPhase::Began) {
        state.processing = true;
        state.stationaryTimer = Hero::ActiveInputStationaryTimeout;
        state.downPosition = sample->position;
    }
    if (!state.processing) return;
    const float along = engine::Vector3::Dot(sample->totalDeltaPosition, rule.direction);
    if (sample->phase == engine::TouchPhase::Stationary) {
        state.stationaryTimer -= TimeController::deltaRealtime;
        if (state.stationaryTimer <= 0.0f) state.processing = false;
    }
    if (sample->phase == engine::TouchPhase::Moved && along < Hero::ActiveInputDirectionThreshold)
        state.processing = false;
    const bool ends =
        sample->phase == engine::TouchPhase::Ended ||
        (sample->phase == engine::TouchPhase::Moved && rule.endsOnMove && rule.endsOnMove(hero));
    if (state.processing && ends) {
        // Only vertical travel is measured in inches: 80 pixels at 160 dpi is 0.5, which passes a
        // threshold of 0.4. If act returns false, a gesture ended by a move can try again on a
        // later sample.
        if (std::fabs(sample->position.y - state.downPosition.y) / Dpi() > rule.thresholdInches &&
            along > Hero::ActiveInputDirectionThreshold)
            state.acted = rule.act(hero);
        if (sample->phase == engine::TouchPhase::Ended) state.processing = false;
    }
    if (sample->totalTime > Hero::ActiveInputTimeout) state.processing = false;
}

}  // namespace zorvik
