// The small presentation steps of a level's script: how each ends, what it hands on, how the steps
// with empty references end without a fault, and the labels the editor names them by.
#include <functional>
#include <string>
#include <vector>

#include "audiofx/AudioController.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "core/runtime/GlobalSettings.h"
#include "core/runtime/PhysicsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "hero/CameraFocusMoment.h"
#include "levels/EnvironmentTileSet.h"
#include "levels/EvironmentTileController.h"
#include "levels/SequencedAnimation.h"
#include "levels/SequencedBackgroundTileSetChange.h"
#include "levels/SequencedBriefingCompanionAnimation.h"
#include "levels/SequencedBriefingCompanionSound.h"
#include "levels/SequencedCameraFocusMoment.h"
#include "levels/SequencedCameraFocusMomentEnd.h"
#include "levels/SequencedEffect.h"
#include "levels/SequencedExplodingStructure.h"
#include "levels/SequencedGlobalMovement.h"
#include "levels/SequencedGravity.h"
#include "levels/SequencedHeroEmotion.h"
#include "levels/SequencedHeroSound.h"
#include "levels/SequencedHideObject.h"
#include "levels/SequencedLogTutorialEvent.h"
#include "levels/SequencedMusic.h"
#include "levels/SequencedObjectiveEvent.h"
#include "levels/SequencedPodiumCamera.h"
#include "levels/SequencedPodiumLights.h"
#include "levels/SequencedShowObject.h"
#include "levels/SequencedSlowMotionEffect.h"
#include "levels/SequencedSound.h"
#include "levels/SequencedSpeechBubble.h"
#include "levels/SequencedStartEngine.h"
#include "levels/SequencedStartPodium.h"
#include "levels/SequencedTargetPositionBlender.h"
#include "levels/SequencedTimeBomb.h"
#include "levels/StepRig.h"
#include "missions/Objective.h"

namespace {

using zorvik::LevelSequence;

class PresentationStepsTest : public levels_test::StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        RunFrames(3);
    }
    // GlobalMovement is static and the scroll step writes it, so it goes back to zero here; a
    // later test would otherwise begin with the world moving.
    void TearDown() override {
        zorvik::GlobalSettings::GlobalMovement = engine::Vector3::Zero();
        StepTest::TearDown();
    }

    // The root stays inactive while it is wired up, so the audio components wake only once their
    // default settings and 2D source are in place.
    void MakeAudioRoot() {
        auto* defaults = engine::World::CreateAsset<zorvik::SoundEffectDefinition>("Defaults");
        defaults->audioMixerGroup = engine::AudioMixer::Create("Mixer")->AddGroup("SFX");
        engine::GameObject* root = engine::GameObject::Create("AudioRoot");
        root->SetActive(false);
        root->AddComponent<zorvik::AudioController>()->defaultAudioSourceSettings = defaults;
        root->AddComponent<zorvik::SoundEffectManager>()->audioSource2D =
            root->AddComponent<engine::AudioSource>();
        root->SetActive(true);
    }

    // Returns the camera's own component, not a step: the focus step acts on it, and a test reads
    // its Weight() to see the effect.
    zorvik::CameraFocusMoment* FocusCamera() {
        engine::GameObject* rig = engine::GameObject::Create("Shake");
        engine::GameObject* node = engine::GameObject::Create("Focus");
        node->GetTransform()->SetParent(rig->GetTransform(), false);
        return node->AddComponent<zorvik::CameraFocusMoment>();
    }
};

TEST_F(PresentationStepsTest, AFocusMomentStepEndsAfterItsDurationOnGameTime) {
    auto* step = Node<zorvik::SequencedCameraFocusMoment>("Focus");
    auto* instant = Node<zorvik::SequencedCameraFocusMoment>("Instant");
    // Only this step is given a duration; the other keeps its initial 0 and so ends straight away.
    // The 1 s step still runs after 0.9 s and has ended after 1.05 s.
    step->parameters.duration = 1.0f;
    Wake();
    Start(*step);
    Start(*instant);
    EXPECT_TRUE(instant->Ended()) << "a duration of 0 ends on the following frame";
    RunSeconds(0.9);
    EXPECT_FALSE(step->Ended());
    RunSeconds(0.15);
    EXPECT_TRUE(step->Ended());

    // A new start cancels the end the previous start scheduled.
    step->ResetSequence();
    Start(*step);
    RunSeconds(0.5);
    // Restarted 0.5 s into a 1 s duration. The first start's end would fall 0.5 s into the second
    // run, so a step still running at 0.7 s shows that it was cancelled; the second run's own end
    // has come by 1.1 s.
    step->ResetSequence();
    Start(*step);
    RunSeconds(0.7);
    EXPECT_FALSE(step->Ended()) << "the first start's end was cancelled";
    RunSeconds(0.4);
    EXPECT_TRUE(step->Ended());
}

// The step and the camera's focus end at different times here. With finishOnParentSequenceEnd the
// step ends at once, so the sequential parent goes on to Hold, while the focus stays at full
// weight until the parent's end releases it.
TEST_F(PresentationStepsTest, AFocusMomentHeldByItsParentLetsTheParentGoOnAndIsCutShortWhenItEnds) {
    zorvik::CameraFocusMoment* focus = FocusCamera();
    auto* parent = Node("Scene");
    parent->subSequenceExecution = zorvik::SubSequenceExecution::Sequential;
    auto* moment = Node<zorvik::SequencedCameraFocusMoment>("Focus", parent);
    moment->finishOnParentSequenceEnd = true;
    // Default() replaces the whole parameter set, so it has to come before the single fields are
    // changed.
    moment->parameters = zorvik::CameraFocusMomentParameters::Default();
    moment->parameters.duration = 0.0f;  // until ended
    moment->parameters.realTime = false;
    moment->parameters.subjects.emplace_back(heroObject->GetTransform());
    auto* hold = Node("Hold", parent);
    // Hold only fills time: it ends itself 2 s after starting, which fixes the parent's end. At 1
    // s the focus is at full weight, at about 2.1 s the parent has ended, and 0.6 s later the
    // blend out is over.
    hold->endSelf = true;
    hold->endDelay = zorvik::MinMaxValue(2.0f, 2.0f);
    Wake();
    Start(*parent);
    RunFrame();
    EXPECT_TRUE(moment->Ended()) << "ends at once";
    EXPECT_TRUE(hold->Running()) << "the parent went on";
    RunSeconds(1.0);
    EXPECT_NEAR(focus->Weight(), 1.0f, 0.01f);
    RunSeconds(1.1);
    ASSERT_TRUE(parent->Ended());
    RunSeconds(0.6);
    EXPECT_NEAR(focus->Weight(), 0.0f, 0.01f) << "cut short one blend after the parent's end";
    EXPECT_EQ(parent->onSequenceEnd.Count(), 1u) << "one hook however often it starts";
}

// Gravity is set to the vector as given, and the scale kept by PhysicsManager must read the same
// before and after.
TEST_F(PresentationStepsTest, WorldStepsSetTheScrollAtOnceAndLeaveTheGravityScale) {
    const float scale = zorvik::PhysicsManager::GravityScale();
    auto* scroll = Node<zorvik::SequencedGlobalMovement>("Scroll");
    scroll->globalMovement = {-10.0f, 0.0f, 0.0f};
    scroll->blendTime = 0.0f;
    auto* gravity = Node<zorvik::SequencedGravity>("Gravity");
    gravity->gravity = {0.0f, -4.0f, 0.0f};
    Wake();
    // StartSequence() is called directly, with no frame before the check: with a blend time of 0
    // the movement has to apply inside the call.
    scroll->StartSequence();
    EXPECT_EQ(zorvik::GlobalSettings::GlobalMovement, (engine::Vector3{-10.0f, 0.0f, 0.0f}));
    Start(*gravity);
    EXPECT_EQ(engine::Physics::GetGravity(), (engine::Vector3{0.0f, -4.0f, 0.0f}));
    EXPECT_FLOAT_EQ(zorvik::PhysicsManager::GravityScale(), scale);
    EXPECT_TRUE(scroll->Ended());
    EXPECT_TRUE(gravity->Ended());
}

// The audio root is built first, because the sound plays through its manager. The step fills its
// empty sourceObject with its own object.
TEST_F(PresentationStepsTest, ASoundWithoutASourcePlaysAtTheStepAndRemembersIt) {
    MakeAudioRoot();
    auto* sound = Node<zorvik::SequencedSound>("Boom");
    auto* definition = engine::World::CreateAsset<zorvik::SoundEffectDefinition>("Boom");
    // The clip lasts 1 s, so its voice is still counted when the step has already ended: the step
    // does not wait for the sound.
    definition->clips.emplace_back(engine::AudioClip::Create("BoomClip", 1.0f));
    sound->soundDefinition = definition;
    Wake();
    Start(*sound);
    EXPECT_EQ(sound->sourceObject.Get(), sound->GetGameObject());
    EXPECT_EQ(zorvik::SoundEffectManager::GetVoiceCount(definition), 1);
    EXPECT_TRUE(sound->Ended());
}

TEST_F(PresentationStepsTest, ObjectStepsShowHideExplodeAndRaiseTheirObjective) {
    engine::GameObject* sign = engine::GameObject::Create("Sign");
    engine::GameObject* tower = engine::GameObject::Create("Tower");
    engine::GameObject* brick = engine::GameObject::Create("Brick");
    brick->GetTransform()->SetParent(tower->GetTransform(), false);
    brick->GetTransform()->SetLocalPosition({2.0f, 0.0f, 0.0f});
    auto* body = brick->AddComponent<engine::Rigidbody>();
    // Held still and free of gravity, so the speed measured later comes from the blast alone. The
    // blast has to clear the kinematic flag, since a kinematic body does not respond to forces.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    brick->AddComponent<engine::BoxCollider>();
    auto* hide = Node<zorvik::SequencedHideObject>("Hide");
    hide->hideObject = sign;
    auto* show = Node<zorvik::SequencedShowObject>("Show");
    // The showing step also names its object in hideObject. Both steps point at the same sign, so
    // it must be hidden first for the second check to mean anything.
    show->hideObject = sign;
    auto* blast = Node<zorvik::SequencedExplodingStructure>("Blast");
    blast->structureRoot = tower;
    blast->explosionForce = 10.0f;
    // A radius of 0 gives no fall-off with distance: the brick, 2 units from the tower's origin,
    // still gets the full 10.
    blast->explosionRadias = 0.0f;
    auto* objective = Node<zorvik::SequencedObjectiveEvent>("Objective");
    objective->eventId = "RigBreached";
    std::vector<std::string> raised;
    // The event is static and the listener writes to the local list by reference, so the Clear()
    // at the end has to run before the list goes away. It removes every listener, not just this
    // one.
    zorvik::Objective::onObjectEvent.Add(nullptr,
                                         std::function<void(const std::string&, float)>(
                                             [&](const std::string& id, float) { raised.push_back(id); }));
    Wake();
    Start(*hide);
    EXPECT_FALSE(sign->ActiveSelf());
    Start(*show);
    EXPECT_TRUE(sign->ActiveSelf());
    Start(*blast);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_NEAR(body->GetVelocity().Magnitude(), 10.0f, 0.5f) << "a velocity change, whatever the mass";
    Start(*objective);
    EXPECT_EQ(raised, std::vector<std::string>{"RigBreached"});
    zorvik::Objective::onObjectEvent.Clear();
}

// The camera step ends straight away and leaves a timed call behind: EndPodiumSequence is pending
// after the start and no longer pending 1.05 s later. A parent can therefore move on before that
// call has run.
TEST_F(PresentationStepsTest, ThePodiumStepsAnnounceThePodiumAndEndItsCameraASecondLater) {
    int announced = 0;
    zorvik::SequencedStartPodium::onEndPodiumSequenceStarted.Add(nullptr,
                                                                 std::function<void()>([&] { ++announced; }));
    auto* podium = Node<zorvik::SequencedStartPodium>("Podium");
    auto* camera = Node<zorvik::SequencedPodiumCamera>("PodiumCamera");
    auto* lights = Node<zorvik::SequencedPodiumLights>("PodiumLights");
    Wake();
    Start(*podium);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(podium->Ended());
    Start(*camera);
    EXPECT_TRUE(camera->Ended()) << "ends before its podium sequence does";
    EXPECT_TRUE(camera->IsInvoking("EndPodiumSequence"));
    RunSeconds(1.05);
    EXPECT_FALSE(camera->IsInvoking("EndPodiumSequence"));
    Start(*lights);
    EXPECT_TRUE(lights->Ended()) << "without a backdrop there are no lights, and it ends";
}

// Steps whose references are empty log what is missing where the game says so, and end.
TEST_F(PresentationStepsTest, StepsWithTheirReferencesEmptyEndWithoutAFault) {
    // No reference is assigned after creation, so each step meets its fields as they are by
    // default. Holding the steps as LevelSequence pointers lets one loop start them and another
    // check them.
    std::vector<LevelSequence*> steps = {
        Node<zorvik::SequencedBackgroundTileSetChange>("NoStrip"),
        Node<zorvik::SequencedTargetPositionBlender>("NoBlender"),
        Node<zorvik::SequencedLogTutorialEvent>("NoTutorial"),
        Node<zorvik::SequencedStartEngine>("NoEngine"),
        Node<zorvik::SequencedEffect>("NoEffect"),
        Node<zorvik::SequencedHideObject>("NoObject"),
        Node<zorvik::SequencedExplodingStructure>("NoStructure"),
        Node<zorvik::SequencedHeroSound>("NoSound"),
        Node<zorvik::SequencedSpeechBubble>("NoBubble"),
        Node<zorvik::SequencedAnimation>("NoAnimator"),
        Node<zorvik::SequencedMusic>("NoMusic"),
        Node<zorvik::SequencedBriefingCompanionSound>("NoCompanion"),
    };
    Wake();
    for (LevelSequence* step : steps) Start(*step);
    for (const LevelSequence* step : steps) EXPECT_TRUE(step->Ended()) << step->GetGameObject()->GetName();
    // Three of the steps must also say what was missing; the others are only required to end.
    EXPECT_TRUE(Logged("tileSetController == null", engine::LogLevel::Error));
    EXPECT_TRUE(
        Logged("SequencedTargetPositionBlender - Null TargetPositionBlender", engine::LogLevel::Error));
    EXPECT_TRUE(Logged("No tutorialId set", engine::LogLevel::Error));
}

// Labels are built from the fields, so the tree is not woken here. The texts are compared exactly
// and do not always begin with the class name: the time bomb reads TimeBomb and the podium camera
// SequencedStartCamera.
TEST_F(PresentationStepsTest, EachStepIsLabelledAfterWhatItDoes) {
    auto* strip = engine::GameObject::Create("Background")->AddComponent<zorvik::EvironmentTileController>();
    auto* rig = engine::GameObject::Create("RigTiles")->AddComponent<zorvik::EnvironmentTileSet>();
    auto* tiles = Node<zorvik::SequencedBackgroundTileSetChange>("Tiles");
    auto* scroll = Node<zorvik::SequencedGlobalMovement>("Scroll");
    scroll->globalMovement = {-8.0f, 0.0f, 0.5f};
    auto* emotion = Node<zorvik::SequencedHeroEmotion>("Emotion");
    emotion->heroEmotion = zorvik::HeroEmotion::Confused;
    auto* log = Node<zorvik::SequencedLogTutorialEvent>("Log");
    log->tutorialId = zorvik::TutorialIds::TUTORIAL_SHOOTING;
    // The type and the index both appear in the label after the tutorial's id: TUTORIAL_SHOOTING
    // Step 3.
    log->logType = zorvik::TutorialLogType::Step;
    log->stepIndex = 3;
    // Left as created, so the 60 in its label is the step's initial value.
    auto* bomb = Node<zorvik::SequencedTimeBomb>("Bomb");
    auto* companion = Node<zorvik::SequencedBriefingCompanionSound>("CompanionSound");
    companion->sound = zorvik::CompanionSounds::Sigh;
    auto* bubble = Node<zorvik::SequencedSpeechBubble>("Bubble");
    // Taken before the two references are set, because the same node supplies both the label for
    // empty references and, in the table, the one that ends in the tile set's object name.
    const std::string unsetTiles = tiles->EditorLabel();
    tiles->tileSetController = strip;
    tiles->tileSet = rig;
    // The table holds finished strings: each EditorLabel() runs while it is being built, so the
    // fields have to be set above it. Rows that create their node in place show the label of an
    // untouched step.
    const struct {
        std::string label;
        std::string expected;
    } cases[] = {
        {unsetTiles, "SequencedBackgroundTileSetChange - Null tileSetController or tileSet"},
        {tiles->EditorLabel(), "BackgroundSequencedBackgroundTileSetChange - RigTiles"},
        {scroll->EditorLabel(), "SequencedGlobalMovement - (-8.00, 0.00, 0.50)"},
        {emotion->EditorLabel(), "SequencedHeroEmotion - Confused"},
        {log->EditorLabel(), "SequencedLogTutorialEvent - TUTORIAL_SHOOTING Step 3"},
        {bomb->EditorLabel(), "TimeBomb - 60"},
        {companion->EditorLabel(), "CompanionSound - Sigh"},
        {bubble->EditorLabel(), "SequencedSpeechBubble - Null Template Defined"},
        {Node<zorvik::SequencedPodiumCamera>("Camera")->EditorLabel(), "SequencedStartCamera"},
        {Node<zorvik::SequencedStartEngine>("Engine")->EditorLabel(), "SequencedStartEngine - Null engine"},
        {Node<zorvik::SequencedHeroSound>("Sound")->EditorLabel(),
         "SequencedHeroSound - No sound definition"},
        {Node<zorvik::SequencedAnimation>("Animation")->EditorLabel(),
         "SequencedAnimation - Null Animatior or Clip"},
        {Node<zorvik::SequencedBriefingCompanionAnimation>("Talk")->EditorLabel(),
         "CompanionAnimation - Null Animatior or Clip"},
        {Node<zorvik::SequencedMusic>("Music")->EditorLabel(), "SequencedMusic - Null Clip"},
        {Node<zorvik::SequencedCameraFocusMomentEnd>("End")->EditorLabel(), "SequencedCameraFocusMomentEnd"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.label, c.expected);
}

}  // namespace
