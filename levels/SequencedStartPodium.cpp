/*
 * Moves a level over to its podium in one call when the step starts: the menu stack is cleared,
 * the game mode changes state, and subscribers of a static event are told. The step waits for
 * nothing and ends at once.
 */
#include "levels/SequencedStartPodium.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "levels/GameModeController.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

engine::Event<> SequencedStartPodium::onEndPodiumSequenceStarted;

namespace {
const engine::ClassRegistration<SequencedStartPodium> registration{"SequencedStartPodium"};
// The event is static, so its subscribers do not go away with a step; this registered reset clears
// them.
const engine::Statics::Registration reset{"SequencedStartPodium",
                                          [] { SequencedStartPodium::onEndPodiumSequenceStarted.Clear(); }};
}  // namespace

SequencedStartPodium::SequencedStartPodium() {
    onSequenceStart.Add(this, &SequencedStartPodium::StartPodiumSequence);
}

SequencedStartPodium::SequencedStartPodium(const SequencedStartPodium& other) : LevelSequence(other) {
    onSequenceStart.Add(this, &SequencedStartPodium::StartPodiumSequence);
}

void SequencedStartPodium::StartPodiumSequence(LevelSequence* /*sequence*/) {
    if (UIMenuManager* menus = UIMenuManager::GetInstance()) {
        menus->ClearMenuStack(true);
        menus->PopTransitionMenu();
    }
    GameModeController::TransitionEndOfLevelPodiumState();
    // Raised after the state change, so subscribers run once the podium transition has been asked
    // for, and before this step ends.
    if (onEndPodiumSequenceStarted.HasSubscribers()) onEndPodiumSequenceStarted.Raise();
    EndSequence();
}

std::string SequencedStartPodium::EditorLabel() const {
    return "SequencedStartPodium";
}

}  // namespace zorvik
