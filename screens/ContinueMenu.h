#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace zorvik {

class SoundEffectDefinition;

// The screen after game over, on the "ContinueMenu" menu. For now its countdown and its two
// outcomes: a continue revives the hero at the last checkpoint, a countdown that runs out fails
// the level.
class ContinueMenu : public engine::Behaviour {
public:
    // The text id of the tip shown at the next opening.
    static const std::string& ProTipId() { return proTipId; }
    static void ProTipId(const std::string& value) { proTipId = value; }

    // Counts down the selected mode's continueTimerDuration seconds of real time; when the player
    // has not continued by then, GameModeController::OnDidNotContinue.
    void StartCountDown();
    // The continue button: back to play at the last checkpoint.
    void Continue();

    bool IsCountingDown() const { return countingDown; }

    // Scene data.
    engine::Ref<SoundEffectDefinition> reviveSound;

    static void Reset();

private:
    engine::Task CountDown(float seconds);

    bool countingDown = false;
    engine::TaskHandle countDown;
    static std::string proTipId;
};

}  // namespace zorvik
