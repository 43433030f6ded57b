// The missile lesson in its mission, played by the soak test's taps: the enemy fires on the lesson's
// command, the soak shoots a missile down and the lesson ends with its flag set. With the player
// tapping the bubbles away, the lesson keeps to its steps: the first command as the first bubble
// goes, the first missile held in view as it leaves, one missile at a time however long its warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "combat/Projectile.h"
#include "core/runtime/LayerManager.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "debug/DebugSoakTest.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBulletLauncher.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "levels/LevelController.h"
#include "missions/MissileTutorial.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/input/UIElement.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/widgets/SpeechBubble.h"

namespace {

using zorvik::MissileTutorial;
using zorvik::SpeechBubble;

constexpr int kSeed = 3;
constexpr int kPlayersFinger = 1;

class MissileLessonSoakTest : public testing_support::EngineTest {
protected:
    // What the lesson did, frame by frame, up to its flag.
    struct Command {
        int64_t frame;
        double time;
        bool charged;  // the enemy charges a missile for it
    };
    struct Lesson {
        int64_t firstDismissed = -1;
        std::vector<Command> commands;
        std::vector<double> launches;
        int64_t firstLaunchFrame = -1;
        int64_t firstHeldFrame = -1;
        double pausingBubble = -1.0;
        bool flagged = false;
    };

    static bool BootIntoTheLesson() {
        engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
        zorvik::DebugTarloZorvik::SetForceDebug(true);
        return testing_support::BootIntoTheFirstLevel() && testing_support::EnterLevel("Ocean05") &&
               engine::GameObject::FindObjectsOfType<MissileTutorial>(true).size() == 1;
    }

    // Up, its reading time over and its button out: the player can tap it away.
    static bool ReadyToTap(const SpeechBubble& bubble) {
        return !bubble.Dismissed() && bubble.Dismissable() && bubble.MinReadTime() <= 0.0f && bubble.dismissButton &&
               bubble.dismissButton->GetGameObject()->ActiveInHierarchy();
    }
    static engine::Vector2 ButtonPoint(const SpeechBubble& bubble) {
        const engine::Collider* box = bubble.dismissButton->GetGameObject()->GetComponent<engine::Collider>();
        const engine::Vector3 p = zorvik::UIMenuManager::UICamera()->WorldToScreenPoint(box->BoundsCenter());
        return {p.x, p.y};
    }

    // The soak plays the mission and shoots; the player taps every bubble away. A warning above 0
    // replaces the one the lesson's launcher was made with.
    static Lesson Play(const float warning) {
        Lesson seen;
        MissileTutorial* lesson = engine::GameObject::FindObjectsOfType<MissileTutorial>(true).front();
        engine::Random::InitState(kSeed);
        zorvik::DebugSoakTest::StartGameplaySoak(false);
        bool hooked = false;
        engine::Ref<zorvik::Enemy> enemyHeard;
        engine::Ref<zorvik::EnemyBulletLauncher> launcherHeard;
        uint64_t commanded = 0;
        uint64_t launched = 0;
        engine::Ref<zorvik::Projectile> first;
        engine::Ref<SpeechBubble> opening;
        uint64_t dismissed = 0;
        // Looked at after every frame, the frames of the player's taps too.
        const auto look = [&] {
            if (!hooked && lesson->dangerEnemy && lesson->dangerLauncher) {
                hooked = true;
                zorvik::Enemy* enemy = lesson->dangerEnemy.Get();
                zorvik::EnemyBulletLauncher* launcher = lesson->dangerLauncher.Get();
                if (warning > 0.0f) launcher->defaultdangerWarningTime = launcher->dangerWarningTime = warning;
                enemyHeard = enemy;
                launcherHeard = launcher;
                // Heard after the launcher's own handler: its charge is known by then.
                commanded = enemy->onPrepareShot.Add(nullptr, [&seen, enemy](int, bool) {
                    seen.commands.push_back({engine::Time::FrameCount(), engine::Time::GameTime(), enemy->DangerBulletChargingCount > 0});
                });
                launched = launcher->onLaunchedDangerShot.Add(nullptr, [&](zorvik::EnemyBulletLauncher*, zorvik::Projectile* shot) {
                    seen.launches.push_back(engine::Time::GameTime());
                    if (!first) {
                        first = shot;
                        seen.firstLaunchFrame = engine::Time::FrameCount();
                    }
                });
            }
            if (!opening && lesson->bubble.Key() == "ID_TUTORIAL_MISSILE_01") {
                opening = lesson->bubble.Get();
                dismissed = opening->onDismiss.Add(nullptr, [&seen] {
                    if (seen.firstDismissed < 0) seen.firstDismissed = engine::Time::FrameCount();
                });
            }
            if (first && seen.firstHeldFrame < 0 && first->GetGameObject()->GetLayer() == zorvik::LayerManager::bulletTravelLayer)
                seen.firstHeldFrame = engine::Time::FrameCount();
            if (seen.pausingBubble < 0.0 && lesson->bubble.Key() == "ID_TUTORIAL_MISSILE_02") seen.pausingBubble = engine::Time::GameTime();
            seen.flagged = zorvik::UnlockablesManager::IsUnlocked(MissileTutorial::kFlag);
        };
        for (int frame = 0; frame < 200 * 60 && !seen.flagged; ++frame) {
            RunFrame();
            look();
            for (SpeechBubble* bubble : engine::GameObject::FindObjectsOfType<SpeechBubble>()) {
                if (!ReadyToTap(*bubble)) continue;
                const engine::Vector2 at = ButtonPoint(*bubble);
                TouchDown(kPlayersFinger, at);
                RunFrame();
                look();
                TouchUp(kPlayersFinger, at);
                RunFrame();
                look();
                break;
            }
        }
        zorvik::DebugSoakTest::StopSoak();
        if (zorvik::Enemy* enemy = enemyHeard.Get()) enemy->onPrepareShot.Remove(commanded);
        if (zorvik::EnemyBulletLauncher* launcher = launcherHeard.Get()) launcher->onLaunchedDangerShot.Remove(launched);
        if (SpeechBubble* bubble = opening.Get()) bubble->onDismiss.Remove(dismissed);
        return seen;
    }

    // The steps every playing of the lesson keeps to.
    static void ExpectTheLessonsSteps(const Lesson& seen) {
        ASSERT_GE(seen.firstDismissed, 0) << "the first bubble was tapped away";
        ASSERT_FALSE(seen.commands.empty());
        EXPECT_EQ(seen.commands.front().frame, seen.firstDismissed) << "the first missile is commanded as the bubble goes";
        ASSERT_FALSE(seen.launches.empty());
        EXPECT_EQ(seen.firstHeldFrame, seen.firstLaunchFrame) << "held in view as it leaves";
        EXPECT_NEAR(seen.pausingBubble - seen.launches.front(), 0.2, 1.5 / 60.0) << "the pausing bubble 0.2 s after";
        // No command while a missile charges: the next comes after that missile has left.
        for (size_t i = 0; i + 1 < seen.commands.size(); ++i) {
            if (!seen.commands[i].charged) continue;
            const auto leaves = std::find_if(seen.launches.begin(), seen.launches.end(),
                                             [&](const double at) { return at >= seen.commands[i].time; });
            ASSERT_NE(leaves, seen.launches.end()) << "command " << i << "'s missile left";
            EXPECT_GT(seen.commands[i + 1].time, *leaves) << "command " << i + 1 << " came while command " << i << "'s missile charged";
        }
        // A command its launcher answers with plain bullets only is followed by the next one when a
        // missile that misses would be.
        for (size_t i = 0; i + 1 < seen.commands.size(); ++i) {
            if (seen.commands[i].charged) continue;
            EXPECT_GE(seen.commands[i + 1].time - seen.commands[i].time, 3.0 - 1e-3) << "command " << i;
        }
        EXPECT_TRUE(seen.flagged) << "the lesson ends";
    }
};

TEST_F(MissileLessonSoakTest, TheSoakShootsAMissileDownAndTheLessonSetsItsFlag) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    ASSERT_TRUE(testing_support::EnterLevel("Ocean05"));
    ASSERT_EQ(engine::GameObject::FindObjectsOfType<zorvik::MissileTutorial>(true).size(), 1u);
    bool ended = false;
    zorvik::LevelController::onLevelComplete.Add(nullptr, [&ended] { ended = true; });
    engine::Random::InitState(3);  // the soak's taps from a known seed, as the other lesson tests draw them
    zorvik::DebugSoakTest::StartGameplaySoak(false);
    for (int frame = 0; frame < 600 * 60 && !ended; ++frame) RunFrame();
    zorvik::DebugSoakTest::StopSoak();
    zorvik::LevelController::onLevelComplete.Clear();
    EXPECT_TRUE(zorvik::UnlockablesManager::IsUnlocked(zorvik::MissileTutorial::kFlag));
    EXPECT_TRUE(ended) << "the mission plays on to its end step";
}

TEST_F(MissileLessonSoakTest, TheLessonCommandsAsTheBubbleGoesAndHoldsTheFirstMissileAsItLeaves) {
    ASSERT_TRUE(BootIntoTheLesson());
    const Lesson seen = Play(0.0f);
    ExpectTheLessonsSteps(seen);
}

// The command is resolved at the launch, not at the command: a warning longer than the 3 s a missile
// is given to land used to resolve it before it left, and a second missile was commanded.
TEST_F(MissileLessonSoakTest, AMissileWarnedLongerThanItsThreeSecondsIsStillTheOnlyOneCommanded) {
    ASSERT_TRUE(BootIntoTheLesson());
    const Lesson seen = Play(4.0f);
    ExpectTheLessonsSteps(seen);
    const auto charged = std::find_if(seen.commands.begin(), seen.commands.end(), [](const Command& c) { return c.charged; });
    ASSERT_NE(charged, seen.commands.end());
    ASSERT_FALSE(seen.launches.empty());
    EXPECT_GE(seen.launches.front() - charged->time, 4.0 - 1e-3) << "the missile left after its warning";
}

}  // namespace
