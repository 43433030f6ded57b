/*
 * Spawns the backdrop's armoury lights when the step starts and ends the step in the same call.
 */
#include "levels/SequencedPodiumLights.h"

#include "engine/reflect/Registration.h"
#include "screens/PodiumMenuBackground.h"

namespace zorvik {

namespace {
// Registers the name alone, as the step adds no scene fields to those of LevelSequence.
const engine::ClassRegistration<SequencedPodiumLights> registration{"SequencedPodiumLights"};
}  // namespace

SequencedPodiumLights::SequencedPodiumLights() {
    onSequenceStart.Add(this, &SequencedPodiumLights::StartPodiumSequence);
}

SequencedPodiumLights::SequencedPodiumLights(const SequencedPodiumLights& other) : LevelSequence(other) {
    // Bound to this object, so the copy adds its own.
    onSequenceStart.Add(this, &SequencedPodiumLights::StartPodiumSequence);
}

void SequencedPodiumLights::StartPodiumSequence(LevelSequence* /*sequence*/) {
    PodiumMenuBackground::SpawnArmouryLights();
    EndSequence();
}

std::string SequencedPodiumLights::EditorLabel() const {
    return "SequencedPodiumLights";
}

}  // namespace zorvik
