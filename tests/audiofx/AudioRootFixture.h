/*
 * Builds a small audio hierarchy for tests and keeps pointers to its parts. SetUp runs two frames
 * first; a test then calls MakeAudioRoot, which creates the mixer, wires the components together
 * under an inactive root and activates that root last. Restart resets static state and moves the
 * data path, so one test can go through several starts, each followed by its own call to
 * MakeAudioRoot.
 */
#pragma once

#include <string>

#include "audiofx/AmbientSoundController.h"
#include "audiofx/AudioController.h"
#include "audiofx/AudioVolumeControl.h"
#include "audiofx/MusicController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/io/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace audio_test {

// The audio root as the game makes it: the music player with its two sources, the ambient loop,
// the volume switches and a mixer with the exposed parameters.
class AudioRootTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RunFrames(2);
    }

    // A fresh start within one test: every static table reset, a preferences store of its own.
    void Restart() {
        engine::Statics::ResetAll();
        // The counter is raised before use, so the directories are run1, run2 and so on, and
        // values stored before one restart are not found after it.
        engine::Paths::SetPersistentDataPath(DataDir() + "/run" + std::to_string(++restarts));
    }

    static engine::AudioClip* Clip(const std::string& name, float length) { return engine::AudioClip::Create(name, length); }

    void MakeAudioRoot(engine::AudioClip* defaultTrack, bool withVolumeControl = false,
                       engine::AudioClip* exemptClip = nullptr) {
        mixer = engine::AudioMixer::Create("Mixer");
        for (const char* name : {"LevelSFXVolume", "MusicVolume", "SFXVolume"}) mixer->ExposeParameter(name, 0.0f);
        mixer->ExposeParameter("LowPassFrequency", 22000.0f);
        root = engine::GameObject::Create("AudioRoot");
        // The root stays inactive until all references below are set; activating it earlier would
        // let components start with null fields.
        root->SetActive(false);
        controller = root->AddComponent<zorvik::AudioController>();

        engine::GameObject* musicObject = engine::GameObject::Create("Music");
        musicObject->GetTransform()->SetParent(root->GetTransform(), false);
        musicSource = musicObject->AddComponent<engine::AudioSource>();
        engine::GameObject* stingObject = engine::GameObject::Create("Stings");
        stingObject->GetTransform()->SetParent(musicObject->GetTransform(), false);
        oneShotSource = stingObject->AddComponent<engine::AudioSource>();
        music = musicObject->AddComponent<zorvik::MusicController>();
        music->defaultTrack = defaultTrack;
        music->oneShotSoundSource = oneShotSource;
        // A null exemptClip leaves the list as the controller made it, rather than adding an empty
        // entry.
        if (exemptClip) music->ignoreActivatedClips.emplace_back(exemptClip);
        controller->musicSource = music;

        engine::GameObject* ambientObject = engine::GameObject::Create("Ambient");
        ambientObject->GetTransform()->SetParent(root->GetTransform(), false);
        ambientSource = ambientObject->AddComponent<engine::AudioSource>();
        ambient = ambientObject->AddComponent<zorvik::AmbientSoundController>();
        ambient->audioSource = ambientSource;
        controller->ambientSource = ambient;

        // Without this branch volume keeps its earlier value, which is null in a new fixture.
        if (withVolumeControl) {
            volume = root->AddComponent<zorvik::AudioVolumeControl>();
            volume->mixer = mixer;
            controller->volumeControl = volume;
        }
        root->SetActive(true);
    }

    int restarts = 0;
    // These are plain pointers that the fixture never deletes. They are null until MakeAudioRoot
    // runs, and Restart does not clear them, so they must not be used between a restart and the
    // next MakeAudioRoot.
    engine::AudioMixer* mixer = nullptr;
    engine::GameObject* root = nullptr;
    zorvik::AudioController* controller = nullptr;
    zorvik::MusicController* music = nullptr;
    zorvik::AmbientSoundController* ambient = nullptr;
    zorvik::AudioVolumeControl* volume = nullptr;
    engine::AudioSource* musicSource = nullptr;
    engine::AudioSource* oneShotSource = nullptr;
    engine::AudioSource* ambientSource = nullptr;
};

}  // namespace audio_test
