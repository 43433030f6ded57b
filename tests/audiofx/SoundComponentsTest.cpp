// Sound components as scene objects use them: the moments that play them, the play count, timed
// repeats and the one reserved voice, volume shaping, and the sounds of a level sequence step.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audiofx/AudioController.h"
#include "audiofx/SequenceAdjustVolume.h"
#include "audiofx/SequenceAudio.h"
#include "audiofx/SimpleSoundEffect.h"
#include "audiofx/SoundEffect.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Log.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/Value.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/LevelSequence.h"
#include "support/EngineTest.h"
#include "ui/input/UIElementInputData.h"
#include "ui/menus/UIMenu.h"

namespace {

using zorvik::PlayWhen;
using zorvik::SoundEffect;
using zorvik::SoundEffectDefinition;
using zorvik::SoundEffectInstance;

// Builds the audio objects that the sound components need, and offers helpers for definitions,
// sleeping components and counting held voices.
class SoundComponentsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RunFrames(2);
        auto* defaults = engine::World::CreateAsset<SoundEffectDefinition>("Defaults");
        defaults->audioMixerGroup = engine::AudioMixer::Create("Mixer")->AddGroup("SFX");
        engine::GameObject* root = engine::GameObject::Create("AudioRoot");
        // Kept inactive while the components are added, so the controller and the manager wake
        // with their default settings and 2D source already assigned.
        root->SetActive(false);
        root->AddComponent<zorvik::AudioController>()->defaultAudioSourceSettings = defaults;
        root->AddComponent<zorvik::SoundEffectManager>()->audioSource2D = root->AddComponent<engine::AudioSource>();
        root->SetActive(true);
        RunFrame();
    }

    // The clip length is in seconds and tells the tests how long a voice is busy. The voice limit
    // of 8 leaves room for several sounds of one definition at a time.
    static SoundEffectDefinition* Definition(const std::string& name, float length) {
        auto* definition = engine::World::CreateAsset<SoundEffectDefinition>(name);
        definition->clips.emplace_back(engine::AudioClip::Create(name + "Clip", length));
        definition->voiceLimit = 8;
        return definition;
    }

    // A sound component on a new inactive object, woken by the caller.
    static SoundEffect* MakeSound(SoundEffectDefinition* definition, PlayWhen when) {
        engine::GameObject* object = engine::GameObject::Create("Prop");
        object->SetActive(false);
        auto* sound = object->AddComponent<SoundEffect>();
        sound->soundEffectDefinition = definition;
        sound->playWhen = when;
        // Volume scaling by screen position is off, so tests without a camera hear the plain
        // volume. Those that check the scaling or a volume blend switch it on again.
        sound->screenSpaceVolumeScaling = false;
        return sound;
    }

    // Counts over all voices of the manager, not those of one component, so a voice that its
    // component has forgotten but never released is still seen. Empty entries are skipped.
    static int ReservedVoices() {
        int count = 0;
        for (const auto& voice : zorvik::SoundEffectManager::SoundInstances())
            if (voice && voice->reserved) ++count;
        return count;
    }
};

TEST_F(SoundComponentsTest, APlayOnceSoundSoundsOncePerEnableAndHoldsOneReservedVoice) {
    SoundEffect* sound = MakeSound(Definition("Thud", 0.3f), PlayWhen::OnEnable);
    sound->canPlayMultipleTimes = false;
    sound->GetGameObject()->SetActive(true);
    RunFrame();
    EXPECT_EQ(sound->playcount, 1) << "the first enable sounds once, not again at start";
    SoundEffectInstance* first = sound->HeldVoice();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->reserved);
    // A refused play returns 0 and leaves the voice from the first play in place.
    EXPECT_FLOAT_EQ(sound->Play(), 0.0f) << "later moments stay silent";
    // One second is well past the 0.3 s clip, so the voice is held by reservation and not because
    // it is still sounding.
    RunSeconds(1.0);
    EXPECT_EQ(sound->HeldVoice(), first) << "the voice stays held after its one-shot ended";
    EXPECT_EQ(ReservedVoices(), 1);

    sound->SetEnabled(false);
    EXPECT_EQ(sound->HeldVoice(), nullptr);
    EXPECT_EQ(ReservedVoices(), 0) << "disabling lets the voice go";
    sound->SetEnabled(true);
    // The count is 1 and not 2, so it starts again with each enable. Without that, a sound limited
    // to one play would stay silent for good after its first.
    EXPECT_EQ(sound->playcount, 1);
    EXPECT_NE(sound->HeldVoice(), nullptr) << "plays again after a disable and enable";
    EXPECT_EQ(ReservedVoices(), 1) << "a new play gives up the old voice first";
}

TEST_F(SoundComponentsTest, UiAndMenuMomentsPlayOnlyTheirOwnMoment) {
    struct Case {
        PlayWhen when;
        int plays;  // over one input down, one input up, a menu activation and a transition off
    };
    // OnInput answers to both the press and the release, hence 2. Custom belongs to none of these
    // moments and stays at 0 until it is played by hand.
    const Case cases[] = {{PlayWhen::OnInputDown, 1}, {PlayWhen::OnInputUp, 1},       {PlayWhen::OnInput, 2},
                          {PlayWhen::MenuTransitionOn, 1}, {PlayWhen::MenuTransitionOff, 1}, {PlayWhen::Custom, 0}};
    SoundEffectDefinition* blip = Definition("Blip", 0.1f);
    for (const Case& c : cases) {
        SoundEffect* sound = MakeSound(blip, c.when);
        // The menu is added while the object is inactive, so it is there when the sound wakes. It
        // is never assigned to the sound, which has to find it by itself.
        auto* menu = sound->GetGameObject()->AddComponent<zorvik::UIMenu>();
        sound->GetGameObject()->SetActive(true);
        RunFrame();
        zorvik::UIElementInputData input;
        // The message carries a pointer, so the input data must outlive the call; the same object
        // serves the release as well.
        sound->GetGameObject()->SendMessage("OnInputDown", engine::Value::Of(&input));
        RunFrame();
        sound->GetGameObject()->SendMessage("OnInputUp", engine::Value::Of(&input));
        RunFrame();
        menu->onActivated.Raise(zorvik::UIMenu::TransitionType::Forward);
        RunFrame();
        menu->onTransitionOff.Raise(zorvik::UIMenu::TransitionType::Forward);
        EXPECT_EQ(sound->playcount, c.plays) << static_cast<int>(c.when);
        // Each case removes its object and lets a frame pass, so its sound and menu are gone
        // before the next case begins.
        engine::GameObject::Destroy(sound->GetGameObject());
        RunFrame();
    }
    EXPECT_TRUE(Logged("SoundEffect UIMenu", engine::LogLevel::Warning)) << "a menu sound without a menu looks it up";
}

TEST_F(SoundComponentsTest, ARepeatingSoundReplaysEveryTwoToThreeSecondsUntilStoppedOrDisabled) {
    SoundEffectDefinition* alarm = Definition("Alarm", 0.5f);
    alarm->repeat = true;
    alarm->repeatDelay.SetMinMax(2.0f, 3.0f);
    SoundEffect* sound = MakeSound(alarm, PlayWhen::OnStart);
    sound->GetGameObject()->SetActive(true);

    std::vector<double> plays;
    // Runs frame by frame and notes the game time after each frame in which the play count
    // changed. A play is therefore timed to the frame it fell in, which is why the gaps below are
    // given 0.02 s of slack.
    const auto watch = [&](double seconds) {
        for (double until = engine::Time::GameTime() + seconds; engine::Time::GameTime() < until;) {
            const int before = sound->playcount;
            RunFrame();
            if (sound->playcount != before) plays.push_back(engine::Time::GameTime());
        }
    };
    watch(12.0);
    // The first play comes at the start and gaps last at most 3 s, so plays must have happened by
    // about 0, 3, 6 and 9 s, which makes at least 4 within 12 s.
    ASSERT_GE(plays.size(), 4u);
    for (size_t i = 1; i < plays.size(); ++i) {
        EXPECT_GE(plays[i] - plays[i - 1], 2.0 - 0.02);
        EXPECT_LE(plays[i] - plays[i - 1], 3.0 + 0.02);
    }
    sound->Stop();
    EXPECT_FALSE(sound->activated);
    const size_t stopped = plays.size();
    // Twice the longest gap, so a replay that was still pending would certainly have come.
    watch(6.0);
    EXPECT_EQ(plays.size(), stopped) << "Stop cancels the pending replay";

    // A disable cancels the pending replay too, so no voice stays reserved for a silent component.
    sound->AttemptPlay(PlayWhen::OnStart);
    sound->SetEnabled(false);
    watch(6.0);
    EXPECT_EQ(ReservedVoices(), 0);

    SoundEffectDefinition* unset = Definition("Unset", 0.5f);
    // Repeat is on but the repeat delay is left unset; the ordinary delay does not stand in for
    // it, so a warning is expected.
    unset->repeat = true;
    unset->delay.SetMinMax(0.5f, 0.5f);
    MakeSound(unset, PlayWhen::OnStart)->GetGameObject()->SetActive(true);
    RunFrame();
    EXPECT_TRUE(Logged("repeat delay not set", engine::LogLevel::Warning));
}

TEST_F(SoundComponentsTest, VolumeFollowsImpactSpeedScreenPositionAndSkipsSmallChanges) {
    // A contact sound of own clips, louder for harder impacts.
    SoundEffect* crate = MakeSound(nullptr, PlayWhen::OnCollision);
    // There is no definition here; the clip belongs to the component itself, and it must still get
    // a voice.
    crate->clips.emplace_back(engine::AudioClip::Create("Knock", 0.3f));
    // Each key is time, value and the two tangents. The slope of 0.1 matches the line from (0, 0)
    // to (10, 1), so the curve is straight and an impact speed of 5 gives 0.5.
    crate->collisionImpactSpeedVolumeScale = engine::AnimationCurve({{0.0f, 0.0f, 0.1f, 0.1f}, {10.0f, 1.0f, 0.1f, 0.1f}});
    crate->GetGameObject()->SetActive(true);
    RunFrame();
    engine::Collision hit;
    hit.relativeVelocity = {0.0f, -5.0f, 0.0f};
    // The handler is called directly, so the impact speed is exactly the length of the given
    // velocity, 5, whatever its direction.
    crate->OnCollisionEnter(hit);
    ASSERT_NE(crate->HeldVoice(), nullptr);
    EXPECT_NEAR(crate->HeldVoice()->Volume(), 0.5f, 1e-4f);

    // Screen-space scaling against the game camera, looking down +z from the origin.
    engine::GameObject* view = engine::GameObject::Create("GameCamera");
    auto* camera = view->AddComponent<engine::Camera>();
    SoundEffect* hum = MakeSound(Definition("Hum", 5.0f), PlayWhen::OnStart);
    hum->screenSpaceVolumeScaling = true;
    // Straight ahead of the camera and so in the middle of the view, where the position takes
    // nothing off the volume.
    hum->GetTransform()->SetPosition({0.0f, 0.0f, 10.0f});
    hum->GetGameObject()->SetActive(true);
    RunFrame();
    hum->cam = camera;
    RunFrame();
    SoundEffectInstance* voice = hum->HeldVoice();
    ASSERT_NE(voice, nullptr);
    EXPECT_FLOAT_EQ(voice->Volume(), 1.0f);
    hum->animationVolumeScalar = 0.97f;
    RunFrame();
    EXPECT_FLOAT_EQ(voice->Volume(), 1.0f) << "a change below 0.05 is not applied";
    // The voice still has 1.0, the last value applied. The step to 0.97 was 0.03 and was skipped;
    // this one is 0.1 away and goes through.
    hum->animationVolumeScalar = 0.9f;
    RunFrame();
    EXPECT_NEAR(voice->Volume(), 0.9f, 1e-4f);

    // 0.4 viewport units past the right edge at 10 m: silent.
    const engine::Vector3 edge = camera->ViewportToWorldPoint({1.4f, 0.5f, 10.0f});
    // The animation scalar is still 0.9, so the drop to 0 comes from the position alone.
    hum->GetTransform()->SetPosition(edge);
    RunFrames(2);
    EXPECT_NEAR(voice->Volume(), 0.0f, 1e-3f);
}

TEST_F(SoundComponentsTest, ASequenceStepStartsItsLoopAfterTheStartClipAndPausesIt) {
    // Steps count their waits only while a hero lives.
    engine::GameObject* heroObject = engine::GameObject::Create("Hero");
    heroObject->AddComponent<zorvik::HeroArmourController>();
    heroObject->AddComponent<zorvik::Hero>();
    engine::GameObject* step = engine::GameObject::Create("AlarmStep");
    // The step sleeps until the audio and the blend are fully set up, so neither wakes with
    // missing clips or a missing target.
    step->SetActive(false);
    auto* sequence = step->AddComponent<zorvik::LevelSequence>();
    auto* looping = step->AddComponent<engine::AudioSource>();
    auto* audio = step->AddComponent<zorvik::SequenceAudio>();
    audio->startClip = engine::AudioClip::Create("SirenStart", 1.5f);
    audio->loopingClip = engine::AudioClip::Create("SirenLoop", 2.0f);
    audio->loopingSource = looping;
    audio->delayLoopByStartClipTime = true;
    audio->volumeOverTime = engine::AnimationCurve({{0.0f, 0.2f}, {2.0f, 1.0f}});
    // A step's volume blend on a held sound (the blend runs with the shaping, on by default).
    SoundEffect* hum = MakeSound(Definition("Hum", 5.0f), PlayWhen::OnStart);
    hum->screenSpaceVolumeScaling = true;
    auto* adjust = step->AddComponent<zorvik::SequenceAdjustVolume>();
    adjust->soundEffect = hum;
    adjust->volume = 0.0f;
    adjust->blendTime = 1.0f;
    // The sound wakes before the step, and a frame follows, so it is already playing when the
    // blend begins.
    hum->GetGameObject()->SetActive(true);
    step->SetActive(true);
    RunFrame();

    sequence->StartSequence();
    EXPECT_TRUE(looping->loop);
    EXPECT_NEAR(looping->volume, 0.2f, 1e-4f) << "the curves apply at the start";
    // Halfway through the 1 s blend from volume 1 to 0.
    RunSeconds(0.5);
    EXPECT_NEAR(hum->volume, 0.5f, 0.05f) << "the step's blend runs over its second";
    // 1.4 s after the start: the blend ended at 1 s, but the start clip lasts 1.5 s, so the loop
    // must not have moved yet.
    RunSeconds(0.9);
    EXPECT_FLOAT_EQ(looping->GetTime(), 0.0f) << "the loop waits for the start clip";
    EXPECT_FLOAT_EQ(hum->volume, 0.0f);
    // 1.7 s after the start, so the loop has been playing for about 0.2 s.
    RunSeconds(0.3);
    EXPECT_GT(looping->GetTime(), 0.0f) << "1.5 s after the step started the loop plays";
    // The volume curve counts from the start of the step, where 1.7 s of its 2 s is close to 1.
    // Counted from the start of the loop it would be just 0.2 s in and still near its first value
    // of 0.2.
    EXPECT_GT(looping->volume, 0.8f);

    sequence->PauseSequence();
    // The position read here serves twice: it must not change during the pause, and it must be
    // passed after the step resumes.
    const float paused = looping->GetTime();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(looping->GetTime(), paused) << "pausing the step pauses the loop";
    sequence->ResumeSequence();
    RunSeconds(0.2);
    EXPECT_GT(looping->GetTime(), paused);

    // A plain step ends without raising its completion; its loop stops with it all the same.
    sequence->EndSequence();
    RunFrame();
    EXPECT_FALSE(looping->IsPlaying()) << "the loop does not outlive its step";
}

TEST_F(SoundComponentsTest, ASimpleSoundCannotPlayOnVisibleAndLetsItsVoiceGoOnDisable) {
    engine::GameObject* object = engine::GameObject::Create("Sign");
    object->SetActive(false);
    auto* simple = object->AddComponent<zorvik::SimpleSoundEffect>();
    simple->soundEffectDefinition = Definition("Creak", 0.4f);
    // This component has no support for visibility, so the choice must be reported and must not
    // fall back to playing at some other moment.
    simple->playWhen = PlayWhen::OnVisible;
    object->SetActive(true);
    RunFrame();
    EXPECT_TRUE(Logged("PlayWhen.OnVisible not supported by SimpleSoundEffect", engine::LogLevel::Warning));
    EXPECT_EQ(simple->playcount, 0);

    simple->playWhen = PlayWhen::OnEnable;
    // The component is already awake, so it is switched off and on to bring about an enable with
    // the new setting. The play happens inside that call, as no frame runs before the count is
    // checked.
    simple->SetEnabled(false);
    simple->SetEnabled(true);
    EXPECT_EQ(simple->playcount, 1);
    EXPECT_EQ(ReservedVoices(), 1);
    simple->SetEnabled(false);
    EXPECT_EQ(ReservedVoices(), 0);
    // The definition is valid and has just been played, so the 0 comes from the disabled state
    // alone.
    EXPECT_FLOAT_EQ(simple->PlaySound(simple->soundEffectDefinition.Get()), 0.0f) << "a disabled component plays nothing";
}

}  // namespace
