// The tutorial level's scripted lessons as a new player meets them on a fresh data folder: the jump
// hint that the hero's jump closes, the jump lesson armed and completed by its steps, and the hostage
// lesson's hint and pickup hint.
#include <string>

#include <gtest/gtest.h>

#include "core/save/Constants.h"
#include "core/save/UnlockablesManager.h"
#include "engine/input/Screen.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "levels/SequencedHostage.h"
#include "levels/SequencedSpeechBubble.h"
#include "missions/HostageTutorial.h"
#include "missions/JumpTutorial.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/widgets/SpeechBubble.h"

namespace {

using zorvik::UnlockablesManager;

// A single test plays the level through once and judges it afterwards. Listeners are attached
// right after the boot, before another frame runs, and write times and counts into locals. The
// frame loop reads these back: the recorded start of the hint triggers the swipe, and the counted
// jump stops further ones. The loop ends when the tutorial-level flag is unlocked or the frame
// budget runs out.
class BootTutorialsTest : public testing_support::EngineTest {
protected:
    // The player's swipe up, over six frames.
    static void SwipeUp() {
        // A reported density of 0 would shrink the swipe to nothing, so 160 stands in for it.
        const float dpi = engine::Screen::Dpi() > 0.0f ? engine::Screen::Dpi() : 160.0f;
        const engine::Vector2 start{200.0f, 200.0f};
        TouchDown(0, start);
        RunFrame();
        for (int i = 1; i <= 4; ++i) {
            TouchMove(0, {start.x, start.y + dpi * 0.1f * static_cast<float>(i)}, {0.0f, dpi * 0.1f});
            RunFrame();
        }
        // No frame is run after the release; the caller's next frame takes it in.
        TouchUp(0, {start.x, start.y + dpi * 0.4f});
    }
};

TEST_F(BootTutorialsTest, TheTutorialLevelRunsTheJumpAndHostageLessons) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    ASSERT_EQ(engine::GameObject::FindObjectsOfType<zorvik::JumpTutorial>(true).size(), 1u);
    ASSERT_EQ(engine::GameObject::FindObjectsOfType<zorvik::HostageTutorial>(true).size(), 1u);
    zorvik::Hero* hero = zorvik::Hero::GetHero();
    ASSERT_NE(hero, nullptr);

    zorvik::SequencedSpeechBubble* hint = nullptr;
    for (zorvik::SequencedSpeechBubble* step : engine::GameObject::FindObjectsOfType<zorvik::SequencedSpeechBubble>(true))
        if (step->textId == "ID_TUTORIAL_JUMP_01") hint = step;
    ASSERT_NE(hint, nullptr);
    // Game time does not go below zero, so -1 marks an event that has not happened yet.
    double hintStart = -1.0;
    double hintEnd = -1.0;
    int jumps = 0;
    hint->onSequenceStart.Add(nullptr, [&](zorvik::LevelSequence*) { hintStart = engine::Time::GameTime(); });
    hint->onSequenceEnd.Add(nullptr, [&](zorvik::LevelSequence*) { hintEnd = engine::Time::GameTime(); });
    hero->onJump.Add(nullptr, [&] { ++jumps; });

    int hostageHints = 0;
    int pickupHints = 0;
    zorvik::HostageTutorial* lesson = engine::GameObject::FindObjectsOfType<zorvik::HostageTutorial>(true).front();
    // The bubble counts as shown while its handle is not free.
    const auto bubbleUp = [lesson] { return !lesson->bubble.Free(); };
    // The bubble is sampled at the moment of the rescue, so the hint must already be up when this
    // listener is called.
    lesson->hostageSequence->onProgress.Add(nullptr, [&](zorvik::SequencedHostage::ProgressionEvent event) {
        if (event == zorvik::SequencedHostage::ProgressionEvent::OnRescue) pickupHints += bubbleUp() ? 1 : 0;
    });

    bool hintSeen = false;
    bool completed = false;
    for (int frame = 0; frame < testing_support::kTutorialFrames && !completed; ++frame) {
        RunFrame();
        // Swipes half a second into the hint, and tries again on later frames until a jump is
        // counted, in case the hero could not jump at the first attempt.
        if (hintStart >= 0.0 && jumps == 0 && engine::Time::GameTime() > hintStart + 0.5) SwipeUp();
        // Latched on the first sighting, so a bubble that stays up for many frames counts once.
        if (!hintSeen && bubbleUp()) {
            hintSeen = true;
            ++hostageHints;
        }
        completed = UnlockablesManager::IsUnlocked(zorvik::Constants::TutorialFlags::TUTORIAL_LEVEL);
    }
    ASSERT_TRUE(completed) << "the unplayed tutorial still ends by itself";

    ASSERT_GE(hintStart, 0.0);
    ASSERT_GE(hintEnd, hintStart);
    EXPECT_GE(jumps, 1);
    // The swipe comes about 0.5 seconds after the start, which leaves ample room below 4 seconds.
    EXPECT_LT(hintEnd - hintStart, 4.0) << "the jump closed the hint before its own timer";
    EXPECT_TRUE(UnlockablesManager::IsUnlocked("TUTORIAL_JUMP")) << "its completion step ran";
    EXPECT_EQ(hostageHints, 1) << "the captors' start brought the rescue hint";
    EXPECT_EQ(pickupHints, 1) << "the rescue brought the pickup hint";
    // Pickups never time out in the tutorial level and nobody here collects it: no flag yet.
    EXPECT_FALSE(UnlockablesManager::IsUnlocked("TUTORIAL_HOSTAGE_RESCUE"));
}

}  // namespace
