/*
 * Checks the time bomb's countdown: its beeps and readout, the bonus for a tally, the explosion
 * and what hiding the HUD does. The timer is driven through static calls and a static time left,
 * which the tests overwrite to get close to a threshold and then step over with frames of chosen
 * length. Results are read from the run score, the hero's armour, the panel's UI element and the
 * number of sounds playing.
 */
#include "screens/TimeBombTimer.h"

#include "core/runtime/LayerManager.h"
#include "core/save/StatCounter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "items/HeroCostume.h"
#include "engine/scene/Templates.h"
#include "missions/ScoreCounter.h"
#include "support/EngineTest.h"
#include "support/HeroDressing.h"
#include "ui/input/UIElement.h"
#include "ui/input/UIElementManager.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::TimeBombTimer;
using UIElementState = zorvik::UIElement::UIElementState;

constexpr float kExplosionSeconds = 1.0f;

// The timer on a HUD panel, a hero with armour, the run score and the UI sound player; every clip
// outlasts the test, so the player's one-shots count the sounds played.
class TimeBombTimerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* menus = engine::GameObject::Create("Menus");
        uiSounds = menus->AddComponent<engine::AudioSource>();
        auto* menuManager = menus->AddComponent<zorvik::UIMenuManager>();
        // Sounds played through the menu manager end up on this source, which is where Sounds()
        // counts them.
        menuManager->AudioSource = uiSounds;
        engine::GameObject* routerObject = engine::GameObject::Create("UIRouter");
        routerObject->SetActive(false);
        auto* router = routerObject->AddComponent<zorvik::UIElementManager>();
        // The field is a bit mask, so the layer number is turned into a bit.
        router->disabledUILayer = 1u << zorvik::LayerManager::GetDisabledLayer();
        router->uiMenuManager = menuManager;
        routerObject->SetActive(true);
        // Some frames below are long on purpose.
        engine::Time::SetMaximumDeltaTime(2.0f);
        engine::GameObject* heroObject = engine::GameObject::Create("Hero");
        heroObject->SetActive(false);
        armour = heroObject->AddComponent<zorvik::HeroArmourController>();
        // The hero's own frame starts and tallies the timer by its cover state; the tests drive it.
        auto* hero = heroObject->AddComponent<zorvik::Hero>();
        hero->SetEnabled(false);
        heroObject->SetActive(true);
        // Two layers of armour let one explosion remove a layer and leave the hero alive.
        testing_support::DressInKevlarAndHelmet(*hero, *armour);
        engine::GameObject::Create("Score")->AddComponent<zorvik::ScoreCounter>();

        engine::GameObject* panel = engine::GameObject::Create("TimeBombPanel");
        panel->SetActive(false);
        timer = panel->AddComponent<TimeBombTimer>();
        element = panel->AddComponent<zorvik::UIElement>();
        // Disabled is the idle look, which the element must have before a start and return to
        // afterwards.
        element->startDisabled = true;
        timer->uiElement = element;
        text = panel->AddComponent<engine::RichText>();
        timer->text = text;
        timer->timeBombBeepClip = engine::AudioClip::Create("Beep", 100.0f);
        timer->timeBombExplodeClip = engine::AudioClip::Create("Explode", kExplosionSeconds);
        timer->timerTally = engine::AudioClip::Create("Tally", 100.0f);
        panel->SetActive(true);
        RunFrame();
    }

    // Beep and tally clips last 100 s and so add up over a test. The explosion lasts only 1 s and
    // has to be counted right after it starts.
    int Sounds() const { return uiSounds->ActiveOneShotCount(); }
    static float Score() { return zorvik::ScoreCounter::score->FloatValue(); }

    engine::AudioSource* uiSounds = nullptr;
    zorvik::HeroArmourController* armour = nullptr;
    TimeBombTimer* timer = nullptr;
    zorvik::UIElement* element = nullptr;
    engine::RichText* text = nullptr;
};

TEST_F(TimeBombTimerTest, ATallyPaysTheSecondsLeftTimesAHundredSeventyPercentAtOnce) {
    TimeBombTimer::StartTimer();
    EXPECT_TRUE(TimeBombTimer::IsActive());
    EXPECT_NE(element->State(), UIElementState::Disabled);
    EXPECT_EQ(Sounds(), 1) << "the start beeps";
    RunFrames(3);
    // 12.5 s at 100 points a second make 1250, and the animated score jumps straight to 70 percent
    // of that, 875.
    TimeBombTimer::timerLeft = 12.5f;
    TimeBombTimer::TallyTimerScore();
    EXPECT_FLOAT_EQ(Score(), 1250.0f);
    EXPECT_FLOAT_EQ(zorvik::ScoreCounter::animatedScore, 875.0f);
    EXPECT_FALSE(TimeBombTimer::IsActive());
    EXPECT_EQ(element->State(), UIElementState::Disabled);
    EXPECT_EQ(Sounds(), 2) << "the tally sound";
    const float left = TimeBombTimer::timerLeft;
    RunFrames(5);
    EXPECT_EQ(TimeBombTimer::timerLeft, left) << "the count stopped";
    TimeBombTimer::TallyTimerScore();
    EXPECT_FLOAT_EQ(Score(), 1250.0f) << "nothing runs, nothing is paid";
}

TEST_F(TimeBombTimerTest, BeepsAtTenThreeTwoAndOneSecondsAndReadsSecondsAndHundredths) {
    TimeBombTimer::StartTimer();
    RunFrame();
    // 3.1 - 1.2 = 1.9, so one frame passes both 3 and 2 and each must beep, while 1 is not
    // reached.
    TimeBombTimer::timerLeft = 3.1f;
    const int before = Sounds();
    RunFrame(1.2f);
    EXPECT_EQ(Sounds(), before + 2) << "3 and 2 crossed in one frame";
    TimeBombTimer::timerLeft = 10.05f;
    RunFrame(0.1f);
    EXPECT_EQ(Sounds(), before + 3);
    TimeBombTimer::timerLeft = 9.5f;
    // 9.5 - 0.044 = 9.456, which reads 45 hundredths because the rest is cut off; rounding would
    // give 46.
    RunFrame(0.044f);
    EXPECT_EQ(text->GetText(), "09:45");
    TimeBombTimer::timerLeft = 0.01f;
    RunFrame(0.05f);
    EXPECT_EQ(text->GetText(), "00:00") << "below zero";
}

TEST_F(TimeBombTimerTest, WhileTheHeroIsDeadTheCountStandsStill) {
    TimeBombTimer::StartTimer();
    RunFrame();
    armour->IsAlive(false);
    const float left = TimeBombTimer::timerLeft;
    RunSeconds(2.0);
    EXPECT_EQ(TimeBombTimer::timerLeft, left);
    armour->IsAlive(true);
    // Only this frame's half second is taken off, so the two seconds spent dead are not made up
    // for.
    RunFrame(0.5f);
    EXPECT_FLOAT_EQ(TimeBombTimer::timerLeft, left - 0.5f);
}

TEST_F(TimeBombTimerTest, TheExplosionCostsOneArmourLayerAndRestartsTheCount) {
    TimeBombTimer::StartTimer();
    RunFrame();
    TimeBombTimer::timerLeft = 0.01f;
    // This frame takes the count to -0.01; the explosion sound starts on the frame after it.
    RunFrame(0.02f);
    const int before = Sounds();
    RunFrame(0.02f);
    EXPECT_EQ(Sounds(), before + 1) << "the explosion";
    EXPECT_TRUE(armour->FullArmour());
    // The armour is lost when the explosion clip has run out. After 0.9 s the layer is still
    // there, and 0.15 s more goes past the clip's full second.
    RunSeconds(kExplosionSeconds - 0.1f, 0.05f);
    EXPECT_TRUE(armour->FullArmour()) << "waiting out the explosion";
    RunSeconds(0.15f, 0.05f);
    EXPECT_FALSE(armour->FullArmour());
    EXPECT_TRUE(armour->IsAlive());
    EXPECT_GT(TimeBombTimer::timerLeft, 39.8f);
    EXPECT_TRUE(TimeBombTimer::IsActive());
}

TEST_F(TimeBombTimerTest, ATallyDuringTheExplosionWaitPaysNothing) {
    TimeBombTimer::StartTimer();
    RunFrame();
    TimeBombTimer::timerLeft = 0.01f;
    // The first frame passes zero and the second starts the explosion, so the tally below falls
    // inside the wait.
    RunFrames(2, 0.02f);
    RunFrame(0.3f);
    TimeBombTimer::TallyTimerScore();
    EXPECT_FLOAT_EQ(Score(), 0.0f);
    EXPECT_FALSE(TimeBombTimer::IsActive());
    // Two seconds outlast the 1 s explosion, so a hit that was still due would have shown by now.
    RunSeconds(2.0);
    EXPECT_TRUE(armour->FullArmour()) << "a tallied bomb does not go off";
}

TEST_F(TimeBombTimerTest, StartingARunningTimerTalliesItAndRestartsAtFortySeconds) {
    TimeBombTimer::StartTimer();
    RunSeconds(10.0, 0.05f);
    const int before = Sounds();
    TimeBombTimer::StartTimer();
    // 10 of the 40 seconds are gone, and 30 x 100 = 3000. The tolerance of 10 points stands for
    // 0.1 s of frame rounding.
    EXPECT_NEAR(Score(), 3000.0f, 10.0f);
    EXPECT_FLOAT_EQ(TimeBombTimer::timerLeft, TimeBombTimer::duration);
    EXPECT_EQ(Sounds(), before + 2) << "the tally and the start beep";
    EXPECT_TRUE(TimeBombTimer::IsActive());
}

TEST_F(TimeBombTimerTest, AStartWhileTheHudIsHiddenWaitsForItAndHidingReturnsToIdleWithoutBonus) {
    timer->GetGameObject()->SetActive(false);
    TimeBombTimer::StartTimer();
    // With the panel hidden, the start is kept in a static flag, which showing the panel uses up
    // at once, without a frame.
    EXPECT_TRUE(TimeBombTimer::pendingStart);
    EXPECT_FALSE(TimeBombTimer::IsActive());
    timer->GetGameObject()->SetActive(true);
    EXPECT_TRUE(TimeBombTimer::IsActive());
    EXPECT_FALSE(TimeBombTimer::pendingStart);
    RunSeconds(1.0);
    timer->GetGameObject()->SetActive(false);
    EXPECT_FALSE(TimeBombTimer::IsActive());
    EXPECT_EQ(element->State(), UIElementState::Disabled);
    EXPECT_FLOAT_EQ(Score(), 0.0f);
}

TEST_F(TimeBombTimerTest, WithoutAComponentEverEnabledNothingCounts) {
    engine::GameObject::Destroy(timer->GetGameObject());
    // The frame lets the destruction take effect. A start then has no timer left to wait for, so
    // it is dropped and not kept pending as it is for a hidden panel.
    RunFrame();
    TimeBombTimer::StartTimer();
    EXPECT_FALSE(TimeBombTimer::pendingStart);
    EXPECT_FALSE(TimeBombTimer::IsActive());
}

}  // namespace
