// The presentation steps that take time: an animation that completes when its clip has played,
// slow motion on real time, the music changes and the bomb countdown's end.
#include <functional>

#include "audiofx/AudioController.h"
#include "audiofx/AudioMixerController.h"
#include "audiofx/MusicController.h"
#include "core/time/TimeController.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "levels/SequencedAnimation.h"
#include "levels/SequencedMusic.h"
#include "levels/SequencedSlowMotionEffect.h"
#include "levels/SequencedTimeBomb.h"
#include "levels/StepRig.h"

namespace {

using zorvik::LevelSequence;
using zorvik::MusicTransitionType;
using zorvik::SequencedMusic;

// Fixture for steps whose end depends on elapsed time. Tests that need sound call MakeMusic first,
// since the mixer and the music player are null until then; tests of slow motion add their own
// TimeController.
class TimedPresentationStepsTest : public levels_test::StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        RunFrames(3);
    }

    // The audio root with its music player, and the mixer controller that ducks the music.
    void MakeMusic() {
        // The mixer's volume parameters are exposed at 0, the level from which the music is later
        // ducked and to which it returns.
        mixer = engine::AudioMixer::Create("Mixer");
        for (const char* name : {"LevelSFXVolume", "MusicVolume", "SFXVolume"})
            mixer->ExposeParameter(name, 0.0f);
        mixer->ExposeParameter("LowPassFrequency", 22000.0f);
        engine::GameObject* root = engine::GameObject::Create("AudioRoot");
        // The root stays inactive until the default track, the one-shot source and the link from
        // the audio controller are set, so that the components become active fully wired. The
        // mixing object below is handled the same way for its mixer.
        root->SetActive(false);
        auto* controller = root->AddComponent<zorvik::AudioController>();
        engine::GameObject* musicObject = engine::GameObject::Create("Music");
        musicObject->GetTransform()->SetParent(root->GetTransform(), false);
        musicObject->AddComponent<engine::AudioSource>();
        engine::GameObject* stings = engine::GameObject::Create("Stings");
        stings->GetTransform()->SetParent(musicObject->GetTransform(), false);
        music = musicObject->AddComponent<zorvik::MusicController>();
        music->defaultTrack = engine::AudioClip::Create("Loop", 60.0f);
        // One-shots get a source of their own on a child object, so a sting can sound over the
        // looping track.
        music->oneShotSoundSource = stings->AddComponent<engine::AudioSource>();
        controller->musicSource = music;
        root->SetActive(true);
        engine::GameObject* mixing = engine::GameObject::Create("Mixing");
        mixing->SetActive(false);
        mixing->AddComponent<zorvik::AudioMixerController>()->mixer = mixer;
        mixing->SetActive(true);
        RunFrames(2);
    }

    // Reads the music level back from the mixer, the place where ducking shows. MakeMusic has to
    // run before it.
    float MusicVolume() const {
        float value = 0.0f;
        mixer->GetFloat("MusicVolume", value);
        return value;
    }

    engine::AudioMixer* mixer = nullptr;
    zorvik::MusicController* music = nullptr;
};

TEST_F(TimedPresentationStepsTest, AnAnimationStepCompletesWhenItsPartOfTheClipHasPlayedAtItsSpeed) {
    auto* controller = engine::AnimatorController::Create("Door");
    controller->AddLayer("Default");
    auto* idle = engine::AnimationClip::Create("Idle", 1.0f, true);
    auto* open = engine::AnimationClip::Create("Open", 2.0f);
    controller->AddState(0, "Idle", idle);
    controller->AddState(0, "Open", open);
    engine::GameObject* door = engine::GameObject::Create("Door");
    auto* animator = door->AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* parent = Node("Scene");
    auto* step = Node<zorvik::SequencedAnimation>("Open", parent);
    step->animator = animator;
    step->clip = open;
    // Starting halfway through a 2 s clip at double speed leaves 2 * (1 - 0.5) / 2 = 0.5 s to
    // play. The checks at 0.4 s and 0.55 s stand on either side of that moment.
    step->startTimeNormalise = 0.5f;
    step->clipPlaybackSpeed = 2.0f;
    auto* again = Node<zorvik::SequencedAnimation>("Idle");
    // Idle is the state the animator is already in, so this step has no change to wait for. It has
    // no parent either, which keeps it out of the count of ended sub-sequences below.
    again->animator = animator;
    again->clip = idle;
    int completions = 0;
    int parentHeard = 0;
    // Completion and end are separate events: the step ends when its animation starts and
    // completes when the clip has played.
    step->onSequenceComplete.Add(nullptr,
                                 std::function<void(LevelSequence*)>([&](LevelSequence*) { ++completions; }));
    parent->onSequenceProgressed.Add(
        nullptr, std::function<void(LevelSequence*)>([&](LevelSequence*) { ++parentHeard; }));
    Wake();
    Start(*again);
    EXPECT_TRUE(again->Ended()) << "its clip is already playing";
    // No delayed completion call may be left pending when the clip was already playing.
    EXPECT_FALSE(again->IsInvoking("CompleteSequencedAnimation"));

    Start(*parent);
    EXPECT_TRUE(step->Ended()) << "ends as the animation starts";
    RunSeconds(0.4);
    EXPECT_EQ(completions, 0);
    RunSeconds(0.15);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(animator->speed, 2.0f);
    RunSeconds(0.5);
    // Half a second after completion the parent still counts one ended child; a second end from
    // the completion would have raised the count.
    EXPECT_EQ(parent->EndedSubSequenceCount(), 1) << "completion does not end it again";
}

TEST_F(TimedPresentationStepsTest, SlowMotionRunsOnRealTimeAndAStepWithoutAnEarlyEndEndsOnce) {
    auto* instant = Node<zorvik::SequencedSlowMotionEffect>("Instant");
    instant->realTimeSlowMotionDuration = 0.0f;
    auto* parent = Node("Scene");
    auto* held = Node<zorvik::SequencedSlowMotionEffect>("Held", parent);
    // With the early end switched off, the step remains open for the length of its slow motion,
    // and its parent waits with it.
    held->endSequenceImmediately = false;
    held->realTimeSlowMotionDuration = 1.0f;
    held->timeScale = 0.25f;
    held->blendSpeed = 0.0f;
    engine::GameObject::Create("Time")->AddComponent<zorvik::TimeController>();
    int ends = 0;
    // Counts the ends, because Ended() alone cannot tell one end from two.
    held->onSequenceEnd.Add(nullptr, std::function<void(LevelSequence*)>([&](LevelSequence*) { ++ends; }));
    Wake();
    // The state is checked straight after the call with no frame in between, so the slow motion
    // must be both started and undone inside StartSequence.
    instant->StartSequence();
    EXPECT_FALSE(instant->slowMotionActive) << "a duration of 0 restores the time scale at once";
    EXPECT_FLOAT_EQ(zorvik::TimeController::timeScaleTarget, 1.0f);

    Start(*parent);
    EXPECT_TRUE(held->slowMotionActive);
    EXPECT_FLOAT_EQ(zorvik::TimeController::timeScaleTarget, 0.25f);
    RunSeconds(0.8);
    EXPECT_FALSE(held->Ended()) << "counted in real time, not in the slowed game time";
    // The total is now 1.1 s of real time, just over the duration of 1 s. On the slowed clock only
    // about 0.28 s would have passed, and the step would need 4 s to end.
    RunSeconds(0.3);
    EXPECT_TRUE(held->Ended());
    EXPECT_FALSE(held->slowMotionActive);
    EXPECT_FLOAT_EQ(zorvik::TimeController::timeScaleTarget, 1.0f);
    // The extra second gives a repeated end time to show up before the counts are checked.
    RunSeconds(1.0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(parent->EndedSubSequenceCount(), 1);
}

TEST_F(TimedPresentationStepsTest, ASlowMotionStepDeactivatedInItsSlowMotionGivesTheTimeBack) {
    auto* held = Node<zorvik::SequencedSlowMotionEffect>("Held");
    held->endSequenceImmediately = false;
    held->realTimeSlowMotionDuration = 1.0f;
    held->timeScale = 0.25f;
    Wake();
    Start(*held);
    // Confirms that the slow motion took hold; without this, the final check for 1 would also pass
    // if the step had done nothing.
    ASSERT_FLOAT_EQ(zorvik::TimeController::timeScaleTarget, 0.25f);
    // Deactivation comes well before the one-second duration is over, so the time scale has to be
    // given back by the deactivation itself and not by the timer.
    held->GetGameObject()->SetActive(false);
    EXPECT_FALSE(held->slowMotionActive);
    EXPECT_FLOAT_EQ(zorvik::TimeController::timeScaleTarget, 1.0f);
}

TEST_F(TimedPresentationStepsTest, AnOverlayDucksTheMusicToItsLevelAndRestoresItAfterTheOneShot) {
    MakeMusic();
    auto* sting = Node<SequencedMusic>("Sting");
    sting->transitionType = MusicTransitionType::OverlayOneShot;
    sting->clip = engine::AudioClip::Create("Sting", 1.0f);
    Wake();
    Start(*sting);
    EXPECT_TRUE(sting->Ended());
    // The sting may be reported as an active one-shot or as the source's playing clip, so either
    // of them counts as sounding.
    EXPECT_EQ(
        music->oneShotSoundSource->ActiveOneShotCount() + (music->oneShotSoundSource->IsPlaying() ? 1 : 0) >
            0,
        true);
    // The sting lasts 1 s. The level is read at 0.25 s and 0.75 s, both while it plays, and at
    // 2.25 s, which leaves over a second for the return to 0.
    RunSeconds(0.25);
    EXPECT_NEAR(MusicVolume(), -5.0f, 0.05f);
    RunSeconds(0.5);
    EXPECT_NEAR(MusicVolume(), -5.0f, 0.05f) << "held while the one-shot plays";
    RunSeconds(1.5);
    EXPECT_NEAR(MusicVolume(), 0.0f, 0.05f);
}

TEST_F(TimedPresentationStepsTest, MusicStepsHandOnTheLeadInAloneAndFadeOutWithNoClip) {
    MakeMusic();
    auto* leadIn = engine::AudioClip::Create("LeadIn", 2.0f);
    auto* cut = Node<SequencedMusic>("Cut");
    cut->transitionType = MusicTransitionType::CutIn;
    // Only the lead-in is set and the main clip stays empty. The step then plays the lead-in, and
    // setAsDefaultTrack replaces the loop from MakeMusic with null.
    cut->leadin = leadIn;
    cut->setAsDefaultTrack = true;
    auto* silence = Node<SequencedMusic>("Silence");
    silence->transitionType = MusicTransitionType::CutIn;
    auto* oneShot = Node<SequencedMusic>("NoOneShot");
    oneShot->transitionType = MusicTransitionType::StopAndOneShot;
    Wake();
    Start(*cut);
    EXPECT_EQ(music->musicSource->clip.Get(), leadIn);
    EXPECT_EQ(music->defaultTrack.Get(), nullptr)
        << "the default becomes the (empty) main track, never the lead-in";
    // The fade is measured against the scale just before the step starts, so the check needs no
    // exact fade speed: a CutIn with neither clip nor lead-in only has to lower it.
    const float before = music->FadeScale();
    Start(*silence);
    RunSeconds(0.5);
    EXPECT_LT(music->FadeScale(), before);
    Start(*oneShot);
    EXPECT_TRUE(oneShot->Ended()) << "nothing to play, and it still ends";
}

// The two children run side by side, and the other one would end by itself only after 10 s. When
// the parent has ended after about 1 s, the bomb's end must be the cause.
TEST_F(TimedPresentationStepsTest, ATimeBombsEndEndsItsParent) {
    auto* parent = Node("Defuse");
    parent->subSequenceExecution = zorvik::SubSequenceExecution::Simultaneous;
    auto* bomb = Node<zorvik::SequencedTimeBomb>("Bomb", parent);
    auto* other = Node("Enemies", parent);
    other->endSelf = true;
    other->endDelay = zorvik::MinMaxValue(10.0f, 10.0f);
    Wake();
    Start(*parent);
    RunSeconds(1.0);
    EXPECT_TRUE(bomb->Running()) << "the countdown holds the step";
    // The bomb is ended by hand instead of waiting for its countdown, and the parent is checked
    // one frame later.
    bomb->EndSequence();
    RunFrame();
    EXPECT_TRUE(parent->Ended());
}

}  // namespace
