/*
 * Checks how a sound definition selects clips, draws volume and pitch, decides whether it may
 * play, and passes its settings to an audio source. The first fixture works on definitions alone
 * and reads a selected clip back as an index. The second adds a mixer and an active audio root,
 * because missing settings are looked up in the root's defaults. A definition carries state
 * between calls (previous clip, last played frame, cached length), so the order of calls within a
 * test matters.
 */
#include "audiofx/SoundEffectDefinition.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "audiofx/AudioController.h"
#include "audiofx/AudioSourceExtensions.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using zorvik::SoundEffectDefinition;
using Selection = SoundEffectDefinition::ClipSelectionType;

class SoundEffectDefinitionTest : public testing_support::EngineTest {
protected:
    // Appends its clips to the fixture's list, so positions in that list match the definition's
    // own only if the list was empty before the call. A count of 0 adds nothing.
    SoundEffectDefinition* MakeDefinition(int clipCount, Selection method) {
        auto* definition = engine::World::CreateAsset<SoundEffectDefinition>("Jingle");
        definition->clipSelectionMethod = method;
        for (int i = 0; i < clipCount; ++i) {
            clips.push_back(engine::AudioClip::Create("Clip" + std::to_string(i), 1.0f));
            definition->clips.emplace_back(clips.back());
        }
        return definition;
    }

    // Compares by address and gives -1 for a clip that is not in the list, which is also how a
    // null selection shows up.
    int IndexOf(const engine::AudioClip* clip) const {
        for (size_t i = 0; i < clips.size(); ++i)
            if (clips[i] == clip) return static_cast<int>(i);
        return -1;
    }

    std::vector<engine::AudioClip*> clips;
};

// Five draws from three clips run past the end twice: wrapping gives 0 and 1 for the last two,
// while manual reset stays on 2. The stored previous clip and index must match the last draw.
TEST_F(SoundEffectDefinitionTest, SequentialListsWrapOrStopAtTheLastClip) {
    struct Case {
        Selection method;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {Selection::Sequential, {0, 1, 2, 0, 1}},
        {Selection::SequentialManualReset, {0, 1, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        // Without this the second case's clips would sit at 3 to 5 and its expected indices would
        // be wrong.
        clips.clear();
        SoundEffectDefinition* definition = MakeDefinition(3, c.method);
        std::vector<int> picked;
        for (size_t i = 0; i < c.expected.size(); ++i) picked.push_back(IndexOf(definition->SelectClip()));
        EXPECT_EQ(picked, c.expected) << static_cast<int>(c.method);
        EXPECT_EQ(definition->previousClip.Get(), clips[static_cast<size_t>(c.expected.back())]);
        EXPECT_EQ(definition->previousClipIndex, c.expected.back());
    }
}

TEST_F(SoundEffectDefinitionTest, RandomNeverRepeatsWithThreeOrMoreClipsAndReachesEveryClip) {
    SoundEffectDefinition* definition = MakeDefinition(4, Selection::RandomNoRepeat);
    std::vector<int> counts(4, 0);
    int previous = -1;
    for (int i = 0; i < 400; ++i) {
        const int index = IndexOf(definition->SelectClip());
        // Fatal on purpose: -1 cast to size_t below would index far outside counts.
        ASSERT_GE(index, 0);
        ASSERT_NE(index, previous) << "draw " << i;
        ++counts[static_cast<size_t>(index)];
        previous = index;
    }
    for (int count : counts) EXPECT_GT(count, 0);
}

// With nothing to choose between, selection returns null or the single clip without recording it,
// so the previous index stays -1 even after two draws.
TEST_F(SoundEffectDefinitionTest, EmptyAndSingleClipListsLeaveTheSelectionAlone) {
    SoundEffectDefinition* empty = MakeDefinition(0, Selection::Sequential);
    EXPECT_EQ(empty->SelectClip(), nullptr);
    EXPECT_EQ(empty->previousClipIndex, -1);

    SoundEffectDefinition* single = MakeDefinition(1, Selection::Sequential);
    EXPECT_EQ(single->SelectClip(), clips[0]);
    EXPECT_EQ(single->SelectClip(), clips[0]);
    EXPECT_EQ(single->previousClipIndex, -1);
    EXPECT_EQ(single->previousClip.Get(), nullptr);
    EXPECT_FALSE(Logged("Null clip"));
}

TEST_F(SoundEffectDefinitionTest, AHoleInTheListIsReportedAndGivesNoClip) {
    SoundEffectDefinition* definition = MakeDefinition(2, Selection::Sequential);
    // The definition now holds null, Clip0, Clip1, while the fixture's list still holds just the
    // two clips. The first draw hits the null entry and logs an error; the second moves on to
    // Clip0.
    definition->clips.insert(definition->clips.begin(), engine::Ref<engine::AudioClip>());
    EXPECT_EQ(definition->SelectClip(), nullptr);
    EXPECT_TRUE(Logged("Null clip in definition: Jingle", engine::LogLevel::Error));
    EXPECT_EQ(definition->SelectClip(), clips[0]) << "the hole still takes its turn";
}

// Every later draw is checked against the bounds, but one value that differs from the first is
// enough to show variation.
TEST_F(SoundEffectDefinitionTest, VolumeIsDrawnAfreshFromTheRange) {
    SoundEffectDefinition* definition = MakeDefinition(1, Selection::Sequential);
    EXPECT_FLOAT_EQ(definition->Volume(), 1.0f);  // 1..1 by default
    definition->volumeRange.SetMinMax(0.25f, 0.75f);
    bool varied = false;
    const float first = definition->Volume();
    for (int i = 0; i < 20; ++i) {
        const float volume = definition->Volume();
        EXPECT_GE(volume, 0.25f);
        EXPECT_LE(volume, 0.75f);
        varied = varied || volume != first;
    }
    EXPECT_TRUE(varied);
}

}  // namespace

namespace {

using zorvik::AudioController;
using zorvik::AudioSourceExtensions;
using zorvik::SoundEffectDefinition;

// Supplies what the fallbacks need: default settings that point to the SFX group, held by an audio
// root. A definition without a group of its own should end up on sfx.
class SoundDefinitionSettingsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mixer = engine::AudioMixer::Create("Mixer");
        sfx = mixer->AddGroup("SFX");
        defaults = engine::World::CreateAsset<SoundEffectDefinition>("Defaults");
        defaults->audioMixerGroup = sfx;
        engine::GameObject* root = engine::GameObject::Create("Audio");
        // Kept inactive until the controller has its default settings, so that it never becomes
        // active without them.
        root->SetActive(false);
        root->AddComponent<AudioController>()->defaultAudioSourceSettings = defaults;
        root->SetActive(true);
    }

    SoundEffectDefinition* Definition(std::string name, std::initializer_list<float> lengths) {
        auto* definition = engine::World::CreateAsset<SoundEffectDefinition>(std::move(name));
        for (float length : lengths) definition->clips.emplace_back(engine::AudioClip::Create("Clip", length));
        return definition;
    }

    engine::AudioSource* Source() { return engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>(); }

    engine::AudioMixer* mixer = nullptr;
    engine::AudioMixerGroup* sfx = nullptr;
    SoundEffectDefinition* defaults = nullptr;
};

// Four draws over three clips give 0, 1, 2, 2. The reset forgets the previous clip, so the next
// draw begins at the first entry; a null definition is accepted.
TEST_F(SoundDefinitionSettingsTest, ManualResetStartsTheListAgain) {
    SoundEffectDefinition* definition = Definition("Steps", {1.0f, 1.0f, 1.0f});
    definition->clipSelectionMethod = SoundEffectDefinition::ClipSelectionType::SequentialManualReset;
    for (int i = 0; i < 4; ++i) definition->SelectClip();
    EXPECT_EQ(definition->previousClipIndex, 2);
    SoundEffectDefinition::ResetClipSelection(definition);
    SoundEffectDefinition::ResetClipSelection(nullptr);
    EXPECT_EQ(definition->previousClip.Get(), nullptr);
    EXPECT_EQ(definition->SelectClip(), definition->clips[0].Get());
}

TEST_F(SoundDefinitionSettingsTest, LongestLengthCountsDelayLowestPitchAndSubSoundsOneLevelDeep) {
    SoundEffectDefinition* definition = Definition("Blast", {2.0f, 1.0f});
    definition->delay.SetMinMax(0.0f, 0.5f);
    definition->pitchRange.SetMinMax(0.5f, 1.0f);
    // Largest delay plus the longest clip at the lowest pitch: 0.5 + 2.0 / 0.5 = 4.5.
    EXPECT_FLOAT_EQ(definition->GetMaxLength(0), 4.5f);
    // Worked out again, this clip would give 0.5 + 10 / 0.5 = 20.5, so an unchanged 4.5 shows the
    // cached value.
    definition->clips.emplace_back(engine::AudioClip::Create("Longer", 10.0f));
    EXPECT_FLOAT_EQ(definition->GetMaxLength(0), 4.5f) << "the first answer is kept";

    SoundEffectDefinition* empty = Definition("Nothing", {});
    EXPECT_EQ(empty->GetMaxLength(0), 0.0f);
    empty->clips.emplace_back(engine::AudioClip::Create("Late", 1.5f));
    EXPECT_FLOAT_EQ(empty->GetMaxLength(0), 1.5f) << "no list is not cached";

    // A sub-sound's own sub-sounds are not followed.
    SoundEffectDefinition* top = Definition("Top", {1.0f});
    SoundEffectDefinition* middle = Definition("Middle", {3.0f});
    SoundEffectDefinition* deep = Definition("Deep", {9.0f});
    middle->simaltaniousSounds.emplace_back(deep);
    top->simaltaniousSounds.emplace_back(middle);
    top->simaltaniousSounds.emplace_back(nullptr);
    // The larger of Top's 1 and Middle's 3; following Deep would give 9. The null entry is
    // skipped.
    EXPECT_FLOAT_EQ(top->GetMaxLength(0), 3.0f);
}

TEST_F(SoundDefinitionSettingsTest, PlayChanceSpreadsPlaysOverRequests) {
    struct Case {
        float chance;
        int low;
        int high;
    };
    // Chances of 1 and 0 must be exact; the other two allow 50 plays either side of the expected
    // 250 and 500.
    const Case cases[] = {{1.0f, 1000, 1000}, {0.0f, 0, 0}, {0.25f, 200, 300}, {0.5f, 450, 550}};
    for (const Case& c : cases) {
        SoundEffectDefinition* definition = Definition("Chance", {1.0f});
        definition->playChance = c.chance;
        // No frame is numbered -1, so the one-play-per-frame rule cannot refuse a request and the
        // count depends on the chance alone.
        definition->LastPlayedFrame = -1;
        int plays = 0;
        for (int i = 0; i < 1000; ++i) plays += SoundEffectDefinition::ShouldPlay(definition) ? 1 : 0;
        EXPECT_GE(plays, c.low) << c.chance;
        EXPECT_LE(plays, c.high) << c.chance;
    }
    EXPECT_FALSE(SoundEffectDefinition::ShouldPlay(nullptr));
}

// Asking does not update LastPlayedFrame, so the test sets it by hand in place of a voice. Loops
// and definitions with onePlayPerFrame off are exempt, and a new frame lifts the refusal.
TEST_F(SoundDefinitionSettingsTest, OnePlayPerFrameRefusesOnlyOnceAVoiceStartedItThisFrame) {
    // Frame 0 must be over, because a new definition's last played frame is 0 and would count as a
    // start in it.
    RunFrames(3);
    SoundEffectDefinition* definition = Definition("Shot", {1.0f});
    EXPECT_TRUE(SoundEffectDefinition::ShouldPlay(definition));
    EXPECT_TRUE(SoundEffectDefinition::ShouldPlay(definition)) << "asking does not block";
    definition->LastPlayedFrame = static_cast<int>(engine::Time::FrameCount());
    EXPECT_FALSE(SoundEffectDefinition::ShouldPlay(definition));
    definition->loop = true;
    EXPECT_TRUE(SoundEffectDefinition::ShouldPlay(definition));
    definition->loop = false;
    definition->onePlayPerFrame = false;
    EXPECT_TRUE(SoundEffectDefinition::ShouldPlay(definition));
    RunFrame();
    definition->onePlayPerFrame = true;
    EXPECT_TRUE(SoundEffectDefinition::ShouldPlay(definition));
}

// Ranges with equal ends make the drawn volume and pitch exact. The source is reused for the later
// calls, so what they leave alone can be seen.
TEST_F(SoundDefinitionSettingsTest, SettingsAreCopiedOntoTheSource) {
    SoundEffectDefinition* definition = Definition("Engine", {2.0f});
    engine::AudioMixerGroup* level = mixer->AddGroup("LevelSFX");
    definition->audioMixerGroup = level;
    definition->volumeRange.SetMinMax(0.5f, 0.5f);
    definition->pitchRange.SetMinMax(1.5f, 1.5f);
    definition->panStereo = -0.5f;
    definition->spatialBlend = 1.0f;
    definition->spread = 90.0f;
    definition->dopplerLevel = 0.25f;
    definition->rolloffMode = engine::AudioRolloffMode::Custom;
    definition->rolloffDistance.SetMinMax(5.0f, 50.0f);
    definition->priority = 10;
    definition->loop = true;

    engine::AudioSource* source = Source();
    EXPECT_EQ(SoundEffectDefinition::SetAudioSourceSettings(definition, source, true), definition->clips[0].Get());
    EXPECT_EQ(source->clip.Get(), definition->clips[0].Get());
    EXPECT_EQ(source->outputAudioMixerGroup.Get(), level);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    EXPECT_FLOAT_EQ(source->pitch, 1.5f);
    EXPECT_FLOAT_EQ(source->panStereo, -0.5f);
    EXPECT_FLOAT_EQ(source->spatialBlend, 1.0f);
    EXPECT_FLOAT_EQ(source->spread, 90.0f);
    EXPECT_FLOAT_EQ(source->dopplerLevel, 0.25f);
    EXPECT_EQ(source->rolloffMode, engine::AudioRolloffMode::Linear) << "a custom curve plays as linear";
    EXPECT_FLOAT_EQ(source->minDistance, 5.0f);
    EXPECT_FLOAT_EQ(source->maxDistance, 50.0f);
    EXPECT_EQ(source->priority, 10);
    EXPECT_TRUE(source->loop);
    EXPECT_FALSE(Logged("Mixer group not set"));

    // Without setClip the source keeps its clip, yet the definition's selection moves on.
    SoundEffectDefinition* steps = Definition("Steps", {1.0f, 1.0f});
    steps->clipSelectionMethod = SoundEffectDefinition::ClipSelectionType::Sequential;
    // The return value is the clip the source ends up with, here the one left by the first
    // definition. Steps still goes from -1 to 0, so the call uses up a turn.
    EXPECT_EQ(SoundEffectDefinition::SetAudioSourceSettings(steps, source, false), definition->clips[0].Get());
    EXPECT_EQ(steps->previousClipIndex, 0);
    EXPECT_EQ(source->outputAudioMixerGroup.Get(), sfx) << "no group: the default settings' group";
    EXPECT_TRUE(Logged("Mixer group not set in definition: Steps", engine::LogLevel::Info));

    // A null definition clears the clip already on the source; a null source just gives null.
    EXPECT_EQ(SoundEffectDefinition::SetAudioSourceSettings(nullptr, source, true), nullptr);
    EXPECT_EQ(source->clip.Get(), nullptr);
    EXPECT_EQ(SoundEffectDefinition::SetAudioSourceSettings(definition, nullptr, true), nullptr);
}

// The value passed in is used when the definition is null; otherwise the definition wins, as with
// pitch 2.0 over 1.0. The mixer group takes no such value and comes from the root's default
// settings.
TEST_F(SoundDefinitionSettingsTest, StaticHelpersFallBackToTheirDefaults) {
    engine::AudioClip* fallback = engine::AudioClip::Create("Fallback", 1.0f);
    EXPECT_EQ(SoundEffectDefinition::GetRandomClip(nullptr, fallback), fallback);
    const std::vector<engine::Ref<engine::AudioClip>> list{fallback};
    EXPECT_EQ(SoundEffectDefinition::GetRandomClip(nullptr, list), fallback);
    EXPECT_EQ(SoundEffectDefinition::GetRandomClip(nullptr, std::vector<engine::Ref<engine::AudioClip>>{}), nullptr);
    SoundEffectDefinition* definition = Definition("Own", {1.0f});
    EXPECT_EQ(SoundEffectDefinition::GetRandomClip(definition, fallback), definition->clips[0].Get());
    definition->pitchRange.SetMinMax(2.0f, 2.0f);
    definition->volumeRange.SetMinMax(0.3f, 0.3f);
    EXPECT_FLOAT_EQ(SoundEffectDefinition::GetRandomPitch(definition, 1.0f), 2.0f);
    EXPECT_FLOAT_EQ(SoundEffectDefinition::GetRandomPitch(nullptr, 0.7f), 0.7f);
    EXPECT_FLOAT_EQ(SoundEffectDefinition::GetVolume(definition, 1.0f), 0.3f);
    EXPECT_FLOAT_EQ(SoundEffectDefinition::GetVolume(nullptr, 0.9f), 0.9f);
    EXPECT_EQ(SoundEffectDefinition::GetAudioMixerGroup(nullptr), sfx);
}

// The result is the clip's length divided by pitch, 3 / 2 = 1.5 seconds here. Zero means nothing
// was played: no clips, an object of another type, a null sound or a null source.
TEST_F(SoundDefinitionSettingsTest, PlayingOnAPlainSourceReportsHowLongItPlays) {
    engine::AudioSource* source = Source();
    SoundEffectDefinition* definition = Definition("Beep", {3.0f});
    definition->pitchRange.SetMinMax(2.0f, 2.0f);
    EXPECT_FLOAT_EQ(AudioSourceExtensions::Play(source, definition), 1.5f);
    EXPECT_TRUE(source->IsPlaying());

    SoundEffectDefinition* empty = Definition("Empty", {});
    EXPECT_EQ(AudioSourceExtensions::Play(source, empty), 0.0f);
    EXPECT_FALSE(source->IsPlaying()) << "the source is stopped first";

    engine::AudioClip* clip = engine::AudioClip::Create("Bare", 1.0f);
    // Differs from the 2 left by the first play, so 1 / 4 = 0.25 shows that the source's current
    // pitch is used.
    source->pitch = 4.0f;
    EXPECT_FLOAT_EQ(AudioSourceExtensions::Play(source, clip), 0.25f) << "a bare clip keeps the source's pitch";
    EXPECT_EQ(source->clip.Get(), clip);
    EXPECT_EQ(AudioSourceExtensions::Play(source, mixer), 0.0f);
    EXPECT_EQ(AudioSourceExtensions::Play(source, nullptr), 0.0f);
    EXPECT_EQ(AudioSourceExtensions::Play(nullptr, clip), 0.0f);
}

TEST_F(SoundDefinitionSettingsTest, AddedSourcesTakeTheDefaultSettingsAndALaterRootReplacesTheFirst) {
    engine::GameObject* object = engine::GameObject::Create("Prop");
    engine::AudioSource* source = AudioSourceExtensions::AddAudioSource(object);
    EXPECT_FALSE(source->playOnAwake);
    EXPECT_EQ(source->outputAudioMixerGroup.Get(), sfx);
    EXPECT_EQ(source->rolloffMode, engine::AudioRolloffMode::Linear);

    SoundEffectDefinition* own = Definition("Own", {1.0f});
    own->audioMixerGroup = mixer->GetMaster();
    EXPECT_EQ(AudioSourceExtensions::AddAudioSource(object, own)->outputAudioMixerGroup.Get(), mixer->GetMaster());

    AudioController* first = AudioController::GetInstance();
    engine::GameObject* second = engine::GameObject::Create("Audio2");
    second->SetActive(false);
    second->AddComponent<AudioController>()->defaultAudioSourceSettings = own;
    second->SetActive(true);
    EXPECT_NE(AudioController::GetInstance(), first);
    EXPECT_EQ(AudioController::DefaultAudioSourceSettings(), own);
    // Destroying the newer root leaves no instance at all: the first controller still exists but
    // does not take its place back.
    engine::Object::DestroyImmediate(second);
    EXPECT_FALSE(AudioController::InstanceExists());
}

}  // namespace
