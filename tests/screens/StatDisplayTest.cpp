/*
 * Changes save counters and checks what the displays bound to them draw, how long a blend takes
 * and how bars, switches, anchors, pulses and sounds follow. A bound display hears its counter,
 * moves displayedValue towards targetValue in real time, writes its text and raises
 * onDisplayChanged. The tests share the coins counter, the last made text and the list of drawn
 * values through one fixture, which two further fixtures extend. Components are mostly built on
 * inactive objects and switched on when their fields are set, because waking already draws the
 * current value. Frames are stepped by hand with known lengths, so that times can be compared.
 */
#include "screens/StatDisplay.h"

#include <cmath>
#include <string>
#include <vector>

#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "core/save/StatCounter.h"
#include "core/time/TimeController.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Format.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "screens/OnOffStatDisplay.h"
#include "screens/StatCounterScaleEffect.h"
#include "screens/StatCounterSoundEffect.h"
#include "screens/StatDisplayAnchor.h"
#include "screens/StatDisplayPercentageBar.h"
#include "support/EngineTest.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/widgets/AnchorToObject.h"

namespace {

using zorvik::StatCounter;
using zorvik::StatDisplay;
using zorvik::StatID;

// The step for measuring blends. Time checks allow two of these, about 0.033 s, since a blend can
// only end on a frame.
constexpr float kFrame = 1.0f / 60.0f;

class StatDisplayTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A made-up language with two strings keeps the expected texts independent of the real
        // translations. [INSERT] marks where the number goes; the plural entry holds the plural
        // form before the bar and the singular after it.
        zorvik::LocalisationManager::ChangeLanguage(
            "xx", {{"ID_COINS_WON", "Won [INSERT] coins"}, {"PLURAL_COIN", "[INSERT]coins|[INSERT]coin"}});
        // The same counter the displays find through their StatID, so a value set here reaches
        // them.
        coins = StatCounter::GetStatCounter(StatID::LevelCoins);
    }

    // A display of the level's coins; built inactive so that the fields are set before it wakes.
    StatDisplay* MakeDisplay(float blendTime, const std::string& additionalText = "",
                             StatID stat = StatID::LevelCoins) {
        engine::GameObject* object = engine::GameObject::Create("Coins");
        object->SetActive(false);
        auto* display = object->AddComponent<StatDisplay>();
        display->displayStat = stat;
        display->blendTime = blendTime;
        display->additionalText = additionalText;
        // text follows the newest display, so a test that makes a second one can no longer read
        // the first through it.
        text = object->AddComponent<engine::RichText>();
        display->textMesh.emplace_back(text);
        // Added before the object wakes, so the first draw is recorded too. The first argument is
        // the value being drawn.
        display->onDisplayChanged.Add(object, [this](float value, float, float) { shown.push_back(value); });
        object->SetActive(true);
        return display;
    }

    // Real seconds until the display reaches its target.
    float BlendSeconds(const StatDisplay* display) {
        float seconds = 0.0f;
        // The exact comparison works because a finished blend lands on the target itself, not near
        // it. The ten second limit ends the loop if a blend never finishes. The sum uses the frame
        // lengths passed in, so it holds with game time stopped as well.
        while (display->displayedValue != display->targetValue && seconds < 10.0f) {
            RunFrame(kFrame);
            seconds += kFrame;
        }
        return seconds;
    }

    std::shared_ptr<StatCounter> coins;
    engine::RichText* text = nullptr;
    // Drawn values in order, from whichever displays the test has made; it is not emptied between
    // them.
    std::vector<float> shown;
};

TEST_F(StatDisplayTest, ABlendLastsFiveHundredthsPerUnitUpToTheBlendTimeAlsoWhileGameTimeIsPaused) {
    struct Case {
        float to;
        float seconds;
        float timeScale;
    } cases[] = {{30.0f, 1.0f, 1.0f}, {100.0f, 2.0f, 1.0f}, {30.0f, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        coins->SetFloatValue(10.0f);
        StatDisplay* display = MakeDisplay(2.0f);
        // Waking draws the current value without a blend, although blendTime is 2.
        EXPECT_EQ(text->GetText(), "10");
        engine::Time::SetTimeScale(c.timeScale);
        coins->SetFloatValue(c.to);
        EXPECT_NEAR(display->useblendTime, c.seconds, 1e-4f);
        RunFrame(kFrame);
        EXPECT_GT(display->displayedValue, 10.0f) << c.to;
        EXPECT_LT(display->displayedValue, c.to);
        // One frame of the blend was already used up by the checks above, so that much less
        // remains.
        EXPECT_NEAR(BlendSeconds(display), c.seconds - kFrame, 2.0f * kFrame) << c.to;
        EXPECT_EQ(text->GetText(), engine::Format::Number(c.to, "F0"));
        engine::Time::SetTimeScale(1.0f);
        engine::GameObject::Destroy(display->GetGameObject());
        // Lets the destruction finish before the next round sets the counter, so the old display
        // does not react to it.
        RunFrame();
    }
}

TEST_F(StatDisplayTest, AChangeBeforeAnythingWasDrawnDrawsAtOnceAndARedrawHappensOnlyOnANewValue) {
    StatDisplay* display = MakeDisplay(2.0f, "", StatID::None);
    // NaN stands for "nothing drawn yet". With no value to blend from, the first update jumps
    // straight to 40 in spite of the two second blend time.
    EXPECT_TRUE(std::isnan(display->displayedValue));
    // The cast picks the overload that takes a counter, followed by the previous and the new
    // value. A null counter is allowed.
    display->UpdateText(static_cast<StatCounter*>(nullptr), 0.0f, 40.0f);
    EXPECT_EQ(text->GetText(), "40");
    EXPECT_EQ(shown, std::vector<float>{40.0f});
    RunFrames(5);
    EXPECT_EQ(shown.size(), 1u) << "idle frames draw nothing";
    // The direct bump a flying coin makes: one more than the target, before the stat changes.
    display->UpdateText(static_cast<StatCounter*>(nullptr), display->PreviousValue(), display->TargetValue() + 1.0f);
    // From 40 to 41 is one unit, so the blend lasts 0.05 s, or three frames.
    EXPECT_NEAR(BlendSeconds(display), 0.05f, 2.0f * kFrame);
    EXPECT_EQ(text->GetText(), "41");
}

TEST_F(StatDisplayTest, TextsAreTranslatedOncePluralsAndBracketedKeysIncluded) {
    // A key is translated with or without its brackets, and an empty text leaves the bare number.
    // The plural strings have no space after [INSERT], yet "5 coins" is expected: the space is
    // added when the number is put in.
    struct Case {
        const char* additionalText;
        float value;
        const char* expected;
    } cases[] = {
        {"[ID_COINS_WON]", 12.0f, "Won 12 coins"},
        {"ID_COINS_WON", 3.0f, "Won 3 coins"},
        {"PLURAL_COIN", 1.0f, "1 coin"},
        {"PLURAL_COIN", 5.0f, "5 coins"},
        {"[", 7.0f, "["},  // a lone bracket is a key of its own, not in the store
        {"", 7.0f, "7"},
    };
    for (const Case& c : cases) {
        // Set before the display is made, so the value appears with the draw on waking.
        coins->SetFloatValue(c.value);
        StatDisplay* display = MakeDisplay(0.0f, c.additionalText);
        EXPECT_EQ(text->GetText(), c.expected) << c.additionalText;
        engine::GameObject::Destroy(display->GetGameObject());
    }
    StatDisplay* display = MakeDisplay(0.0f, "ID_COINS_WON");
    // The display has translated its text by now and keeps the result, so the changed string is
    // not picked up. additionalText itself still holds the key, which shows that the translation
    // is stored apart from it.
    zorvik::LocalisationManager::ChangeString("ID_COINS_WON", "Changed [INSERT]");
    coins->SetFloatValue(8.0f);
    EXPECT_EQ(text->GetText(), "Won 8 coins");
    EXPECT_EQ(display->additionalText, "ID_COINS_WON");
}

TEST_F(StatDisplayTest, ADisabledDisplayNeitherListensNorRedrawsAndRedrawsWhenEnabled) {
    coins->SetFloatValue(1.0f);
    StatDisplay* display = MakeDisplay(0.0f);
    display->SetEnabled(false);
    coins->SetFloatValue(9.0f);
    RunFrames(2);
    EXPECT_EQ(text->GetText(), "1");
    display->SetEnabled(true);
    // No frame has run since enabling: switching the display on reads the counter at once, which
    // makes up for the change to 9 it did not hear.
    EXPECT_EQ(text->GetText(), "9");
    // Resetting and loading change the counter by other ways than SetFloatValue, and the display
    // must hear both.
    coins->ResetValue();
    EXPECT_EQ(text->GetText(), "0") << "a reset is heard";
    coins->LoadValue(6.0f);
    EXPECT_EQ(text->GetText(), "6") << "a load is heard";
}

TEST_F(StatDisplayTest, AnUnboundDisplaySubscribesToNothingAndSkipsItsStartEvent) {
    StatDisplay* display = MakeDisplay(0.0f, "", StatID::None);
    RunFrame();
    EXPECT_EQ(display->GetStatCounter(), nullptr);
    // The size is compared with its earlier value, so a draw made while waking would not disturb
    // the check.
    const size_t before = shown.size();
    coins->SetFloatValue(50.0f);
    EXPECT_EQ(shown.size(), before);
}

// Adds a bar to the shared fixture: coins are the amount and gems the maximum, so the fill is
// coins divided by gems.
class PercentageBarTest : public StatDisplayTest {
protected:
    zorvik::StatDisplayPercentageBar* MakeBar() {
        engine::GameObject* object = engine::GameObject::Create("Bar");
        object->SetActive(false);
        bar = object->AddComponent<zorvik::StatDisplayPercentageBar>();
        bar->displayStat = StatID::LevelCoins;
        bar->max = StatID::LevelGems;
        // The fill is an object of its own whose x scale is the drawn share, 0 for empty and 1 for
        // full.
        bar->scale = engine::GameObject::Create("Fill")->AddComponent<engine::MeshRenderer>();
        object->SetActive(true);
        return bar;
    }
    float Fill() const { return bar->scale->GetTransform()->GetLocalScale().x; }

    zorvik::StatDisplayPercentageBar* bar = nullptr;
};

TEST_F(PercentageBarTest, TheBarEasesOutOverOneSecondAndRedrawsWhenOnlyTheMaximumChanges) {
    std::shared_ptr<StatCounter> gems = StatCounter::GetStatCounter(StatID::LevelGems);
    gems->SetFloatValue(10.0f);
    coins->SetFloatValue(2.0f);
    MakeBar();
    // 2 of 10, drawn on waking without easing.
    EXPECT_FLOAT_EQ(Fill(), 0.2f);
    coins->SetFloatValue(6.0f);
    RunSeconds(0.5, 0.05f);
    // sin(pi/4) of the way from 2 to 6.
    EXPECT_NEAR(Fill(), (2.0f + 4.0f * std::sin(engine::Mathf::PI / 4.0f)) / 10.0f, 0.02f);
    // Brings the total to 1.1 s, past the end of the blend, so the bar must stand at exactly 6 /
    // 10.
    RunSeconds(0.6, 0.05f);
    EXPECT_FLOAT_EQ(Fill(), 0.6f);
    // The coins stay at 6 and only the maximum moves, giving 6 / 12. The bar has to watch both
    // counters, or it would stay at 0.6.
    gems->SetFloatValue(12.0f);
    RunFrame();
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
}

TEST_F(PercentageBarTest, AMaximumOfZeroOrLessDrawsAnEmptyBar) {
    coins->SetFloatValue(5.0f);
    // Plain division would give an infinite scale for 5 / 0 and a mirrored bar for 5 / -3; both
    // must end as a scale of 0.
    for (float maximum : {0.0f, -3.0f}) {
        StatCounter::GetStatCounter(StatID::LevelGems)->SetFloatValue(maximum);
        MakeBar();
        EXPECT_EQ(Fill(), 0.0f) << maximum;
        engine::GameObject::Destroy(bar->GetGameObject());
    }
}

TEST_F(StatDisplayTest, TheOnOffDisplaySwitchesAtTheThresholdAndSkipsMissingObjects) {
    engine::GameObject* object = engine::GameObject::Create("OnOff");
    object->SetActive(false);
    auto* onOff = object->AddComponent<zorvik::OnOffStatDisplay>();
    onOff->displayStat = StatID::LevelCoins;
    onOff->threshold = 5.0f;
    engine::GameObject* over = engine::GameObject::Create("Over");
    engine::GameObject* under = engine::GameObject::Create("Under");
    onOff->overThreshold = over;
    onOff->underThreshold = under;
    object->SetActive(true);
    // The threshold belongs to the upper side: 5 shows the first object, 4.99 the second. The last
    // value, 7, leaves the lower object off, which the step below relies on.
    for (float value : {5.0f, 4.99f, 7.0f}) {
        coins->SetFloatValue(value);
        EXPECT_EQ(over->ActiveSelf(), value >= 5.0f) << value;
        EXPECT_EQ(under->ActiveSelf(), value < 5.0f) << value;
    }
    // With one object gone, the fall to 1 must still switch the other on; it was off before, so
    // the check sees a real change.
    onOff->overThreshold.Reset();
    coins->SetFloatValue(1.0f);
    EXPECT_TRUE(under->ActiveSelf());
}

TEST_F(StatDisplayTest, TheAnchorReplacesItsObjectOnEveryChangeAndDoesNothingWithoutOne) {
    StatDisplay* display = MakeDisplay(0.0f);
    engine::GameObject* icon = engine::GameObject::Create("Icon");
    icon->SetActive(false);
    auto* anchor = icon->AddComponent<zorvik::AnchorToObject>();
    anchor->anchorToObject = engine::GameObject::Create("Target")->GetTransform();
    anchor->anchorToObject->SetPosition({4.0f, 0.0f, 0.0f});
    // Only x is followed, so moving the target along x is enough to see whether the icon was
    // placed again.
    anchor->y = anchor->z = false;
    icon->SetActive(true);
    engine::GameObject* companion = engine::GameObject::Create("Anchor");
    companion->SetActive(false);
    auto* displayAnchor = companion->AddComponent<zorvik::StatDisplayAnchor>();
    displayAnchor->statCounter = display;
    displayAnchor->anchoredObject = anchor;
    companion->SetActive(true);
    coins->SetFloatValue(3.0f);
    EXPECT_FLOAT_EQ(icon->GetTransform()->GetPosition().x, 4.0f);
    // With the reference empty a counter change must pass without effect. No frame runs in this
    // test after setup, so the icon can move only through a counter change, and it stays at 4
    // while its target is already at 7.
    displayAnchor->anchoredObject.Reset();
    anchor->anchorToObject->SetPosition({7.0f, 0.0f, 0.0f});
    coins->SetFloatValue(4.0f);
    EXPECT_FLOAT_EQ(icon->GetTransform()->GetPosition().x, 4.0f);
    displayAnchor->anchoredObject = anchor;
    coins->SetFloatValue(5.0f);
    EXPECT_FLOAT_EQ(icon->GetTransform()->GetPosition().x, 7.0f);
}

TEST_F(StatDisplayTest, TheScalePulseRestartsOnlyWhenTheWholeNumberRisesAtMostEveryFiveHundredths) {
    StatDisplay* display = MakeDisplay(0.0f, "", StatID::None);
    auto* effect = display->GetGameObject()->AddComponent<zorvik::StatCounterScaleEffect>();
    // The curve is added to a scale of 1: it starts at 0.5 and falls to 0 over 0.1 s.
    effect->localCurve = engine::AnimationCurve::Linear(0.0f, 0.5f, 0.1f, 0.0f);
    RunFrame();
    // The three floats are the drawn value and the start and target of a blend, so pulses can be
    // tried without a counter.
    display->UpdateText(2.0f, 0.0f, 10.0f);
    const float pulse = effect->lastChangedTime;
    EXPECT_FLOAT_EQ(pulse, static_cast<float>(engine::Time::GameTime()));
    RunFrame(0.02f);
    display->UpdateText(3.0f, 0.0f, 10.0f);
    EXPECT_EQ(effect->lastChangedTime, pulse) << "too soon";
    // Now 0.06 s have passed since the pulse, beyond the limit of 0.05, so the refusals below have
    // other reasons than time.
    RunFrame(0.04f);
    // The 3 that came too soon was still remembered: 3.5 has the same whole part and is no rise.
    display->UpdateText(3.5f, 0.0f, 10.0f);
    EXPECT_EQ(effect->lastChangedTime, pulse) << "same whole number";
    display->UpdateText(1.0f, 0.0f, 10.0f);
    EXPECT_EQ(effect->lastChangedTime, pulse) << "falling";
    display->UpdateText(4.0f, 4.0f, 4.0f);
    EXPECT_EQ(effect->lastChangedTime, pulse) << "no blend";
    // A rise from the 1 before. The 4 without a blend left no higher number behind, otherwise 2
    // would count as falling.
    display->UpdateText(2.0f, 0.0f, 10.0f);
    EXPECT_GT(effect->lastChangedTime, pulse);
    RunFrame(0.05f);
    // Half way along the curve 0.25 is left, so the scale is 1.25.
    EXPECT_NEAR(display->GetTransform()->GetLocalScale().x, 1.25f, 1e-3f);
    effect->localCurve = engine::AnimationCurve();
    RunFrame();
    EXPECT_FLOAT_EQ(display->GetTransform()->GetLocalScale().x, 1.0f) << "a missing curve counts as 0";
}

// Gives the shared display a tick sound and records the pitch of each tick heard while it blends.
class StatSoundTest : public StatDisplayTest {
protected:
    // The sound and time managers are made before the display, and the counter is set to 0 first
    // so that waking draws 0 and later blends start there.
    void SetUp() override {
        StatDisplayTest::SetUp();
        engine::GameObject::Create("Audio")->AddComponent<zorvik::SoundEffectManager>();
        engine::GameObject::Create("Time")->AddComponent<zorvik::TimeController>();
        tick = engine::World::CreateAsset<zorvik::SoundEffectDefinition>("Tick");
        // A clip of 0.01 s is over before the next tick is due, so voices do not pile up.
        tick->clips.emplace_back(engine::AudioClip::Create("tick", 0.01f));
        tick->pitchRange.SetMinMax(1.0f, 2.0f);
        coins->SetFloatValue(0.0f);
        display = MakeDisplay(1.0f);
        auto* sound = display->GetGameObject()->AddComponent<zorvik::StatCounterSoundEffect>();
        sound->soundDefinition = tick;
        display->onDisplayChanged.Add(display->GetGameObject(), [this](float, float, float) { CountTicks(); });
        RunFrame();
    }

    // The pitch of the tick voice started this frame, once per frame.
    void CountTicks() {
        const int frame = static_cast<int>(engine::Time::FrameCount());
        // The event can come more than once in a frame; after a tick has been counted, the rest of
        // that frame is skipped. A frame without a tick leaves lastFrame alone.
        if (frame == lastFrame) return;
        for (const auto& voice : zorvik::SoundEffectManager::SoundInstances())
            if (voice && voice->definition == tick && voice->startFrame == frame) {
                // Only a voice started in this frame gets here, so an older one that is still
                // sounding is not counted again.
                pitches.push_back(voice->Pitch());
                lastFrame = frame;
                return;
            }
    }

    StatDisplay* display = nullptr;
    zorvik::SoundEffectDefinition* tick = nullptr;
    std::vector<float> pitches;
    int lastFrame = -1;
};

TEST_F(StatSoundTest, AOneSecondBlendTicksAtMostTwentyTimesRisingInPitch) {
    // 20 units at 0.05 s make exactly the one second the display allows.
    coins->SetFloatValue(20.0f);
    RunSeconds(1.2, 0.01f);
    // One second divided into steps of 0.05 s gives 20 ticks at most. The lower bound leaves room
    // for ticks that fall between frames.
    EXPECT_GE(pitches.size(), 15u);
    EXPECT_LE(pitches.size(), 20u);
    for (size_t i = 1; i < pitches.size(); ++i) EXPECT_GT(pitches[i], pitches[i - 1]);
    EXPECT_LE(pitches.back(), 2.0f);
}

TEST_F(StatSoundTest, WhileGameTimeStandsStillOnlyTheFirstTickPlays) {
    // Stops game time, by which the gap between ticks is measured. After the first tick that gap
    // never passes, while the blend goes on to 20.
    zorvik::TimeController::PauseStatic(true, false);
    coins->SetFloatValue(20.0f);
    RunSeconds(1.2, 0.01f);
    EXPECT_EQ(display->displayedValue, 20.0f) << "the blend itself runs on real time";
    EXPECT_EQ(pitches.size(), 1u);
}

}  // namespace
