/*
 * Plays soundDefinition at a source object when the step starts, then ends the step without
 * waiting for the sound. StartSound settles the source first: sourceObject, then the object of
 * audioSource, then the step's own object.
 */
#include "levels/SequencedSound.h"

#include "audiofx/SoundEffectManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedSound> registration{
    "SequencedSound", [](auto& c) {
        c.Field("sourceObject", &SequencedSound::sourceObject)
            .Field("soundDefinition", &SequencedSound::soundDefinition)
            .Field("audioSource", &SequencedSound::audioSource);
    }};
}  // namespace

SequencedSound::SequencedSound() {
    onSequenceStart.Add(this, &SequencedSound::StartSound);
}

SequencedSound::SequencedSound(const SequencedSound& other)
    : LevelSequence(other),
      sourceObject(other.sourceObject),
      soundDefinition(other.soundDefinition),
      audioSource(other.audioSource) {
    onSequenceStart.Add(this, &SequencedSound::StartSound);
}

void SequencedSound::StartSound(LevelSequence* /*sequence*/) {
    // Must come before the fallback below, which would fill sourceObject and leave audioSource
    // unused. The result is stored, so a later start uses it directly.
    if (!sourceObject && audioSource) {
        engine::Log::Warning("obsolete. set sourceObject directly", GetGameObject());
        sourceObject = audioSource->GetGameObject();
    }
    // Also written to the field, so this choice persists beyond the current start.
    if (!sourceObject) sourceObject = GetGameObject();
    SoundEffectManager::Play(soundDefinition.Get(), sourceObject.Get());
    EndSequence();
}

std::string SequencedSound::EditorLabel() const {
    return soundDefinition ? "SequencedSound - " + soundDefinition->GetName()
                           : "SequencedSound - No sound definition";
}

}  // namespace zorvik
