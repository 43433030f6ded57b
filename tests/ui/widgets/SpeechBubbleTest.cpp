/*
 * Checks a speech bubble through its life: taken from a pool, shown with a minimum reading time,
 * dismissed by call, touch or force, and parked again after its off animation. The fixture
 * supplies the camera, the menu manager with its audio source and the pool manager. A reading time
 * above zero gets 1.25 seconds on top, and the tests probe both sides of that sum. Pause state and
 * the current companion are static, so they are not tied to one bubble. A separate test at the end
 * covers an animation that blends a position.
 */
#include "ui/widgets/SpeechBubble.h"

#include <cmath>

#include "core/runtime/InputManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/time/TimeController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "levels/Companion.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"
#include "ui/input/UIElement.h"
#include "ui/widgets/SplitPositionAnimation.h"

namespace {

using zorvik::SpeechBubble;
using zorvik::SpeechBubbleTagPosition;
using zorvik::TimeController;

class SpeechBubbleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui_scene::MakeFrameServices();
        camera = ui_scene::MakeCamera();
        // The camera has to exist before the manager, whose setup callback stores it.
        menus = ui_scene::MakeManager("Menus", [&](engine::GameObject& go, zorvik::UIMenuManager& m) {
            m.AudioSource = go.AddComponent<engine::AudioSource>();
            m.mainUICamera = camera;
        });
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        RunFrame();
    }

    // A bubble from the game's pooled template, with sounds long enough to be counted.
    SpeechBubble* Take(bool withDismissButton) {
        auto* bubble = zorvik::ObjectPoolManager::InstantiatePooled(
            engine::Templates::Get("SpeechBubble")->GetComponent<SpeechBubble>(), {}, engine::Quaternion::Identity());
        // The clips are set after the bubble leaves the pool and before it is shown. At two
        // seconds a sound is still among the active one-shots when a test counts them.
        bubble->onSound = engine::AudioClip::Create("BubbleOn", 2.0f);
        bubble->offSound = engine::AudioClip::Create("BubbleOff", 2.0f);
        if (!withDismissButton) bubble->dismissButton.Reset();
        return bubble;
    }

    // The cast picks the overload that takes a material. The avatar test calls the one that takes
    // a PopupAvatarType in the same place.
    static void Show(SpeechBubble* bubble, float minReadTime, bool dismissable, bool autoDismiss = false) {
        bubble->Show("ID_OPTION_ON", {0.5f, 0.5f, 0.0f}, true, SpeechBubbleTagPosition::Right, SpeechBubbleTagPosition::Left,
                     static_cast<engine::Material*>(nullptr), minReadTime, dismissable, autoDismiss, 1);
    }

    // The timer shows its progress as a horizontal texture offset, which runs from about 0.3 to
    // 0.5 during the wait.
    float TimerOffset(const SpeechBubble* bubble) const { return bubble->timer->GetSharedMaterial()->GetMainTextureOffset().x; }
    int Sounds() const { return menus->AudioSource->ActiveOneShotCount(); }

    engine::Camera* camera = nullptr;
    zorvik::UIMenuManager* menus = nullptr;
};

TEST_F(SpeechBubbleTest, ATimedBubbleWaitsItsReadingTimeAlsoWhileTheGameIsPaused) {
    SpeechBubble* bubble = Take(true);
    TimeController::PauseStatic(true, false);
    Show(bubble, 2.0f, true);
    EXPECT_TRUE(bubble->timer->IsEnabled());
    EXPECT_TRUE(bubble->speechText->GetGameObject()->ActiveSelf());
    const engine::Vector3 viewport = camera->WorldToViewportPoint(bubble->GetTransform()->GetPosition());
    EXPECT_NEAR(viewport.x, 0.5f, 1e-3f);
    EXPECT_NEAR(viewport.y, 0.5f, 1e-3f);
    // The wait is 2 + 1.25 = 3.25 seconds. A Dismiss at 3.2 is refused and leaves nothing pending,
    // and the same call at 3.3 succeeds. The game is paused throughout, so the wait must run on
    // time that the pause does not stop.
    RunSeconds(3.2);
    bubble->Dismiss();
    EXPECT_FALSE(bubble->Dismissed()) << "1.25 s are added for the timer";
    RunSeconds(0.1);
    bubble->Dismiss();
    EXPECT_TRUE(bubble->Dismissed());
    TimeController::PauseStatic(false, false);
}

TEST_F(SpeechBubbleTest, ALiftedTouchDismissesOnlyOnceTheReadingTimeIsOver) {
    SpeechBubble* bubble = Take(false);
    Show(bubble, 1.0f, true);
    // The wait is 1 + 1.25 = 2.25 seconds, so the first tap comes just before its end and the
    // second just after it.
    RunSeconds(2.1);
    Tap({10.0f, 10.0f});
    EXPECT_FALSE(bubble->Dismissed()) << "one second and the timer's 1.25";
    RunSeconds(0.2);
    Tap({10.0f, 10.0f});
    EXPECT_TRUE(bubble->Dismissed());
}

TEST_F(SpeechBubbleTest, WithADismissButtonOnlyTheButtonDismissesAndTheTimerSweepsToTheEnd) {
    SpeechBubble* bubble = Take(true);
    Show(bubble, 2.0f, true);
    EXPECT_TRUE(bubble->dismissButton->GetGameObject()->ActiveSelf());
    RunFrame();
    EXPECT_NEAR(TimerOffset(bubble), 0.3f, 0.01f);
    // This passes the 3.25 seconds of the wait, so the sweep has reached its end. The tap below is
    // then refused because the bubble has a dismiss button, and not because it is too early.
    RunSeconds(3.5);
    EXPECT_NEAR(TimerOffset(bubble), 0.5f, 1e-3f);
    Tap({10.0f, 10.0f});
    EXPECT_FALSE(bubble->Dismissed());
    bubble->Dismiss();
    EXPECT_TRUE(bubble->Dismissed());
}

TEST_F(SpeechBubbleTest, NoReadingTimeHidesTheTimerAndAllowsDismissalAtOnce) {
    SpeechBubble* bubble = Take(true);
    // Zero drops the wait altogether, including the extra 1.25 seconds, so Dismiss works without a
    // frame in between.
    Show(bubble, 0.0f, true);
    EXPECT_FALSE(bubble->timer->IsEnabled());
    bubble->Dismiss();
    EXPECT_TRUE(bubble->Dismissed());
}

TEST_F(SpeechBubbleTest, ForceDismissTwiceActsOnce) {
    SpeechBubble* bubble = Take(true);
    // The flag must be set before Show, which takes the pause and raises the counter to 1. The
    // bubble is shown as not dismissable, so the test also proves that ForceDismiss overrides that
    // setting.
    bubble->pauseGame = true;
    Show(bubble, 1.0f, false);
    EXPECT_EQ(TimeController::pauseCounter, 1);
    int dismissals = 0;
    bubble->onDismiss.Add(nullptr, [&dismissals] { ++dismissals; });
    // Counted after Show, so that the sound of appearing is not mistaken for the sound of leaving.
    const int sounds = Sounds();
    bubble->ForceDismiss(false);
    bubble->ForceDismiss(false);
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(Sounds() - sounds, 1);
    EXPECT_EQ(TimeController::pauseCounter, 0);
    RunFrame();
    EXPECT_TRUE(bubble->animator->GetCurrentAnimatorStateInfo(0).IsName("SpeechBubbleOff"));
    const engine::Ref<engine::GameObject> object(bubble->GetGameObject());
    RunSeconds(0.5);
    EXPECT_FALSE(object && object->ActiveInHierarchy()) << "parked in its pool after the off clip";
}

// A level that ends while a dismissed bubble still plays its off state: the reclaim parks it, and the
// end of its off clip neither parks it again nor takes it from whoever the pool gave it to next.
TEST_F(SpeechBubbleTest, ABubbleReclaimedDuringItsOffStateGoesBackToItsPoolOnce) {
    SpeechBubble* first = Take(true);
    Show(first, 0.0f, true);
    first->ForceDismiss(false);
    // One frame lets the animator enter the off state, the moment at which the level has to end.
    RunFrame();
    zorvik::ObjectPoolManager::EndOfLevelAutoPool();
    SpeechBubble* next = Take(true);
    ASSERT_EQ(next, first) << "the pool hands the same bubble out again";
    Show(next, 1.0f, true);
    // Half a second is enough for the off clip to end, as the test above shows, but shorter than
    // the new showing's wait of 2.25 seconds. A bubble that vanishes here was taken away by the
    // old clip.
    RunSeconds(0.5);
    EXPECT_FALSE(Logged("Object already pooled!"));
    EXPECT_TRUE(next->GetGameObject()->ActiveInHierarchy()) << "the new showing keeps its bubble";
    EXPECT_FALSE(next->Dismissed());
}

TEST_F(SpeechBubbleTest, TouchesUnderADismissableBubbleAreSwallowedButNotUnderAnAutoDismissingOne) {
    const struct {
        bool dismissable;
        bool autoDismiss;
        bool swallowed;
    } cases[] = {{true, false, true}, {false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dismissable);
        SpeechBubble* bubble = Take(true);
        Show(bubble, 5.0f, c.dismissable, c.autoDismiss);
        RunFrame();
        TouchDown(0, {10.0f, 10.0f});
        RunFrame();
        const std::vector<zorvik::InputData*>& samples = zorvik::InputManager::inputData();
        // Reading the front sample below needs at least one to be there.
        ASSERT_FALSE(samples.empty());
        EXPECT_EQ(samples.front()->processed, c.swallowed);
        TouchUp(0, {10.0f, 10.0f});
        RunFrame();
        // The bubble is removed before the next case, so that it cannot take that case's touch.
        bubble->ForceDismiss(true);
    }
}

TEST_F(SpeechBubbleTest, TheAvatarFormTakesTheCurrentCompanionsPortrait) {
    auto* companion = engine::GameObject::Create("Companion")->AddComponent<zorvik::Companion>();
    auto* happy = engine::World::CreateAsset<engine::Material>("Happy");
    auto* distressed = engine::World::CreateAsset<engine::Material>("Distressed");
    auto* holidayHappy = engine::World::CreateAsset<engine::Material>("HolidayHappy");
    auto* holidayDistressed = engine::World::CreateAsset<engine::Material>("HolidayDistressed");
    companion->popupAvatarHappy = happy;
    companion->popupAvatarDistressed = distressed;
    companion->popupHolidayAvatarHappy = holidayHappy;
    companion->popupHolidayAvatarDistressed = holidayDistressed;
    zorvik::Companion::SetCurrentCompanion(companion);
    zorvik::Companion::SetCurrentCompanion(nullptr);
    ASSERT_EQ(zorvik::Companion::GetCurrentCompanion(), companion) << "none leaves the companion";
    using zorvik::CompanionType;
    using zorvik::PopupAvatarType;
    // Companion type and avatar type together choose one of four portraits. The loop ends on
    // Holiday, and because the type is static it still holds when the bubble is shown below, which
    // is why that bubble must carry a holiday portrait.
    const struct {
        CompanionType type;
        PopupAvatarType avatar;
        engine::Material* material;
    } cases[] = {{CompanionType::Briefing, PopupAvatarType::Default, happy},
                 {CompanionType::Briefing, PopupAvatarType::Distressed, distressed},
                 {CompanionType::Holiday, PopupAvatarType::Default, holidayHappy},
                 {CompanionType::Holiday, PopupAvatarType::Distressed, holidayDistressed}};
    for (const auto& c : cases) {
        zorvik::Companion::CurrentCompanionType = c.type;
        EXPECT_EQ(companion->GetPopupAvatar(c.avatar), c.material);
    }
    SpeechBubble* bubble = Take(true);
    bubble->Show("", {0.5f, 0.5f, 0.0f}, false, SpeechBubbleTagPosition::Right, SpeechBubbleTagPosition::Left,
                 PopupAvatarType::Distressed, 1.0f, true, false, -1);
    EXPECT_EQ(bubble->portraitImage->GetSharedMaterial(), holidayDistressed);
    EXPECT_FALSE(bubble->speechText->GetGameObject()->ActiveSelf()) << "no text id, no text";
}

class SplitPositionAnimationTest : public testing_support::EngineTest {};

TEST_F(SplitPositionAnimationTest, LongJumpsAreTakenAtOnceShortOnesSmoothly) {
    auto* split = engine::GameObject::Create("Split")->AddComponent<zorvik::SplitPositionAnimation>();
    split->smoothBlend = true;
    split->smoothTime = 0.5f;
    RunFrame();
    // The move from 0 to 12 is made in a single frame, while the later one from 12 to 3, a
    // distance of 9, is blended.
    split->x = 12.0f;
    RunFrame();
    EXPECT_FLOAT_EQ(split->GetTransform()->GetLocalPosition().x, 12.0f);
    split->x = 3.0f;
    RunFrame();
    const float moved = split->GetTransform()->GetLocalPosition().x;
    // After one frame the value lies strictly between start and target, so it has set off without
    // arriving or overshooting. The five seconds that follow are ten smooth times, enough to
    // settle.
    EXPECT_LT(moved, 12.0f);
    EXPECT_GT(moved, 3.0f);
    RunSeconds(5.0);
    EXPECT_NEAR(split->GetTransform()->GetLocalPosition().x, 3.0f, 1e-3f);
}

}  // namespace
