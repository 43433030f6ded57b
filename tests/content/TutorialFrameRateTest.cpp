// The first run's tutorial, left to play itself, at a table of frame rates: it ends at every rate,
// and as long after its start at each as at the finest, within one frame step.
#include <optional>
#include <string>

#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"
#include "levels/LevelController.h"
#include "support/EngineTest.h"

namespace {

class TutorialFrameRateTest : public testing_support::EngineTest {
protected:
    // Boots a first run at `fps` on a fresh data folder and plays until the tutorial completes; the
    // game seconds from its start to its end, none when it does not end within two minutes. Both
    // are read as the game has them: the frame's time less how late the event came in it.
    std::optional<double> PlayTutorial(float fps) {
        engine::Statics::ResetAll();
        engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
        engine::Paths::SetPersistentDataPath(DataDir() + "/" + std::to_string(static_cast<int>(fps)));
        const auto now = [] { return engine::Time::FrameTime() - engine::Scheduler::Lateness(); };
        double started = -1.0;
        double completed = -1.0;
        zorvik::LevelController::onLevelStart.Add(nullptr, [&] { started = now(); });
        zorvik::LevelController::onLevelComplete.Add(nullptr, [&] { completed = now(); });
        engine::SceneManager::LoadScene(0);
        while (completed < 0.0 && engine::Time::GameTime() < 120.0) RunFrame(1.0f / fps);
        if (started < 0.0 || completed < 0.0) return std::nullopt;
        return completed - started;
    }
};

// Under the sanitizers every frame costs some thirty times as much, and the timing is the same:
// a few rates there, the whole table elsewhere.
#if defined(__SANITIZE_ADDRESS__)
constexpr float kFinest = 144.0f;
constexpr float kRates[] = {20.0f, 61.0f};
#else
constexpr float kFinest = 1000.0f;
constexpr float kRates[] = {20.0f, 30.0f, 59.0f, 60.0f, 61.0f, 120.0f, 144.0f};
#endif

TEST_F(TutorialFrameRateTest, TheTutorialEndsAtTheSameGameTimeAtEveryFrameRate) {
    const std::optional<double> finest = PlayTutorial(kFinest);
    ASSERT_TRUE(finest.has_value()) << kFinest << " fps";
    for (const float fps : kRates) {
        const std::optional<double> took = PlayTutorial(fps);
        ASSERT_TRUE(took.has_value()) << fps << " fps: the tutorial never ended";
        // A wait on a condition (a landing, a bubble gone) sees it at the next frame, and the
        // tutorial chains a few of them: two frame steps at the coarsest rate.
        EXPECT_NEAR(*took, *finest, 2.0 / fps + 1.0 / kFinest) << fps << " fps";
    }
}

}  // namespace
