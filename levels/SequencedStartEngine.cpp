/*
 * Calls StartEngine on the referenced EngineAudio when the step starts and ends the step in that
 * same call, so the step takes no time of its own.
 */
#include "levels/SequencedStartEngine.h"

#include "audiofx/EngineAudio.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedStartEngine> registration{
    "SequencedStartEngine", [](auto& c) { c.Field("engine", &SequencedStartEngine::engine); }};
}  // namespace

SequencedStartEngine::SequencedStartEngine() {
    onSequenceStart.Add(this, &SequencedStartEngine::StartEngine);
}

SequencedStartEngine::SequencedStartEngine(const SequencedStartEngine& other)
    : LevelSequence(other), engine(other.engine) {
    // The copy subscribes itself, since a handler is bound to one object.
    onSequenceStart.Add(this, &SequencedStartEngine::StartEngine);
}

void SequencedStartEngine::StartEngine(LevelSequence* /*sequence*/) {
    // An unset engine skips only the sound; the step still ends, so the sequence is not held up
    // here.
    if (EngineAudio* vehicle = engine.Get()) vehicle->StartEngine();
    EndSequence();
}

std::string SequencedStartEngine::EditorLabel() const {
    const EngineAudio* vehicle = engine.Get();
    return vehicle ? "SequencedStartEngine - " + vehicle->GetGameObject()->GetName()
                   : "SequencedStartEngine - Null engine";
}

}  // namespace zorvik
