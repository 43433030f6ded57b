#include "hero/HeroActiveRoll.h"

#include <cmath>

#include "core/runtime/InputData.h"
#include "core/runtime/InputManager.h"
#include "core/time/TimeController.h"
#include "engine/core/Statics.h"
#include "engine/input/Screen.h"
#include "engine/reflect/Registration.h"
#include "hero/Hero.h"

namespace zorvik {

bool HeroActiveRoll::inputDetectionProcessing = false;
bool HeroActiveRoll::rolled = false;

namespace {
// Before the hero's frame step, which reads the Processing flags.
const engine::ClassRegistration<HeroActiveRoll> registration{"HeroActiveRoll", [](auto& c) { c.Order(-10); }};
const engine::Statics::Registration reset{"HeroActiveRoll", [] {
                                              HeroActiveRoll::inputDetectionProcessing = false;
                                              HeroActiveRoll::rolled = false;
                                          }};

// A screen that reports no density is judged as 160 dots per inch.
float Dpi() {
    const float dpi = engine::Screen::Dpi();
    return dpi > 0.0f ? dpi : 160.0f;
}
}  // namespace

void HeroActiveRoll::Awake() { hero = GetComponent<zorvik::Hero>(); }

void HeroActiveRoll::Update() {
    Hero* found = hero.Get();
    if (!found) return;
    if (!found->CanRoll()) {
        rolled = false;
        inputDetectionProcessing = false;
        return;
    }
    const std::vector<InputData*>& samples = InputManager::inputData();
    if (samples.empty()) {
        rolled = false;
        inputDetectionProcessing = false;
        return;
    }
    InputData* sample = samples.front();
    if (sample->processed) return;
    if (rolled) {
        sample->processed = true;
        return;
    }
    if (sample->phase == engine::TouchPhase::Began) {
        inputDetectionProcessing = true;
        stationaryTimer = Hero::ActiveInputStationaryTimeout;
        downPosition = sample->position;
    }
    if (!inputDetectionProcessing) return;
    const float along = engine::Vector3::Dot(sample->totalDeltaPosition, rollDirection);
    if (sample->phase == engine::TouchPhase::Stationary) {
        stationaryTimer -= TimeController::deltaRealtime;
        if (stationaryTimer <= 0.0f) inputDetectionProcessing = false;
    }
    if (sample->phase == engine::TouchPhase::Moved && along < Hero::ActiveInputDirectionThreshold)
        inputDetectionProcessing = false;
    if (inputDetectionProcessing && (sample->phase == engine::TouchPhase::Ended)) {
        if (std::fabs(sample->position.y - downPosition.y) / Dpi() > rollThreshold && along > Hero::ActiveInputDirectionThreshold)
            rolled = found->TryRoll();
        if (sample->phase == engine::TouchPhase::Ended) inputDetectionProcessing = false;
    }
    if (sample->totalTime > Hero::ActiveInputTimeout) inputDetectionProcessing = false;
}

}  // namespace zorvik
