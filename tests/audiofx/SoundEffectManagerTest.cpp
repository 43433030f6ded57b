/*
 * Runs the sound manager frame by frame and checks how it hands out pooled voices, enforces
 * limits, grows its pools and puts finished voices to sleep. Play takes a voice from the
 * one-source pool, or from the five-source pool when the definition has sub-sounds; later frames
 * move the voice with its source and retire it. All tests but one build an audio root that carries
 * the controller, the manager and the 2D source. Both frame count and game time matter, since
 * starts are limited per frame and a voice's grace is measured in both.
 */
#include "audiofx/SoundEffectManager.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "audiofx/AudioController.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectInstance.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::AudioController;
using zorvik::SoundEffectDefinition;
using zorvik::SoundEffectInstance;
using zorvik::SoundEffectManager;
using Steal = SoundEffectDefinition::StealBehaviour;

// The audio root is built by the tests and not in SetUp, because one of them needs a manager
// without it. The pointers stay null until a Make function sets them.
class SoundEffectManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RunFrames(3);  // past frame 0, which every new definition counts as its last start
    }

    // The audio root as the game makes it: the root first, so the voices are made under it.
    void MakeAudioRoot() {
        defaults = engine::World::CreateAsset<SoundEffectDefinition>("Defaults");
        defaults->audioMixerGroup = engine::AudioMixer::Create("Mixer")->AddGroup("SFX");
        root = engine::GameObject::Create("AudioRoot");
        // Inactive while the parts are added, so the manager starts with the default settings and
        // its 2D source in place. Activation then creates the voices.
        root->SetActive(false);
        root->AddComponent<AudioController>()->defaultAudioSourceSettings = defaults;
        manager = root->AddComponent<SoundEffectManager>();
        manager->audioSource2D = root->AddComponent<engine::AudioSource>();
        root->SetActive(true);
    }
    // The object is already active, so the manager starts as soon as it is added, with no audio
    // controller present.
    void MakeManagerWithoutRoot() {
        manager = engine::GameObject::Create("Sounds")->AddComponent<SoundEffectManager>();
    }

    SoundEffectDefinition* Definition(std::string name, std::initializer_list<float> lengths) {
        auto* definition = engine::World::CreateAsset<SoundEffectDefinition>(std::move(name));
        for (float length : lengths)
            definition->clips.emplace_back(engine::AudioClip::Create(definition->GetName() + "Clip", length));
        return definition;
    }
    static engine::GameObject* Source(std::string name, engine::Vector3 position) {
        engine::GameObject* object = engine::GameObject::Create(std::move(name));
        object->GetTransform()->SetPosition(position);
        return object;
    }

    engine::GameObject* root = nullptr;
    SoundEffectManager* manager = nullptr;
    SoundEffectDefinition* defaults = nullptr;
};

TEST_F(SoundEffectManagerTest, StartUpMakesTheVoicesUnderTheAudioRootAndPutsThemToSleep) {
    MakeAudioRoot();
    const auto& voices = SoundEffectManager::SoundInstances();
    const auto& simVoices = SoundEffectManager::SimSoundInstances();
    ASSERT_EQ(voices.size(), 40u);
    ASSERT_EQ(simVoices.size(), 4u);
    EXPECT_EQ(SoundEffectManager::GetInstance(), manager);
    EXPECT_EQ(voices[0]->GetGameObject()->GetName(), "SoundInstance");
    EXPECT_EQ(simVoices[0]->GetGameObject()->GetName(), "SimSoundInstance");
    EXPECT_EQ(voices[0]->AudioSources.size(), 1u);
    EXPECT_EQ(simVoices[3]->AudioSources.size(), 5u);
    EXPECT_EQ(voices[7]->GetTransform()->GetParent(), root->GetTransform());
    EXPECT_FALSE(simVoices[0]->AudioSources[4]->playOnAwake);
    // With the frame counter at 3, this lies far outside the two-frame grace, so a voice that has
    // not played can sleep after one frame.
    EXPECT_EQ(voices[0]->startFrame, -100);

    RunFrame();
    EXPECT_FALSE(voices[0]->IsEnabled());
    EXPECT_FALSE(voices[0]->AudioSource()->IsEnabled());
    EXPECT_EQ(manager->activeEffects, 0);

    engine::Object::DestroyImmediate(manager);
    EXPECT_TRUE(Logged("Sound Instance Count 40", engine::LogLevel::Info));
    EXPECT_TRUE(Logged("Sim Sound Instance Count 4", engine::LogLevel::Info));
}

// No voiceLimit is set, so the default of 3 applies: the fourth play takes over the first voice or
// gives null, and the count stays at 3. With equal priorities, LowestPriority also settles on the
// oldest.
TEST_F(SoundEffectManagerTest, TheVoiceLimitTakesOverTheOldestOrRefuses) {
    MakeAudioRoot();
    for (const Steal steal : {Steal::Oldest, Steal::LowestPriority, Steal::DoNotPlay}) {
        SoundEffectDefinition* definition = Definition("Gun", {5.0f});
        definition->steal = steal;
        engine::GameObject* gun = Source("Gun", {1.0f, 2.0f, 3.0f});
        std::vector<SoundEffectInstance*> started;
        for (int i = 0; i < 3; ++i) {
            started.push_back(SoundEffectManager::Play(definition, gun, 0.0f, 0));
            ASSERT_NE(started.back(), nullptr);
            // Needed for two reasons: a definition starts once per frame by default, and different
            // start frames are what make started[0] the oldest.
            RunFrame();
        }
        EXPECT_EQ(SoundEffectManager::GetVoiceCount(definition), 3);
        SoundEffectInstance* fourth = SoundEffectManager::Play(definition, gun, 0.0f, 0);
        if (steal == Steal::DoNotPlay) {
            EXPECT_EQ(fourth, nullptr);
        } else {
            EXPECT_EQ(fourth, started[0]) << static_cast<int>(steal);
            EXPECT_EQ(fourth->startFrame, static_cast<int>(engine::Time::FrameCount()));
        }
        EXPECT_EQ(SoundEffectManager::GetVoiceCount(definition), 3);
        for (SoundEffectInstance* voice : started) voice->Stop();
        // Gives the stopped voices time to pass their grace and fall asleep before the next case.
        RunFrames(3);
    }

    SoundEffectDefinition* silent = Definition("Muted", {1.0f});
    silent->voiceLimit = 0;
    EXPECT_EQ(SoundEffectManager::Play(silent, root, 0.0f, 0), nullptr) << "a limit of 0 has nothing to take over";
}

TEST_F(SoundEffectManagerTest, AReservedVoiceCanBeTakenOverByItsOwnDefinition) {
    MakeAudioRoot();
    SoundEffectDefinition* definition = Definition("Charge", {5.0f});
    definition->voiceLimit = 1;
    SoundEffectInstance* held = SoundEffectManager::Play(definition, root, 0.0f, 0);
    ASSERT_NE(held, nullptr);
    held->Reserve();
    // Within the same frame the second play would be refused by the once-per-frame rule, and the
    // takeover would go untested.
    RunFrame();
    EXPECT_EQ(SoundEffectManager::Play(definition, root, 0.0f, 0), held);
    EXPECT_TRUE(held->reserved) << "the holder's flag stays";
}

// Bare clips have no definition, so no voice limit or once-per-frame rule stops 40 plays in one
// frame from using up the pool. The 10 second clip outlasts the frames run later, which keeps 41
// voices active.
TEST_F(SoundEffectManagerTest, AFullPoolGrowsWithAWarning) {
    MakeAudioRoot();
    engine::AudioClip* clip = engine::AudioClip::Create("Hum", 10.0f);
    for (int i = 0; i < 40; ++i) ASSERT_NE(SoundEffectManager::Play(clip, root), nullptr);
    EXPECT_FALSE(Logged("New Sound Instance"));
    SoundEffectInstance* extra = SoundEffectManager::Play(clip, root);
    ASSERT_NE(extra, nullptr);
    EXPECT_TRUE(Logged("New Sound Instance", engine::LogLevel::Warning));
    EXPECT_TRUE(extra->IsPlaying());
    EXPECT_EQ(extra->GetTransform()->GetParent(), root->GetTransform());
    RunFrames(5);
    EXPECT_EQ(SoundEffectManager::SoundInstances().size(), 41u);
    EXPECT_EQ(manager->activeEffects, 41);

    // The five-source list grows the same way.
    SoundEffectDefinition* layered = Definition("Layered", {10.0f});
    // One sub-sound sends the play to the five-source pool. That pool has 4 voices, so the limit
    // is raised to 10 and onePlayPerFrame turned off to let a fifth play in the same frame
    // overflow it.
    layered->simaltaniousSounds.emplace_back(Definition("Layer", {10.0f}));
    layered->voiceLimit = 10;
    layered->onePlayPerFrame = false;
    for (int i = 0; i < 5; ++i) ASSERT_NE(SoundEffectManager::Play(layered, root, 0.0f, 0), nullptr);
    EXPECT_TRUE(Logged("New Sim Sound Instance", engine::LogLevel::Warning));
    EXPECT_EQ(SoundEffectManager::SimSoundInstances().size(), 5u);
    EXPECT_EQ(SoundEffectManager::GetVoiceCount(layered), 5);
}

// Source 0 takes the main clip and sources 1 to 4 take sub-sounds in list order. With Hollow
// inserted the order is Layer0, Hollow, Layer1 to Layer4; Hollow uses no source, so Layer3 lands
// on source 4 and Layer4 is left out.
TEST_F(SoundEffectManagerTest, SubDefinitionsPlayOnTheExtraSourcesOfAFiveSourceVoice) {
    MakeAudioRoot();
    SoundEffectDefinition* explosion = Definition("Explosion", {1.0f});
    explosion->delay.SetMinMax(0.0f, 0.0f);
    std::vector<SoundEffectDefinition*> layers;
    for (int i = 0; i < 5; ++i) {
        // Lengths run from 1 to 5 seconds, so a voice length of 4 also shows that the left-out
        // Layer4 is not counted.
        layers.push_back(Definition("Layer" + std::to_string(i), {1.0f + static_cast<float>(i)}));
        explosion->simaltaniousSounds.emplace_back(layers.back());
    }
    // A sub-definition without a clip leaves its source to the next one.
    explosion->simaltaniousSounds.insert(explosion->simaltaniousSounds.begin() + 1, Definition("Hollow", {}));

    SoundEffectInstance* voice = SoundEffectManager::Play(explosion, root, 0.0f, 0);
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->AudioSources.size(), 5u);
    EXPECT_EQ(voice->activeAudioSourceCount, 5);
    EXPECT_EQ(voice->AudioSources[0]->clip.Get(), explosion->clips[0].Get());
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(voice->AudioSources[i + 1]->clip.Get(), layers[i]->clips[0].Get()) << i;
        EXPECT_TRUE(voice->AudioSources[i + 1]->IsPlaying()) << i;
    }
    EXPECT_FLOAT_EQ(voice->Length, 4.0f) << "the longest of the sub-sounds that played";
    EXPECT_FLOAT_EQ(SoundEffectManager::GetLength(voice), 4.0f);
    EXPECT_EQ(SoundEffectManager::GetLength(nullptr), 0.0f);

    // Volume is read back from the last extra source, to show that the setter reaches beyond
    // source 0.
    voice->Volume(0.25f);
    voice->Pitch(0.5f);
    EXPECT_FLOAT_EQ(voice->AudioSources[4]->volume, 0.25f);
    EXPECT_FLOAT_EQ(voice->Pitch(), 0.5f);
    voice->Stop();
    for (const auto& source : voice->AudioSources) EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(voice->definition.Get(), nullptr);
}

TEST_F(SoundEffectManagerTest, AVoiceStaysActiveThroughItsGraceAndItsDelay) {
    MakeAudioRoot();
    SoundEffectDefinition* click = Definition("Click", {0.05f});
    click->onePlayPerFrame = false;
    // Long frames: the clip and the 0.1 s are over at once, the 2 frames are not.
    SoundEffectInstance* voice = SoundEffectManager::Play(click, root, 0.0f, 0);
    ASSERT_NE(voice, nullptr);
    // Two frames make 0.4 seconds, past both the 0.05 second clip and the 0.1 second grace, so the
    // frame count alone keeps the voice active. The third frame ends it.
    RunFrames(2, 0.2f);
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_TRUE(voice->IsActive());
    RunFrame(0.2f);
    EXPECT_FALSE(voice->IsActive());
    EXPECT_FALSE(voice->IsEnabled()) << "asleep after the frame it became inactive";
    EXPECT_EQ(voice->AudioSource()->clip.Get(), nullptr);
    EXPECT_EQ(voice->definition.Get(), nullptr);

    // Short frames: the frames are over, the 0.1 s of game time is not.
    voice = SoundEffectManager::Play(click, root, 0.0f, 0);
    ASSERT_NE(voice, nullptr);
    // Eight frames make 0.08 seconds: the clip ended at 0.05, but 0.1 is not reached until the
    // three further frames bring it to 0.11.
    RunFrames(8, 0.01f);
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_TRUE(voice->IsActive());
    RunFrames(3, 0.01f);
    EXPECT_FALSE(voice->IsActive());

    SoundEffectDefinition* late = Definition("Late", {0.05f});
    late->delay.SetMinMax(1.0f, 1.0f);
    late->voiceLimit = 1;
    voice = SoundEffectManager::Play(late, root, 0.0f, 0);
    ASSERT_NE(voice, nullptr);
    // The clip sounds from 1.0 to 1.05 seconds, so at 0.9 the voice is still waiting and at 1.2 it
    // is done.
    RunSeconds(0.9);
    EXPECT_TRUE(voice->IsActive());
    EXPECT_EQ(SoundEffectManager::GetSoundInstance(late), voice) << "still counted against its limit";
    RunSeconds(0.3);
    EXPECT_FALSE(voice->IsActive());
}

// Truck and Rifle are destroyed together, with different results: the loop on Truck stops, the
// single shot plays out, and the alarm, also started with Truck, goes on because its source is the
// audio root.
TEST_F(SoundEffectManagerTest, AttachedVoicesFollowTheirSourceAndLoopsEndWithIt) {
    MakeAudioRoot();
    SoundEffectDefinition* engineLoop = Definition("EngineLoop", {1.0f});
    engineLoop->loop = true;
    SoundEffectDefinition* shot = Definition("Shot", {5.0f});
    SoundEffectDefinition* alarm = Definition("Alarm", {1.0f});
    alarm->loop = true;
    alarm->attachType = SoundEffectDefinition::AttachType::Global;

    engine::GameObject* truck = Source("Truck", {1.0f, 0.0f, 0.0f});
    engine::GameObject* rifle = Source("Rifle", {0.0f, 5.0f, 0.0f});
    SoundEffectInstance* loopVoice = SoundEffectManager::Play(engineLoop, truck, 0.0f, 0);
    SoundEffectInstance* shotVoice = SoundEffectManager::Play(shot, rifle, 0.0f, 0);
    SoundEffectInstance* alarmVoice = SoundEffectManager::Play(alarm, truck, 0.0f, 0);
    SoundEffectInstance* placed = SoundEffectManager::Play(shot, engine::Vector3{7.0f, 0.0f, 0.0f}, 0.0f, 0);
    EXPECT_EQ(placed, nullptr) << "one start per frame";
    RunFrame();
    placed = SoundEffectManager::Play(shot, engine::Vector3{7.0f, 0.0f, 0.0f}, 0.0f, 0);
    ASSERT_TRUE(loopVoice && shotVoice && alarmVoice && placed);
    // Reserved so that the later check can show that a loop losing its source also gives up its
    // reservation.
    loopVoice->Reserve();
    EXPECT_EQ(alarmVoice->sourceObject.Get(), root) << "a Global sound plays on the audio root";

    truck->GetTransform()->SetPosition({4.0f, 0.0f, 0.0f});
    RunFrame();
    EXPECT_EQ(loopVoice->GetTransform()->GetPosition(), (engine::Vector3{4.0f, 0.0f, 0.0f}));
    EXPECT_EQ(placed->GetTransform()->GetPosition(), (engine::Vector3{7.0f, 0.0f, 0.0f}));

    engine::Object::Destroy(truck);
    engine::Object::Destroy(rifle);
    RunFrame();  // the sources go at the end of this frame
    // The sources were still there when the voices updated in the previous frame, so it takes this
    // one for the loss to be noticed.
    RunFrame();
    EXPECT_EQ(loopVoice->sourceTransform.Get(), nullptr) << "a destroyed source reads as gone";
    EXPECT_FALSE(loopVoice->reserved);
    EXPECT_FALSE(loopVoice->IsPlaying());
    EXPECT_TRUE(shotVoice->IsPlaying()) << "a one-off sound plays out where it was";
    EXPECT_EQ(shotVoice->GetTransform()->GetPosition(), (engine::Vector3{0.0f, 5.0f, 0.0f}));
    EXPECT_TRUE(alarmVoice->IsPlaying());
    EXPECT_EQ(placed->GetTransform()->GetPosition(), (engine::Vector3{7.0f, 0.0f, 0.0f}));
}

// Covers two ways to have no source: a Global sound wants the audio root and ignores Siren, and
// the second play passes null. Both voices still play, at the origin and not at Siren's (3, 3, 3).
TEST_F(SoundEffectManagerTest, WithoutAnAudioRootSoundsPlayAtTheOriginAndWarnOnce) {
    MakeManagerWithoutRoot();
    SoundEffectDefinition* alarm = Definition("Alarm", {3.0f});
    alarm->attachType = SoundEffectDefinition::AttachType::Global;
    SoundEffectDefinition* whoosh = Definition("Whoosh", {3.0f});
    SoundEffectInstance* first = SoundEffectManager::Play(alarm, Source("Siren", {3.0f, 3.0f, 3.0f}), 0.0f, 0);
    SoundEffectInstance* second = SoundEffectManager::Play(whoosh, nullptr, 0.0f, 0);
    ASSERT_TRUE(first && second);
    for (const SoundEffectInstance* voice : {first, second}) {
        EXPECT_TRUE(voice->IsPlaying());
        EXPECT_EQ(voice->sourceObject.Get(), nullptr);
        EXPECT_EQ(voice->GetTransform()->GetPosition(), engine::Vector3::Zero());
    }
    int warnings = 0;
    // Each comparison adds 0 or 1, so this counts matching warnings; two plays must yield one.
    for (const engine::LogEntry& entry : engine::Log::Entries())
        warnings += entry.level == engine::LogLevel::Warning && entry.text.find("no audio root") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

// Sequential selection meets the null entry first, so the play is abandoned after a voice was
// chosen. The caller gets that voice back idle, which means a non-null result does not prove that
// a sound started.
TEST_F(SoundEffectManagerTest, BadDefinitionsLeaveTheVoiceIdle) {
    MakeAudioRoot();
    SoundEffectDefinition* holed = Definition("Holed", {});
    holed->clips.emplace_back(nullptr);
    holed->clips.emplace_back(engine::AudioClip::Create("Real", 1.0f));
    holed->clipSelectionMethod = SoundEffectDefinition::ClipSelectionType::Sequential;
    SoundEffectInstance* voice = SoundEffectManager::Play(holed, root, 0.0f, 0);
    ASSERT_NE(voice, nullptr) << "the voice is still handed back";
    EXPECT_TRUE(Logged("Null clip in definition: Holed", engine::LogLevel::Error));
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_EQ(voice->activeAudioSourceCount, 0);
    EXPECT_EQ(voice->definition.Get(), nullptr);
    // SetUp has already run three frames, so a counted start would have stored a later frame than
    // 0.
    EXPECT_EQ(holed->LastPlayedFrame, 0) << "an abandoned play does not count as a start";

    SoundEffectDefinition* loop = Definition("Orphan", {1.0f});
    loop->loop = true;
    // A fixed position gives the loop no object to end with, so an error is logged, but a voice is
    // still returned.
    ASSERT_NE(SoundEffectManager::Play(loop, engine::Vector3{1.0f, 1.0f, 1.0f}, 0.0f, 0), nullptr);
    EXPECT_TRUE(Logged("no owner of looping sound!", engine::LogLevel::Error));
    EXPECT_EQ(SoundEffectManager::Play(nullptr, root, 0.0f, 0), nullptr);
}

TEST_F(SoundEffectManagerTest, BareClipsTakeTheDefaultSettingsAndNoLimit) {
    MakeAudioRoot();
    engine::AudioClip* clip = engine::AudioClip::Create("Pop", 2.0f);
    SoundEffectInstance* voice = SoundEffectManager::Play(clip, root);
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->AudioSource()->clip.Get(), clip);
    EXPECT_EQ(voice->AudioSource()->outputAudioMixerGroup.Get(), defaults->audioMixerGroup.Get());
    EXPECT_EQ(voice->definition.Get(), nullptr);
    EXPECT_FLOAT_EQ(voice->Length, 2.0f);

    SoundEffectInstance* idle = SoundEffectManager::Play(root, root);  // not a clip: nothing plays
    ASSERT_NE(idle, nullptr);
    EXPECT_FALSE(idle->IsPlaying());

    // A voice kept by a caller is started directly on the voice.
    SoundEffectDefinition* charge = Definition("Charge", {3.0f});
    SoundEffectInstance* kept = SoundEffectManager::GetSoundInstance(charge);
    ASSERT_NE(kept, nullptr);
    kept->Reserve();
    // The clip passed in is played and not the definition's own: 2.0 plus the 0.5 delay is 2.5,
    // where Charge's clip would give 3.5.
    kept->PlayStandard(clip, charge, root, 0.5f);
    EXPECT_FLOAT_EQ(kept->Length, 2.5f);
    // Runs past the 2.5 seconds of sound and delay, so the reservation alone is keeping the voice
    // awake.
    RunSeconds(3.0);
    EXPECT_TRUE(kept->IsActive()) << "reserved voices stay awake";
    EXPECT_TRUE(kept->IsEnabled());
    kept->Play(true);
    EXPECT_TRUE(kept->IsPlaying());
    // The voice can sleep once the hold is dropped and the sound has ended, so both calls come
    // before the frames are run.
    kept->Release();
    kept->Stop();
    RunFrames(3);
    EXPECT_FALSE(kept->IsEnabled());
}

// Without a source object a UI sound becomes a one-shot on the menu manager's source and takes no
// pooled voice; leaving the argument out works like null. With a source object it uses a voice.
TEST_F(SoundEffectManagerTest, UISoundsWithoutASourceGoToTheMenuManager) {
    MakeAudioRoot();
    engine::GameObject* menus = engine::GameObject::Create("Menus");
    menus->SetActive(false);
    auto* uiSource = menus->AddComponent<engine::AudioSource>();
    menus->AddComponent<zorvik::UIMenuManager>()->AudioSource = uiSource;
    menus->SetActive(true);

    SoundEffectDefinition* blip = Definition("Blip", {0.5f});
    engine::AudioClip* clip = engine::AudioClip::Create("Tick", 0.5f);
    SoundEffectManager::PlayUISound(blip, nullptr);
    SoundEffectManager::PlayUISound(clip, nullptr);
    SoundEffectManager::PlayUISound(clip);
    // No frame has run since the first call, so the three half-second one-shots are still active
    // together.
    EXPECT_EQ(uiSource->ActiveOneShotCount(), 3);
    EXPECT_EQ(SoundEffectManager::GetVoiceCount(blip), 0);

    SoundEffectManager::PlayUISound(blip, root);
    EXPECT_EQ(SoundEffectManager::GetVoiceCount(blip), 1);
    EXPECT_EQ(uiSource->ActiveOneShotCount(), 3);

    // These use the manager's own 2D source, and the null call adds nothing, so one is active.
    SoundEffectManager::Play2DSound(clip);
    SoundEffectManager::Play2DSound(nullptr);
    EXPECT_EQ(manager->audioSource2D->ActiveOneShotCount(), 1);
}

}  // namespace
