/*
 * Checks the volume switches from three sides: the static getters, the stored preferences and the
 * effect on mixer, listener, music and ambient loop. Most of these tests store any preferences
 * first, call Start to build the root, then toggle a switch and compare all sides. A second
 * fixture tests the stack that picks one active audio listener by priority, and the marker
 * component that exempts a source from a pause.
 */
#include "audiofx/AudioVolumeControl.h"

#include <filesystem>

#include "AudioRootFixture.h"
#include "audiofx/AudioListenerStack.h"
#include "audiofx/PausedSoundListener.h"
#include "engine/audio/AudioListener.h"
#include "engine/io/Preferences.h"
#include "engine/render/Camera.h"

namespace {

using zorvik::AudioVolumeControl;
using engine::Preferences;

class AudioVolumeControlTest : public audio_test::AudioRootTest {
protected:
    // Preferences meant to apply at startup have to be written before this call. The back
    // reference to the controller is set after the root is activated but before the first frame
    // runs.
    void Start() {
        MakeAudioRoot(Clip("LevelLoop", 60.0f), true);
        volume->audioController = controller;
        RunFrame();
    }
    float Parameter(const char* name) const {
        float value = 0.0f;
        mixer->GetFloat(name, value);
        return value;
    }
};

TEST_F(AudioVolumeControlTest, AFirstRunKeepsTheDefaultsAndWritesNothing) {
    Start();
    EXPECT_FALSE(AudioVolumeControl::GetMuteMusic());
    EXPECT_FALSE(AudioVolumeControl::GetMuteAllSound());
    EXPECT_FLOAT_EQ(AudioVolumeControl::GetVolume(), 1.0f);
    EXPECT_TRUE(music->Activated());
    EXPECT_TRUE(musicSource->ignoreListenerVolume);
    // Reading the defaults must not store them, so the keys stay absent and no preferences file
    // appears on disk.
    for (const char* key : {"MUTE_MUSIC", "MUTE_SFX", "VOLUME"}) EXPECT_FALSE(Preferences::HasKey(key)) << key;
    EXPECT_FALSE(std::filesystem::exists(Preferences::FilePath()));
}

TEST_F(AudioVolumeControlTest, StoredSettingsApplyAtStart) {
    Preferences::SetInt("MUTE_MUSIC", 1);
    Preferences::SetInt("MUTE_SFX", 1);
    Preferences::SetFloat("VOLUME", 0.25f);
    Start();
    EXPECT_TRUE(AudioVolumeControl::GetMuteMusic());
    EXPECT_FALSE(music->Activated());
    EXPECT_FALSE(musicSource->IsPlaying());
    // With the music muted from the start, the ambient loop takes over in its place.
    EXPECT_TRUE(ambient->Activated());
    EXPECT_TRUE(AudioVolumeControl::GetMuteAllSound());
    EXPECT_FLOAT_EQ(Parameter("SFXVolume"), -80.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::GetVolume(), 0.25f);
    EXPECT_EQ(Preferences::GetInt("MUTE_MUSIC"), 1);
}

TEST_F(AudioVolumeControlTest, AStoredVolumeOutsideTheRangeIsClampedAndLogged) {
    struct Case {
        const char* stored;
        float expected;
    };
    // 3 is cut to the upper limit 1, -2 is raised to the lower limit 0, and text that is no number
    // gives the default 1.
    for (const Case c : {Case{"3", 1.0f}, Case{"-2", 0.0f}, Case{"loud", 1.0f}}) {
        SCOPED_TRACE(c.stored);
        // This has to come before the preference is written, because it switches to a new store.
        // It also keeps the root and static values of the previous case from deciding the result.
        Restart();
        // The text case is stored under the same key with the wrong type; std::stof would throw on
        // it.
        if (std::string(c.stored) == "loud")
            Preferences::SetString("VOLUME", c.stored);
        else
            Preferences::SetFloat("VOLUME", std::stof(c.stored));
        Start();
        EXPECT_FLOAT_EQ(AudioVolumeControl::GetVolume(), c.expected);
        EXPECT_FLOAT_EQ(engine::AudioListener::GetVolume(), c.expected);
        // The corrected value is written back. The default of -1 lies outside the range, so a
        // missing key cannot pass for the expected 0 of the second case.
        EXPECT_FLOAT_EQ(Preferences::GetFloat("VOLUME", -1.0f), c.expected);
        EXPECT_TRUE(Logged("VOLUME", engine::LogLevel::Warning));
    }
}

TEST_F(AudioVolumeControlTest, TogglingSoundEffectsClosesAndOpensTheGroupAndTellsTheScreens) {
    Start();
    int raised = 0;
    // Added after Start, so only the two toggles below are counted, not anything raised while the
    // settings were applied.
    AudioVolumeControl::onSoundMuteChanged.Add(nullptr, [&raised] { ++raised; });
    volume->ToggleSFXMute();
    EXPECT_FLOAT_EQ(Parameter("SFXVolume"), -80.0f);
    EXPECT_EQ(Preferences::GetInt("MUTE_SFX"), 1);
    volume->ToggleSFXMute();
    EXPECT_FLOAT_EQ(Parameter("SFXVolume"), 0.0f);
    EXPECT_EQ(Preferences::GetInt("MUTE_SFX"), 0);
    EXPECT_EQ(raised, 2);
}

TEST_F(AudioVolumeControlTest, MusicSwitchHandsOverBetweenMusicAndAmbientLoop) {
    Start();
    int raised = 0;
    AudioVolumeControl::onMusicMuteChanged.Add(nullptr, [&raised] { ++raised; });
    volume->ToggleMusicMute();
    EXPECT_FALSE(music->Activated());
    EXPECT_TRUE(ambient->Activated());
    volume->ToggleMusicMute();
    EXPECT_TRUE(music->Activated());
    EXPECT_FALSE(ambient->Activated());
    // The default of -1 tells a stored 0 from a missing key: switching the music back on must
    // write the setting, not just leave it out.
    EXPECT_EQ(Preferences::GetInt("MUTE_MUSIC", -1), 0);
    EXPECT_EQ(raised, 2);
    RunSeconds(2.5);  // the default track comes back by itself
    EXPECT_TRUE(musicSource->IsPlaying());
}

TEST_F(AudioVolumeControlTest, WithoutTheAudioRootTheMusicSwitchOnlyStoresAndTells) {
    // The component stands alone here, with neither mixer nor controller set, so the switch must
    // cope with both being null and still update the static flag, the preference and the event.
    auto* lone = engine::GameObject::Create("Volume")->AddComponent<AudioVolumeControl>();
    RunFrame();
    int raised = 0;
    AudioVolumeControl::onMusicMuteChanged.Add(nullptr, [&raised] { ++raised; });
    lone->MuteMusic(true);
    EXPECT_TRUE(AudioVolumeControl::GetMuteMusic());
    EXPECT_EQ(Preferences::GetInt("MUTE_MUSIC"), 1);
    EXPECT_EQ(raised, 1);
}

TEST_F(AudioVolumeControlTest, TheMasterVolumeLowersEffectsButNotTheMusic) {
    Start();
    auto* effect = engine::GameObject::Create("Gun")->AddComponent<engine::AudioSource>();
    volume->SetVolume(0.5f);
    // A new source follows the listener volume, so its full volume of 1 becomes 0.5. The music
    // source has ignoreListenerVolume set and stays at the volume its controller reports.
    EXPECT_FLOAT_EQ(effect->EffectiveVolume(), 0.5f);
    EXPECT_FLOAT_EQ(musicSource->EffectiveVolume(), music->MusicVolume());
    EXPECT_FLOAT_EQ(Preferences::GetFloat("VOLUME"), 0.5f);
}

class AudioListenerStackTest : public testing_support::EngineTest {
protected:
    struct Entry {
        zorvik::AudioListenerStack* stack;
        engine::AudioListener* listener;
        engine::Camera* camera;
    };
    // Makes a listener with a stack entry and one camera it controls. The object is inactive while
    // priority and camera are filled in, so the entry joins the stack with its final values. The
    // camera sits on an object of its own, so its state changes only through the stack.
    static Entry MakeEntry(const char* name, int priority) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        auto* listener = object->AddComponent<engine::AudioListener>();
        auto* camera = engine::GameObject::Create(std::string(name) + "Camera")->AddComponent<engine::Camera>();
        auto* stack = object->AddComponent<zorvik::AudioListenerStack>();
        stack->stackPriority = priority;
        stack->disableCameras.emplace_back(camera);
        object->SetActive(true);
        return {stack, listener, camera};
    }
};

TEST_F(AudioListenerStackTest, OnlyTheHighestPriorityListenerHearsAndItsCamerasAreOn) {
    const Entry hero = MakeEntry("Hero", 5);
    const Entry ui = MakeEntry("UI", 0);
    RunFrame();
    EXPECT_EQ(zorvik::AudioListenerStack::Listeners().size(), 2u);
    EXPECT_TRUE(hero.listener->IsEnabled());
    EXPECT_TRUE(hero.camera->IsEnabled());
    EXPECT_FALSE(ui.listener->IsEnabled());
    EXPECT_FALSE(ui.camera->IsEnabled());

    // No frame runs between this call and the checks: leaving the stack hands over to the next
    // listener at once.
    hero.stack->SetEnabled(false);
    EXPECT_TRUE(ui.listener->IsEnabled());
    EXPECT_TRUE(ui.camera->IsEnabled());
    EXPECT_EQ(zorvik::AudioListenerStack::Listeners().size(), 1u);

    hero.stack->SetEnabled(true);
    EXPECT_TRUE(hero.listener->IsEnabled());
    EXPECT_FALSE(ui.listener->IsEnabled());

    // Destroying the top entry must take it out of the static list. Switching the remaining entry
    // off and on then registers it again, and a size of 1 shows that it is neither doubled nor
    // joined by the destroyed one.
    engine::Object::DestroyImmediate(hero.stack->GetGameObject());
    ui.stack->SetEnabled(false);
    ui.stack->SetEnabled(true);
    EXPECT_EQ(zorvik::AudioListenerStack::Listeners().size(), 1u);
    EXPECT_TRUE(ui.listener->IsEnabled());
}

TEST_F(AudioListenerStackTest, APausedSoundListenerLetsItsSourcePlayThroughAPause) {
    engine::GameObject* object = engine::GameObject::Create("Jingle");
    auto* source = object->AddComponent<engine::AudioSource>();
    // No frame is run, so everything checked below happens while the component is being added. The
    // source is already on the object by then, ready to be found. The marker sets the flag, logs
    // its warning and ends up disabled.
    auto* marker = object->AddComponent<zorvik::PausedSoundListener>();
    EXPECT_TRUE(source->ignoreListenerPause);
    EXPECT_FALSE(marker->IsEnabled());
    EXPECT_TRUE(Logged("no longer needed?", engine::LogLevel::Warning));
}

}  // namespace
