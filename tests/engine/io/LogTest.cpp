/*
 * Checks what the log stores and what it echoes to stderr. Echoing is controlled by a level shared
 * by the whole process, so a test raises it past Error to silence output and Echoed lowers it only
 * while it captures. The echoed text is then searched for whole lines, with time, frame and object
 * path. Entries and totals are checked apart from the echo.
 */
#include "engine/io/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Statics.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

TEST(LogTest, TheEngineResetForgetsEveryEntry) {
    // One above Error is a level that no message reaches, so the warning is stored without being
    // printed.
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    engine::Log::Warning("left over from an earlier test");
    engine::Statics::ResetAll();
    EXPECT_TRUE(engine::Log::Entries().empty());
    EXPECT_FALSE(engine::Log::Contains("left over"));
}

}  // namespace

namespace {

// Warns from its Update, as game code does: with no object of its own.
class Grumbler : public engine::Behaviour {
public:
    // No object is passed, yet the echoed line must name Dial and Grumbler, so the log has to
    // learn them from the behaviour being updated.
    void Update() override { engine::Log::Warning("The dial is stuck."); }
};

class LogEchoTest : public testing_support::EngineTest {
protected:
    // What the log echoes while `run` runs, at the given echo level.
    static std::string Echoed(engine::LogLevel from, const std::function<void()>& run) {
        // The level is set before capturing and silenced again afterwards. GoogleTest allows one
        // stderr capture at a time, so `run` must not call Echoed itself.
        engine::Log::SetEchoLevel(static_cast<int>(from));
        testing::internal::CaptureStderr();
        run();
        const std::string text = testing::internal::GetCapturedStderr();
        engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
        return text;
    }
};

TEST_F(LogEchoTest, AWarningNamesItsObjectAndComponentOnceAndEveryLineCarriesTimeAndFrame) {
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    engine::GameObject* dial = engine::GameObject::Create("Dial");
    dial->GetTransform()->SetParent(panel->GetTransform(), false);
    dial->AddComponent<Grumbler>();
    const std::string scene = dial->GetScene()->GetName();
    // These 29 frames already warn before capturing begins; the first captured frame is number 30,
    // at 30 / 60 = 0.50 s.
    RunFrames(29);
    const std::string echoed = Echoed(engine::LogLevel::Info, [&] {
        RunFrames(3);
        engine::Log::Warning("A plain warning.", panel);
        engine::Log::Info("Level Moon01 started");
        engine::Log::Debug("Menu HUDMenu");
    });
    EXPECT_NE(echoed.find("[warning] 0.50 s, frame 30: The dial is stuck. (" + scene + "/Panel/Dial: Grumbler)\n"),
              std::string::npos)
        << echoed;
    // Searches again one character past the first hit. If there were no first hit, npos + 1 would
    // wrap to 0 and this would pass, so the check above is needed too.
    EXPECT_EQ(echoed.find("The dial is stuck.", echoed.find("The dial is stuck.") + 1), std::string::npos)
        << "repeats of the same warning about the same object are echoed once:\n" << echoed;
    EXPECT_NE(echoed.find("[warning] 0.53 s, frame 32: A plain warning. (" + scene + "/Panel)\n"), std::string::npos) << echoed;
    EXPECT_NE(echoed.find("[info] 0.53 s, frame 32: Level Moon01 started\n"), std::string::npos) << echoed;
    EXPECT_EQ(echoed.find("Menu HUDMenu"), std::string::npos) << "debug lines only at debug level";
    // 29 + 3 frames with one warning each, plus the plain warning, make 33.
    EXPECT_EQ(engine::Log::Total(engine::LogLevel::Warning), 33u) << "every repeat still counts";

    const std::string detail = Echoed(engine::LogLevel::Debug, [] {
        engine::Log::InfoOnce("No settings file");
        engine::Log::InfoOnce("No settings file");
        engine::Log::Debug("Menu HUDMenu");
    });
    EXPECT_NE(detail.find("[info] 0.53 s, frame 32: No settings file\n"), std::string::npos) << detail;
    EXPECT_NE(detail.find("[debug] 0.53 s, frame 32: No settings file\n"), std::string::npos) << "a repeated notice is detail";
    EXPECT_NE(detail.find("[debug] 0.53 s, frame 32: Menu HUDMenu\n"), std::string::npos) << detail;
}

}  // namespace
