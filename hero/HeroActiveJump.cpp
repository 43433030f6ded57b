#include "hero/HeroActiveJump.h"

#include <cmath>

#include "core/runtime/InputData.h"
#include "core/runtime/InputManager.h"
#include "core/time/TimeController.h"
#include "engine/core/Statics.h"
#include "engine/input/Screen.h"
#include "engine/reflect/Registration.h"
#include "hero/Hero.h"

namespace zorvik {

bool HeroActiveJump::inputDetectionProcessing = false;
bool HeroActiveJump::jumpped = false;

namespace {
// Before the hero's frame step, which reads the Processing flags.
const engine::ClassRegistration<HeroActiveJump> registration{"HeroActiveJump", [](auto& c) { c.Order(-10); }};
const engine::Statics::Registration reset{"HeroActiveJump", [] {
                                              HeroActiveJump::inputDetectionProcessing = false;
                                              HeroActiveJump::jumpped = false;
                                          }};

// A screen that reports no density is judged as 160 dots per inch.
float Dpi() {
    const float dpi = engine::Screen::Dpi();
    return dpi > 0.0f ? dpi : 160.0f;
}
}  // namespace

void HeroActiveJump::Awake() { hero = GetComponent<zorvik::Hero>(); }

void HeroActiveJump::Update() {
    Hero* found = hero.Get();
    if (!found) return;
    if (!found->CanJump()) {
        jumpped = false;
        inputDetectionProcessing = false;
        return;
    }
    const std::vector<InputData*>& samples = InputManager::inputData();
    if (samples.empty()) {
        jumpped = false;
        inputDetectionProcessing = false;
        return;
    }
    InputData* sample = samples.front();
    if (sample->processed) return;
    if (jumpped) {
        sample->processed = true;
        return;
    }
    if (sample->phase == engine::TouchPhase::Began) {
        inputDetectionProcessing = true;
        stationaryTimer = Hero::ActiveInputStationaryTimeout;
        downPosition = sample->position;
    }
    if (!inputDetectionProcessing) return;
    const float along = engine::Vector3::Dot(sample->totalDeltaPosition, jumpDirection);
    if (sample->phase == engine::TouchPhase::Stationary) {
        stationaryTimer -= TimeController::deltaRealtime;
        if (stationaryTimer <= 0.0f) inputDetectionProcessing = false;
    }
    if (sample->phase == engine::TouchPhase::Moved && along < Hero::ActiveInputDirectionThreshold)
        inputDetectionProcessing = false;
    if (inputDetectionProcessing && (sample->phase == engine::TouchPhase::Ended ||
                   (sample->phase == engine::TouchPhase::Moved && found->HeroActionState() != HeroActionState::Disabled))) {
        if (std::fabs(sample->position.y - downPosition.y) / Dpi() > jumpThreshold && along > Hero::ActiveInputDirectionThreshold)
            jumpped = found->TryJump();
        if (sample->phase == engine::TouchPhase::Ended) inputDetectionProcessing = false;
    }
    if (sample->totalTime > Hero::ActiveInputTimeout) inputDetectionProcessing = false;
}

}  // namespace zorvik
