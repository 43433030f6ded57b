// The audio root that the initialisation scene creates: the audio controller with the default
// settings for bare clips, and the voice pool with its 2D source, on one long-lived object under
// which the pool makes its voices; the music player with its music and sting sources, the ambient
// loop, the volume switches, the mixer controller and the time scale feed.
#include <string>

#include "audiofx/AmbientSoundController.h"
#include "audiofx/AudioController.h"
#include "audiofx/AudioMixerController.h"
#include "audiofx/AudioTimeScale.h"
#include "audiofx/AudioVolumeControl.h"
#include "audiofx/MusicController.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace {

engine::AudioClip* MusicClip(const char* name) {
    return engine::Resources::Load<engine::AudioClip>(std::string("MusicClips/") + name);
}

engine::GameObject* Child(engine::GameObject& parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    return child;
}

engine::AudioSource* MixedSource(engine::GameObject& object, engine::AudioMixer* mixer, const char* group) {
    auto* source = object.AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    if (mixer) source->outputAudioMixerGroup = mixer->FindGroup(group);
    return source;
}

// The music source comes first on its object: the volume switches make that one ignore the
// listener volume, so the master volume leaves the music alone.
void AddMusic(engine::GameObject& root, zorvik::AudioController& controller, engine::AudioMixer* mixer) {
    engine::GameObject* musicObject = Child(root, "Music");
    engine::AudioSource* musicSource = MixedSource(*musicObject, mixer, "Music");
    musicSource->loop = true;
    engine::AudioSource* stings = MixedSource(*Child(*musicObject, "MusicOneShots"), mixer, "Music");
    auto* music = musicObject->AddComponent<zorvik::MusicController>();
    music->musicSource = musicSource;
    music->oneShotSoundSource = stings;
    music->defaultTrack = MusicClip("MenuLoop");
    music->ignoreActivatedClips.emplace_back(MusicClip("VictorySting"));
    controller.musicSource = music;

    engine::GameObject* ambientObject = Child(root, "Ambient");
    auto* ambient = ambientObject->AddComponent<zorvik::AmbientSoundController>();
    ambient->audioSource = MixedSource(*ambientObject, mixer, "LevelSFX");
    controller.ambientSource = ambient;
}

// Registered at the first reset, once every static table of the game exists; the template table
// keeps what is registered then across later resets.
const engine::Statics::Registration content{"Content.AudioTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("AudioController", [](engine::GameObject& root) {
        auto* defaults =
            engine::Resources::Load<zorvik::SoundEffectDefinition>("SoundDefinitions/DefaultAudioSourceSettings");
        // The controller comes first so that the pool finds the root when it makes its voices.
        auto* controller = root.AddComponent<zorvik::AudioController>();
        controller->defaultAudioSourceSettings = defaults;
        auto* pool = root.AddComponent<zorvik::SoundEffectManager>();
        auto* source = root.AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        zorvik::SoundEffectDefinition::SetAudioSourceSettings(defaults, source, false);
        pool->audioSource2D = source;

        auto* mixer = engine::Resources::Load<engine::AudioMixer>("Audio/MainMixer");
        AddMusic(root, *controller, mixer);
        auto* volume = root.AddComponent<zorvik::AudioVolumeControl>();
        volume->mixer = mixer;
        volume->audioController = controller;
        controller->volumeControl = volume;
        auto* mixing = root.AddComponent<zorvik::AudioMixerController>();
        mixing->mixer = mixer;
        if (mixer) mixing->defaultSoundEffectGroup = mixer->FindGroup("SFX");
        root.AddComponent<zorvik::AudioTimeScale>()->mixer = mixer;
    });
}, -100};

}  // namespace
