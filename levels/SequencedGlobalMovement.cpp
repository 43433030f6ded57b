/*
 * Hands an authored movement vector and blend time to GlobalSettings when the step starts, then
 * ends the step. Both constructors hook the one handler that does this.
 */
#include "levels/SequencedGlobalMovement.h"

#include "core/runtime/GlobalSettings.h"
#include "engine/io/Format.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedGlobalMovement> registration{
    "SequencedGlobalMovement", [](auto& c) {
        c.Field("globalMovement", &SequencedGlobalMovement::globalMovement)
            .Field("blendTime", &SequencedGlobalMovement::blendTime);
    }};
}  // namespace

SequencedGlobalMovement::SequencedGlobalMovement() {
    onSequenceStart.Add(this, &SequencedGlobalMovement::StartChangeBlend);
}

SequencedGlobalMovement::SequencedGlobalMovement(const SequencedGlobalMovement& other)
    : LevelSequence(other), globalMovement(other.globalMovement), blendTime(other.blendTime) {
    onSequenceStart.Add(this, &SequencedGlobalMovement::StartChangeBlend);
}

void SequencedGlobalMovement::StartChangeBlend(LevelSequence* /*sequence*/) {
    GlobalSettings::BlendGlobalMovement(globalMovement, blendTime);
    // The end is asked for right after the blend is handed over, so the step does not wait out
    // blendTime, whether that is the default 1 or longer.
    EndSequence();
}

std::string SequencedGlobalMovement::EditorLabel() const {
    return "SequencedGlobalMovement - " + engine::Format::Text(globalMovement);
}

}  // namespace zorvik
