// The companion's lesson bubbles in a mission, as a player meets them: a bubble grows from nothing to
// its full size, its button takes the player's tap and puts it away, and a mission whose every bubble
// the player taps away plays its lessons through without one of them waiting on nothing.
#include <string>

#include <gtest/gtest.h>

#include "PlayThrough.h"
#include "core/save/UnlockablesManager.h"
#include "core/time/TimeController.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "missions/MissileTutorial.h"
#include "ui/input/UIElement.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/widgets/SpeechBubble.h"

namespace {

using zorvik::SpeechBubble;

constexpr int kSeed = 3;
constexpr int kPlayersFinger = 1;

class LessonBubblesTest : public play_through::PlayThroughTest {
protected:
    static float Size(const SpeechBubble& bubble) { return bubble.scaleNode->GetLocalScale().x; }

    // Up, its reading time over and its button out: the player can tap it away.
    static bool ReadyToTap(const SpeechBubble& bubble) {
        return !bubble.Dismissed() && bubble.Dismissable() && bubble.MinReadTime() <= 0.0f && bubble.dismissButton &&
               bubble.dismissButton->GetGameObject()->ActiveInHierarchy();
    }

    // With a finger of the player's own: the soak's taps all come as finger 0, and a touch that
    // arrives while one of them holds a button is taken as that finger still on the button.
    static void TapTheButton(const SpeechBubble& bubble) {
        const engine::Collider* box = bubble.dismissButton->GetGameObject()->GetComponent<engine::Collider>();
        const engine::Vector3 p = zorvik::UIMenuManager::UICamera()->WorldToScreenPoint(box->BoundsCenter());
        Tap({p.x, p.y}, kPlayersFinger);
    }

    static zorvik::MissileTutorial* MissileLesson() {
        const auto lessons = engine::GameObject::FindObjectsOfType<zorvik::MissileTutorial>(true);
        return lessons.size() == 1 ? lessons.front() : nullptr;
    }
};

TEST_F(LessonBubblesTest, ALessonBubbleGrowsToItsSizeAndATapOnItsButtonPutsItAway) {
    ASSERT_TRUE(BootForPlay());
    ASSERT_TRUE(testing_support::EnterLevel("Ocean05"));
    zorvik::MissileTutorial* lesson = MissileLesson();
    ASSERT_NE(lesson, nullptr);
    // The soak plays the mission up to the lesson's first bubble; the test's own taps take over.
    engine::Random::InitState(kSeed);
    zorvik::DebugSoakTest::StartGameplaySoak(false);
    for (int frame = 0; frame < 120 * 60 && lesson->bubble.Free(); ++frame) RunFrame();
    zorvik::DebugSoakTest::StopSoak();
    SpeechBubble* bubble = lesson->bubble.Get();
    ASSERT_NE(bubble, nullptr) << "the lesson's first bubble came up";
    EXPECT_LT(Size(*bubble), 0.1f) << "it comes up from nothing";

    RunSeconds(0.3);
    const engine::Vector3 grown = bubble->scaleNode->GetLocalScale();
    EXPECT_FLOAT_EQ(grown.x, 1.0f);
    EXPECT_FLOAT_EQ(grown.y, 1.0f);
    EXPECT_FLOAT_EQ(grown.z, 1.0f);

    for (int frame = 0; frame < 5 * 60 && !ReadyToTap(*bubble); ++frame) RunFrame();
    ASSERT_TRUE(ReadyToTap(*bubble));
    TapTheButton(*bubble);
    EXPECT_TRUE(bubble->Dismissed()) << "the tap reached the bubble's own button";
    RunSeconds(0.5);
    EXPECT_FALSE(bubble->GetGameObject()->ActiveInHierarchy()) << "put away once its off state has played";
    EXPECT_TRUE(lesson->bubble.Free());
}

// Before, the missile lesson stood about 120 s on a bubble nobody could tap away, and again on a
// missile its enemy was told to fire and held back.
TEST_F(LessonBubblesTest, OceanFiveWithEveryBubbleTappedAwayPlaysItsLessonsThrough) {
    ASSERT_TRUE(BootForPlay());
    ASSERT_TRUE(testing_support::EnterLevel("Ocean05"));
    zorvik::MissileTutorial* lesson = MissileLesson();
    ASSERT_NE(lesson, nullptr);
    bool ended = false;
    const uint64_t completed = zorvik::LevelController::onLevelComplete.Add(nullptr, [&ended] { ended = true; });
    engine::Random::InitState(kSeed);
    zorvik::DebugSoakTest::StartGameplaySoak(false);

    int small = 0;
    int taps = 0;
    int missed = 0;
    double lessonStart = -1.0;
    double lessonEnd = -1.0;
    const double start = engine::Time::GameTime();
    for (int frame = 0; frame < 300 * 60 && !ended; ++frame) {
        RunFrame();
        if (lessonStart < 0.0 && !lesson->bubble.Free()) lessonStart = engine::Time::GameTime();
        if (lessonEnd < 0.0 && zorvik::UnlockablesManager::IsUnlocked(zorvik::MissileTutorial::kFlag))
            lessonEnd = engine::Time::GameTime();
        for (SpeechBubble* bubble : engine::GameObject::FindObjectsOfType<SpeechBubble>()) {
            if (!ReadyToTap(*bubble)) continue;
            if (Size(*bubble) < 0.99f) ++small;
            ++taps;
            TapTheButton(*bubble);
            if (!bubble->Dismissed()) ++missed;
            break;
        }
    }
    zorvik::DebugSoakTest::StopSoak();
    zorvik::LevelController::onLevelComplete.Remove(completed);

    EXPECT_TRUE(ended) << "the mission ends after " << engine::Time::GameTime() - start << " s";
    EXPECT_GE(taps, 3) << "the lesson's bubbles came up";
    EXPECT_EQ(missed, 0) << "every tap on a button put its bubble away";
    EXPECT_EQ(small, 0) << "every bubble had grown to its size";
    ASSERT_GE(lessonStart, 0.0);
    ASSERT_GE(lessonEnd, lessonStart) << "the missile lesson sets its flag";
    EXPECT_LT(lessonEnd - lessonStart, 60.0);
    EXPECT_EQ(zorvik::TimeController::TimeScale(), 1.0f) << "no bubble left the game paused";
}

// The briefing's last bubble is still playing its off state when the briefing ends and the next
// mission loads; the pool takes it back once.
TEST_F(LessonBubblesTest, ABriefingEndsWithoutPuttingABubbleAwayTwice) {
    ASSERT_TRUE(BootForPlay());
    ASSERT_TRUE(testing_support::EnterLevel("OceanBriefing01"));
    engine::Random::InitState(kSeed);
    zorvik::DebugSoakTest::StartGameplaySoak(false);
    const auto inScene = [](const char* name) {
        const engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene && scene->GetName() == name;
    };
    for (int frame = 0; frame < 300 * 60 && !inScene("Ocean01"); ++frame) RunFrame();
    RunSeconds(2.0);
    zorvik::DebugSoakTest::StopSoak();
    ASSERT_TRUE(inScene("Ocean01")) << "the briefing leads on to the first mission";
    EXPECT_FALSE(Logged("Object already pooled!"));
}

}  // namespace
