/*
 * Starts the podium sequence on the hero camera, ends the step at once and leaves a delayed call
 * to end the podium sequence on the backdrop.
 */
#include "levels/SequencedPodiumCamera.h"

#include "engine/reflect/Registration.h"
#include "hero/HeroCamera.h"
#include "screens/PodiumMenuBackground.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedPodiumCamera> registration{
    "SequencedPodiumCamera",
    [](auto& c) { c.Method("EndPodiumSequence", &SequencedPodiumCamera::EndPodiumSequence); }};
constexpr float kPodiumEndDelay = 1.0f;
}  // namespace

SequencedPodiumCamera::SequencedPodiumCamera() {
    onSequenceStart.Add(this, &SequencedPodiumCamera::StartPodiumSequence);
}

SequencedPodiumCamera::SequencedPodiumCamera(const SequencedPodiumCamera& other) : LevelSequence(other) {
    onSequenceStart.Add(this, &SequencedPodiumCamera::StartPodiumSequence);
}

void SequencedPodiumCamera::StartPodiumSequence(LevelSequence* /*sequence*/) {
    HeroCamera::StartPodiumSequence();
    EndSequence();
    // Invoke is given the method by name, so this string must match the one registered above. The
    // step has already ended when the call fires.
    Invoke("EndPodiumSequence", kPodiumEndDelay);
}

void SequencedPodiumCamera::EndPodiumSequence() {
    PodiumMenuBackground::EndPodiumSequence();
}

std::string SequencedPodiumCamera::EditorLabel() const {
    return "SequencedStartCamera";
}

}  // namespace zorvik
