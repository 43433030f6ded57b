/*
 * Drives the static combo interface and checks what reaches the run's score. Hits add damage and
 * multipliers add to a factor that idles at 1, both within a combo that lasts while its timer
 * runs. A tally rounds the two, multiplies them and queues the product in the score counter, which
 * adds it after a short delay; losing the combo or restarting the level queues nothing. The main
 * fixture puts both counters on one HUD object, while the last one starts without any HUD.
 */
#include "missions/ComboCounter.h"

#include "audiofx/SoundEffectDefinition.h"
#include "core/save/StatCounter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "levels/LevelController.h"
#include "missions/ScoreCounter.h"
#include "support/EngineTest.h"

namespace {

using zorvik::ComboCounter;
using zorvik::ScoreCounter;

class ComboCounterTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* hud = engine::GameObject::Create("HUD");
        hud->AddComponent<ScoreCounter>();
        hits = hud->AddComponent<engine::RichText>();
        sound = engine::World::CreateAsset<zorvik::SoundEffectDefinition>("MultiplierAdded");
        sound->clips.emplace_back(engine::AudioClip::Create("ding", 0.1f));
        combo = hud->AddComponent<ComboCounter>();
        combo->hitsCounter = hits;
        combo->multiplierAddedClip = sound;
        // The component reads the combo length from the curve when it is created.
        ComboCounter::duration = 4.0f;
        ComboCounter::onComboOver.Add(&CountOver);
        // The count is static and survives from one test to the next, so each test has to start it
        // at zero.
        overs = 0;
        RunFrame();
    }

    static void CountOver() { ++overs; }
    static float RunScore() { return ScoreCounter::score->FloatValue(); }

    static inline int overs = 0;
    engine::RichText* hits = nullptr;
    zorvik::SoundEffectDefinition* sound = nullptr;
    ComboCounter* combo = nullptr;
};

// Damage 37.2 rounds up to 38, the multiplier 1 + 2.9 = 3.9 rounds down to 3, and 38 x 3 = 114.
// The multiplier comes with no extension, so the timer runs on from the hit.
TEST_F(ComboCounterTest, ATimedOutComboTalliesDamageRoundedUpTimesMultiplierRoundedDown) {
    ComboCounter::AddHit(37.2f);
    EXPECT_EQ(hits->GetText(), "<mspace=0.3>38</mspace>");
    RunFrames(2);
    ComboCounter::AddMultiplier(2.9f, 0.0f);
    EXPECT_TRUE(ComboCounter::IsComboActive());
    RunSeconds(4.05, 0.05f);
    EXPECT_FALSE(ComboCounter::IsComboActive());
    EXPECT_EQ(overs, 1);
    EXPECT_FLOAT_EQ(ComboCounter::multiplier->FloatValue(), 1.0f);
    EXPECT_FLOAT_EQ(ComboCounter::damage->FloatValue(), 0.0f);
    // Queued with a 0.2 s delay.
    EXPECT_FLOAT_EQ(RunScore(), 0.0f);
    RunSeconds(0.25, 0.05f);
    EXPECT_FLOAT_EQ(RunScore(), 114.0f);
}

// No hit means no damage to multiply. The extra half second outlasts the 0.2 s queue delay, so a
// score of zero is final and not just pending; the end of the combo is still announced.
TEST_F(ComboCounterTest, AMultiplierOnlyComboThatTimesOutIsLost) {
    ComboCounter::AddMultiplier(1.0f, 1.0f);
    RunSeconds(4.1, 0.05f);
    EXPECT_FALSE(ComboCounter::IsComboActive());
    RunSeconds(0.5, 0.05f);
    EXPECT_FLOAT_EQ(RunScore(), 0.0f);
    EXPECT_EQ(overs, 1);
}

TEST_F(ComboCounterTest, MultiplierExtensionRefillsByAShareOfTheDurationCappedAtFull) {
    struct Case {
        float left;
        float expected;
    };
    // An extension of 0.5 is worth half of the 4 second duration: 1 + 2 = 3, while 3 + 2 = 5 is
    // cut to 4.
    for (const Case c : {Case{1.0f, 3.0f}, Case{3.0f, 4.0f}}) {
        ComboCounter::AddHit(1.0f);
        ComboCounter::comboTimer = c.left;
        ComboCounter::AddMultiplier(1.0f, 0.5f);
        EXPECT_FLOAT_EQ(ComboCounter::comboTimer, c.expected) << c.left;
    }
    ComboCounter::ResetCombo();
    ComboCounter::comboTimer = 0.0f;
    // With the timer at zero there is nothing to extend, and even a full extension must not start
    // a combo.
    ComboCounter::ExtendCombo(1.0f);
    EXPECT_FALSE(ComboCounter::IsComboActive());
}

// All three additions count, 1 + 3 = 4, but they fall within two frames and so make one sound.
// With a single clip the pitch is fixed by setting both ends of the range to the same value.
TEST_F(ComboCounterTest, OneMultiplierSoundInTwoFramesWithARisingPitch) {
    ComboCounter::AddMultiplier(1.0f, 1.0f);
    ComboCounter::AddMultiplier(1.0f, 1.0f);
    RunFrame();
    ComboCounter::AddMultiplier(1.0f, 1.0f);
    EXPECT_EQ(ComboCounter::multiplierAdditionCounter, 1);
    EXPECT_FLOAT_EQ(ComboCounter::multiplier->FloatValue(), 4.0f);
    EXPECT_NEAR(sound->pitchRange.min, 0.5333f, 1e-4f);
    EXPECT_FLOAT_EQ(sound->pitchRange.min, sound->pitchRange.max);

    struct Case {
        int sounds;
        float pitch;
    };
    // Twelve more sounds double the pitch: 11 gives 0.9375 and 23 gives 1.875. At 24 and 40 it is
    // 1.5, a fixed value below that of 23.
    for (const Case c : {Case{11, 0.9375f}, Case{12, 1.0f}, Case{23, 1.875f}, Case{24, 1.5f}, Case{40, 1.5f}}) {
        ComboCounter::multiplierAdditionCounter = c.sounds;
        EXPECT_NEAR(0.5f * ComboCounter::GetMultiplierSoundPitch(), c.pitch, 1e-4f) << c.sounds;
    }
}

// A second clip turns the rising pitch off, and the authored range stays as it was.
TEST_F(ComboCounterTest, SeveralClipsKeepTheirPitchRange) {
    sound->clips.emplace_back(engine::AudioClip::Create("dong", 0.1f));
    sound->pitchRange.SetMinMax(0.9f, 1.1f);
    ComboCounter::AddMultiplier(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(sound->pitchRange.min, 0.9f);
    EXPECT_FLOAT_EQ(sound->pitchRange.max, 1.1f);
}

TEST_F(ComboCounterTest, EndingsOfTheComboAndWhatTheyScore) {
    ComboCounter::FinalComboTally();
    EXPECT_TRUE(ScoreCounter::delayedScoreAdditions.empty());

    ComboCounter::AddHit(10.0f);
    ComboCounter::ComboLost();
    EXPECT_FALSE(ComboCounter::IsComboActive());
    EXPECT_TRUE(ScoreCounter::delayedScoreAdditions.empty());

    ComboCounter::AddHit(10.0f);
    zorvik::LevelController::onLevelRestart.Raise();
    EXPECT_FALSE(ComboCounter::IsComboActive());
    EXPECT_TRUE(ScoreCounter::delayedScoreAdditions.empty());

    ComboCounter::AddHit(7.5f);
    ComboCounter::AddMultiplier(1.0f, 1.0f);
    ComboCounter::ComboTally();
    EXPECT_EQ(overs, 3);
    ASSERT_EQ(ScoreCounter::delayedScoreAdditions.size(), 1u);
    // 7.5 rounds up to 8, times a multiplier of 1 + 1 = 2.
    EXPECT_FLOAT_EQ(ScoreCounter::delayedScoreAdditions[0], 16.0f);

    // End of a run: both tallies land every point at once.
    ComboCounter::AddHit(5.0f);
    ComboCounter::FinalComboTally();
    ScoreCounter::FinalScoreTally();
    // The queued 16 and the last hit's 5 x 1, added without waiting for the delay.
    EXPECT_FLOAT_EQ(RunScore(), 21.0f);

    // The timer the forced ending left running resets the idle combo once more.
    RunSeconds(4.1, 0.05f);
    // Three endings before the final tally, the final tally itself and the timer running out on
    // the idle combo.
    EXPECT_EQ(overs, 5);
}

class ComboCounterWithoutHudTest : public testing_support::EngineTest {};

TEST_F(ComboCounterWithoutHudTest, TheArithmeticRunsAndAKeylessCurveGivesNoTimer) {
    // No counter component exists yet, so the values are read through StatCounter by their ids.
    ComboCounter::AddHit(3.0f);
    EXPECT_TRUE(ComboCounter::IsComboActive());
    EXPECT_FLOAT_EQ(zorvik::StatCounter::GetStatCounter(zorvik::StatID::ComboDamage)->FloatValue(), 3.0f);
    ComboCounter::AddMultiplier(1.0f, 1.0f);
    ComboCounter::ComboLost();
    EXPECT_FLOAT_EQ(zorvik::StatCounter::GetStatCounter(zorvik::StatID::ComboMultiplier)->FloatValue(), 1.0f);

    engine::GameObject::Create("HUD")->AddComponent<ComboCounter>();
    EXPECT_FLOAT_EQ(ComboCounter::ComboDuration(), 0.0f);
    ComboCounter::AddHit(1.0f);
    // A duration of zero means no time limit, not a combo that ends at once.
    RunSeconds(10.0);
    EXPECT_TRUE(ComboCounter::IsComboActive());
}

}  // namespace
