/*
 * Passes an authored gravity vector to PhysicsManager when the step starts and ends the step in
 * the same call.
 */
#include "levels/SequencedGravity.h"

#include "core/runtime/PhysicsManager.h"
#include "engine/io/Format.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedGravity> registration{
    "SequencedGravity", [](auto& c) { c.Field("gravity", &SequencedGravity::gravity); }};
}  // namespace

SequencedGravity::SequencedGravity() {
    onSequenceStart.Add(this, &SequencedGravity::ChangeGravity);
}

SequencedGravity::SequencedGravity(const SequencedGravity& other)
    : LevelSequence(other), gravity(other.gravity) {
    onSequenceStart.Add(this, &SequencedGravity::ChangeGravity);
}

void SequencedGravity::ChangeGravity(LevelSequence* /*sequence*/) {
    // The step keeps no copy of the former gravity and hooks no end or reset handler, so it does
    // not undo this change itself.
    PhysicsManager::SetGravity(gravity, false);
    EndSequence();
}

std::string SequencedGravity::EditorLabel() const {
    return "SequencedGravity - " + engine::Format::Text(gravity);
}

}  // namespace zorvik
