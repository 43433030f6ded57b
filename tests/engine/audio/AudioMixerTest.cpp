/*
 * Checks that a mixer finds its groups by name, that a source's output group compares by identity,
 * and that exposed parameters can be set, read and cleared by name. Destroying the mixer at the
 * end must also empty the source's reference to its group.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using AudioMixerTest = testing_support::EngineTest;

TEST_F(AudioMixerTest, GroupsCompareAndParametersAreSetByName) {
    engine::AudioMixer* mixer = engine::AudioMixer::Create("Main");
    engine::AudioMixerGroup* sfx = mixer->AddGroup("SFX");
    engine::AudioMixerGroup* music = mixer->AddGroup("Music");
    mixer->AddGroup("LevelSFX");
    EXPECT_EQ(mixer->FindGroup("SFX"), sfx);
    EXPECT_EQ(mixer->GetMaster()->GetName(), "Master");
    // Matches part of a name, so LevelSFX counts too, whereas FindGroup took the exact one.
    EXPECT_EQ(mixer->FindMatchingGroups("SFX").size(), 2u);
    EXPECT_EQ(sfx->GetAudioMixer(), mixer);

    engine::GameObject* go = engine::GameObject::Create("Speaker");
    auto* source = go->AddComponent<engine::AudioSource>();
    source->outputAudioMixerGroup = sfx;
    const engine::Ref<engine::AudioMixerGroup> sfxRef(sfx);
    EXPECT_TRUE(source->outputAudioMixerGroup == sfxRef);
    EXPECT_FALSE(source->outputAudioMixerGroup == engine::Ref<engine::AudioMixerGroup>(music));

    mixer->ExposeParameter("MusicVolume", 0.0f);
    float value = 1.0f;
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80.0f));
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -80.0f);
    // Clearing returns the parameter to the 0 it was exposed with.
    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, 0.0f);
    // A value no parameter holds, to show that a failed read leaves the output argument untouched.
    value = 3.0f;
    EXPECT_FALSE(mixer->SetFloat("Unknown", 1.0f));
    EXPECT_FALSE(mixer->GetFloat("Unknown", value));
    EXPECT_FLOAT_EQ(value, 3.0f);

    engine::Object::DestroyImmediate(mixer);
    EXPECT_TRUE(source->outputAudioMixerGroup == nullptr) << "groups go with their mixer";
}

}  // namespace
