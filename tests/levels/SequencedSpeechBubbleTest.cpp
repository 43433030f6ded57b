// The companion's speech-bubble step and its five ways to end, and the briefing companion: who
// is current, her model, portraits, dialogue keys and sounds.
#include "levels/SequencedSpeechBubble.h"

#include <functional>
#include <string>

#include "audiofx/AudioController.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "core/runtime/InputManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "levels/BriefingCompanion.h"
#include "levels/Companion.h"
#include "levels/CompanionSound.h"
#include "levels/SequencedBriefingCompanionAnimation.h"
#include "levels/SequencedBriefingCompanionSound.h"
#include "levels/StepRig.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/widgets/SpeechBubble.h"

namespace {

using zorvik::Companion;
using zorvik::EndSequenceType;
using zorvik::LevelSequence;
using zorvik::SequencedSpeechBubble;

// A test that runs bubble steps builds them under the base fixture's inactive holder, sets their
// fields, calls Wake once and then Start on each step it wants to run. The holder is what keeps a
// half-configured step from waking early.
class SequencedSpeechBubbleTest : public levels_test::StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        // These managers stand outside the inactive holder, so they are already awake while the
        // steps still wait for Wake.
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        engine::GameObject::Create("Input")->AddComponent<zorvik::InputManager>();
        bubbleTemplate = engine::Templates::Build("Bubble", [](engine::GameObject& root) {
                             root.AddComponent<zorvik::SpeechBubble>();
                         })->GetComponent<zorvik::SpeechBubble>();
        RunFrames(2);
    }

    // Makes a step under the given parent, or directly under the holder when parent is null. Call
    // it before Wake, since the fields are filled in after the component is added.
    SequencedSpeechBubble* Bubble(const std::string& name, EndSequenceType type,
                                  LevelSequence* parent = nullptr) {
        auto* step = Node<SequencedSpeechBubble>(name, parent);
        step->speechBubbleTemplate = bubbleTemplate;
        step->textId = "COMPANION_INTRO_01";
        step->endSequenceType = type;
        return step;
    }

    // Null as long as the step has shown nothing. The reference outlives the dismissal, which lets
    // tests read Dismissed() on a step that has already ended.
    static zorvik::SpeechBubble* Shown(const SequencedSpeechBubble& step) { return step.bubble.Get(); }

    zorvik::SpeechBubble* bubbleTemplate = nullptr;
};

TEST_F(SequencedSpeechBubbleTest, APlayerDismissedBubbleWaitsForATouchAndATimedOneForItsReadTime) {
    auto* touched = Bubble("Touched", EndSequenceType::PlayerDismiss);
    auto* timed = Bubble("Timed", EndSequenceType::Timer);
    Wake();
    Start(*touched);
    Start(*timed);
    // An assertion, not an expectation, because the next line dereferences the bubble.
    ASSERT_NE(Shown(*touched), nullptr);
    EXPECT_TRUE(Shown(*touched)->Dismissable());
    // Long enough for the timed bubble to run out. The other one gets the same three seconds
    // without a touch, so its still running shows that time alone does not end it.
    RunSeconds(3.0);
    EXPECT_TRUE(timed->Ended()) << "a timed bubble goes by itself";
    EXPECT_FALSE(touched->Ended());
    Tap({100.0f, 100.0f});
    RunFrames(2);
    EXPECT_TRUE(touched->Ended());
}

TEST_F(SequencedSpeechBubbleTest, AManualBubbleEndsOnlyWhenAskedAndOnlyWhileItRuns) {
    auto* manual = Bubble("Manual", EndSequenceType::Manual);
    Wake();
    // If this early call were remembered, the step would end soon after its start and the check
    // after five seconds would fail.
    manual->ManualDismiss();  // not running: nothing
    Start(*manual);
    // Longer than the three seconds that see a timed bubble out in the test above, so a manual
    // step wrongly given a timer would show here.
    RunSeconds(5.0);
    EXPECT_FALSE(manual->Ended());
    manual->ManualDismiss();
    RunFrame();
    EXPECT_TRUE(manual->Ended());
    EXPECT_TRUE(Shown(*manual)->Dismissed());
}

TEST_F(SequencedSpeechBubbleTest, ABubbleWaitingForItsSiblingsGoesWhenTheOtherTwoHaveEnded) {
    auto* parent = Node("Together");
    // The children must run side by side: the bubble waits for siblings that have to be running
    // while it is up.
    parent->subSequenceExecution = zorvik::SubSequenceExecution::Simultaneous;
    auto* bubble = Bubble("Waits", EndSequenceType::SiblingsFinished, parent);
    auto* first = Node("First", parent);
    first->endSelf = true;
    // Equal bounds leave no spread in the delay, so this sibling ends at 1 second and the other at
    // 2, and the checks can fall between them.
    first->endDelay = zorvik::MinMaxValue(1.0f, 1.0f);
    auto* second = Node("Second", parent);
    second->endSelf = true;
    second->endDelay = zorvik::MinMaxValue(2.0f, 2.0f);
    auto* late = Node("Late");
    late->subSequenceExecution = zorvik::SubSequenceExecution::Simultaneous;
    // The only child of its parent, so it has no sibling to wait for and its end condition already
    // holds when it starts.
    auto* alone = Bubble("Alone", EndSequenceType::SiblingsFinished, late);
    Wake();
    Start(*parent);
    ASSERT_NE(Shown(*bubble), nullptr);
    // At 1.5 seconds the first sibling has ended and the second has half a second left, so a
    // bubble that left after any one sibling would be caught.
    RunSeconds(1.5);
    EXPECT_FALSE(Shown(*bubble)->Dismissed()) << "one sibling is still running";
    // Now 2.5 seconds in, past the second sibling's end at 2.
    RunSeconds(1.0);
    EXPECT_TRUE(Shown(*bubble)->Dismissed());
    // The bubble is dismissed first; the step's own end, and with it the parent's, is read one
    // frame later.
    RunFrame();
    EXPECT_TRUE(bubble->Ended());
    EXPECT_TRUE(parent->Ended());

    // Started as the last one still to end, it shows nothing and ends.
    Start(*late);
    RunFrame();
    EXPECT_EQ(Shown(*alone), nullptr);
    EXPECT_TRUE(alone->Ended());
}

TEST_F(SequencedSpeechBubbleTest, ABubbleHeldByItsParentGoesWithItAndShowsNothingUnderAnEndedOne) {
    auto* parent = Node("Scene");
    // The parent ends on its own delay although its child has no end of its own, and that is what
    // has to take the bubble away.
    parent->endSelf = true;
    parent->endDelay = zorvik::MinMaxValue(1.0f, 1.0f);
    auto* held = Bubble("Held", EndSequenceType::ParentFinished, parent);
    Wake();
    Start(*parent);
    ASSERT_NE(Shown(*held), nullptr);
    RunSeconds(1.2);
    EXPECT_TRUE(parent->Ended());
    EXPECT_TRUE(held->Ended());
    EXPECT_TRUE(Shown(*held)->Dismissed());

    // Drops the reference to the dismissed bubble; otherwise Shown would still return it and the
    // null check below could not tell whether a new one appeared.
    held->bubble.Reset();
    // Only the child is reset. The parent stays ended, which is the case the second half needs.
    held->ResetSequence();
    Start(*held);  // the parent has ended
    EXPECT_EQ(Shown(*held), nullptr);
    EXPECT_TRUE(held->Ended());
}

TEST_F(SequencedSpeechBubbleTest, DialogueKeysTakeTheCurrentCompaniansPrefix) {
    // The COMPANION_ part of a key is swapped for the companion's prefix, and ID_GIRLFRIEND_
    // stands in until one has been current.
    EXPECT_EQ(Companion::ProcessString("COMPANION_INTRO_01"), "ID_GIRLFRIEND_INTRO_01")
        << "no companion chosen yet";
    // A key without COMPANION_ comes back unchanged.
    EXPECT_EQ(Companion::ProcessString("ID_BRIEFING_OCEAN_01"), "ID_BRIEFING_OCEAN_01");
    auto* companion = engine::GameObject::Create("Agent")->AddComponent<Companion>();
    companion->stringIdPrefix = "ID_AGENT_";
    Companion::SetCurrentCompanion(companion);
    // Clearing the current companion does not bring the default prefix back: the agent's is still
    // used below.
    Companion::SetCurrentCompanion(nullptr);
    // Two keys in one string, to show that the replacement does not stop at the first match.
    EXPECT_EQ(Companion::ProcessString("COMPANION_HI COMPANION_BYE"), "ID_AGENT_HI ID_AGENT_BYE");
}

TEST_F(SequencedSpeechBubbleTest, AHolidayBriefingSpawnsTheHolidayModelAndItsPortraitsFollow) {
    auto* controller = engine::AnimatorController::Create("Model");
    controller->AddLayer("Default");
    controller->AddState(0, "Idle", engine::AnimationClip::Create("Idle", 1.0f, true));
    controller->AddState(0, "Wave", engine::AnimationClip::Create("Wave", 1.0f));
    // Both models share one controller and differ only in name, so the name of the spawned object
    // tells which asset was picked.
    auto model = [controller](const std::string& name) {
        return engine::Templates::Build(name, [controller](engine::GameObject& root) {
            root.AddComponent<engine::Animator>()->SetController(controller);
        });
    };
    auto* companion = engine::GameObject::Create("Girlfriend")->AddComponent<Companion>();
    companion->briefingCompanionAsset = model("Ordinary");
    companion->holidayCompanionAsset = model("Holiday");
    auto* happy = engine::World::CreateAsset<engine::Material>("Happy");
    auto* holidayDistressed = engine::World::CreateAsset<engine::Material>("HolidayDistressed");
    // The ordinary happy portrait and the holiday happy one are different materials, so the
    // fallback checked below can be told apart.
    companion->popupAvatarHappy = happy;
    companion->popupHolidayAvatarHappy = engine::World::CreateAsset<engine::Material>("HolidayHappy");
    companion->popupHolidayAvatarDistressed = holidayDistressed;
    auto* other = engine::GameObject::Create("Other")->AddComponent<Companion>();

    engine::GameObject* spot = engine::GameObject::Create("Spot");
    // Kept inactive until the companion, type and clip are set, because activation is what makes
    // the briefing spawn its model.
    spot->SetActive(false);
    spot->GetTransform()->SetPosition({3.0f, 0.0f, 2.0f});
    auto* standing = spot->AddComponent<zorvik::BriefingCompanion>();
    standing->defaultCompanion = companion;
    standing->companionType = zorvik::CompanionType::Holiday;
    standing->defaultAnimationClip = engine::AnimationClip::Create("Wave", 1.0f);
    spot->SetActive(true);
    RunFrames(2);
    ASSERT_NE(standing->companionAnimator.Get(), nullptr);
    const engine::GameObject* spawned = standing->companionAnimator->GetGameObject();
    // rfind with position 0 matches only at the start, so anything appended to the copy's name
    // does not matter.
    EXPECT_EQ(spawned->GetName().rfind("Holiday", 0), 0u) << spawned->GetName();
    EXPECT_EQ(spawned->GetTransform()->GetParent(), spot->GetTransform());
    EXPECT_EQ(spawned->GetTransform()->GetPosition(), (engine::Vector3{3.0f, 0.0f, 2.0f}));
    // Nobody sets the holiday look on the companion directly; it follows from the holiday briefing
    // having been placed.
    EXPECT_EQ(companion->GetPopupAvatar(zorvik::PopupAvatarType::Distressed), holidayDistressed);
    // A type with no portrait of its own falls back to the ordinary happy one, even while the
    // holiday set is in use.
    EXPECT_EQ(companion->GetPopupAvatar(static_cast<zorvik::PopupAvatarType>(7)), happy);

    // A briefing placed while a companion is current keeps her.
    engine::GameObject* second = engine::GameObject::Create("SecondSpot");
    second->SetActive(false);
    // The first spot has already made its companion current, so this different default must lose.
    second->AddComponent<zorvik::BriefingCompanion>()->defaultCompanion = other;
    second->SetActive(true);
    RunFrame();
    EXPECT_EQ(Companion::GetCurrentCompanion(), companion);
}

TEST_F(SequencedSpeechBubbleTest, CompanionSoundsPlayOnTheInterfaceAndTheSoundStepAlwaysEnds) {
    auto* defaults = engine::World::CreateAsset<zorvik::SoundEffectDefinition>("Defaults");
    defaults->audioMixerGroup = engine::AudioMixer::Create("Mixer")->AddGroup("UI");
    engine::GameObject* root = engine::GameObject::Create("AudioRoot");
    // The audio objects are wired while inactive, so the managers wake with their settings and
    // source already in place.
    root->SetActive(false);
    root->AddComponent<zorvik::AudioController>()->defaultAudioSourceSettings = defaults;
    root->AddComponent<zorvik::SoundEffectManager>()->audioSource2D =
        root->AddComponent<engine::AudioSource>();
    root->SetActive(true);
    engine::GameObject* interface = engine::GameObject::Create("Interface");
    interface->SetActive(false);
    auto* menus = interface->AddComponent<zorvik::UIMenuManager>();
    menus->mainUIMenuManager = true;
    // The source whose one-shots are counted below. It is separate from the sound manager's 2D
    // source, so a sound sent there would not be counted.
    auto* player = interface->AddComponent<engine::AudioSource>();
    menus->AudioSource = player;
    interface->SetActive(true);

    // Started while no companion is current: the step must still end, or a sequence waiting on it
    // would hang.
    auto* lonely = Node<zorvik::SequencedBriefingCompanionSound>("Lonely");
    Wake();
    Start(*lonely);
    EXPECT_TRUE(lonely->Ended()) << "no companion is current";

    auto* companion = engine::GameObject::Create("Girlfriend")->AddComponent<Companion>();
    auto* sigh = engine::World::CreateAsset<zorvik::SoundEffectDefinition>("Sigh");
    sigh->clips.emplace_back(engine::AudioClip::Create("SighClip", 1.0f));
    companion->sighSound = sigh;
    Companion::SetCurrentCompanion(companion);
    auto* step = Node<zorvik::SequencedBriefingCompanionSound>("Sigh");
    step->sound = zorvik::CompanionSounds::Sigh;
    // This step is made after Wake, so it is initialised by hand before it starts.
    step->Initialise();
    Start(*step);
    EXPECT_TRUE(step->Ended());
    // Exactly one: the step without a companion added nothing.
    EXPECT_EQ(player->ActiveOneShotCount(), 1) << "on the interface's own player, at no position";

    engine::GameObject* reaction = engine::GameObject::Create("Reaction");
    reaction->SetActive(false);
    reaction->AddComponent<zorvik::CompanionSound>()->sound = zorvik::CompanionSounds::Sigh;
    // The sigh clip lasts a second and outlives these ten frames, so the first shot is still
    // counted and the total below reaches 2.
    RunFrames(10);
    reaction->SetActive(true);
    EXPECT_EQ(player->ActiveOneShotCount(), 2) << "played each time it is enabled";
}

}  // namespace
