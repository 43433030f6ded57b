/*
 * Starts sounds on an audio source from either a plain clip or a sound definition, and adds new
 * sources already set up from a definition. Play reports how long the sound lasts, or 0 when it
 * starts nothing.
 */
#include "audiofx/AudioSourceExtensions.h"

#include "audiofx/AudioController.h"
#include "audiofx/SoundEffectDefinition.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

float AudioSourceExtensions::Play(engine::AudioSource* source, engine::Object* clipOrDefinition) {
    if (!source) return 0.0f;
    if (auto* definition = dynamic_cast<SoundEffectDefinition*>(clipOrDefinition)) {
        source->Stop();
        if (!SoundEffectDefinition::SetAudioSourceSettings(definition, source, true)) return 0.0f;
    } else if (auto* clip = dynamic_cast<engine::AudioClip*>(clipOrDefinition)) {
        // A plain clip replaces only the clip; volume, pitch and the rest stay as the source had
        // them.
        source->clip = clip;
    } else {
        // A null argument fails both casts and ends here as well.
        return 0.0f;
    }
    source->Play();
    // Pitch changes the playing time: a 3 s clip at pitch 1.5 lasts 2 s.
    return source->clip->GetLength() / source->pitch;
}

engine::AudioSource* AudioSourceExtensions::AddAudioSource(engine::GameObject* object,
                                                          SoundEffectDefinition* defaultSettings) {
    if (!object) return nullptr;
    auto* source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    SoundEffectDefinition::SetAudioSourceSettings(
        defaultSettings ? defaultSettings : AudioController::DefaultAudioSourceSettings(), source, true);
    return source;
}

engine::AudioSource* AudioSourceExtensions::AddAudioSource(engine::GameObject* object) {
    return AddAudioSource(object, nullptr);
}

}  // namespace zorvik
