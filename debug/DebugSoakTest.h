#pragma once

#include <optional>
#include <vector>

#include "core/runtime/InputData.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Camera;
}

namespace zorvik {

class MapLevelSelector;

// The unattended soak test. In gameplay soak it feeds synthetic taps into the input pipeline, aimed
// at live targets in the aim camera's view and at the on-screen soak buttons, while timed loops
// cycle the weapon and armour, hit the hero and may restart the run. In loading soak it walks the
// menus and starts every level scene in turn. Lives on a long-lived object: its tasks span scene
// loads. Many systems read only `IsEnabled` to stay quiet or skip prompts.
class DebugSoakTest : public engine::Behaviour {
public:
    static bool IsEnabled();
    static void SetSoakEnabled(bool enabled);
    static DebugSoakTest* Instance();
    static engine::Camera* UICamera();
    static void UICamera(engine::Camera* camera);

    // Switches no game code sets.
    static bool randomiseRetartLevel;
    static bool defaultSoakOnInEditor;
    // The soak run repeats one level instead of moving on.
    static bool repeatLevelSoak;

    static void StartGameplaySoak(bool resetGame);
    static void StartLoadingSoak();
    // Stops every soak task and clears the flag; the device stays awake.
    static void StopSoak();
    // As StopSoak, and the device gets its normal sleep timeout back.
    static void DisableSoak();

    void UpdateOnScreenTargets();
    void StartNewTouch();
    void UpdateTouch();
    // Real time since start-up, or game time in screenshot mode.
    float TouchTime() const;
    bool screenshotMode() const;

    engine::Task GameplaySoak();
    engine::Task RandomiseWeapons();
    engine::Task RandomiseCostumes();
    engine::Task RandomiseDamage();
    engine::Task RandomLevelRestart();
    engine::Task LoadingSoak();

    void Start() override;

    // Scene data.
    float targetPriortiy = 1.01f;
    bool randomiseWeapons = false;
    bool randomiseCostumes = false;
    bool randomiseDamage = false;

    // Runtime.
    float currentTouchTimeStart = 0.0f;
    float currentTouchTimeEnd = 0.0f;
    float newTouchTime = 0.0f;
    engine::Vector3 currentTouchPositionStart;
    engine::Vector3 currentTouchPositionEnd;
    std::vector<engine::Vector3> onScreenTargets;
    // The current synthetic sample; empty between touches.
    std::optional<InputData> touch = InputData();
    float humanTimer = 0.0f;

    // The level-map node the soak means to tap; its taps on any other node go unanswered. It is the
    // next story level's node while a tap can reach it, else an unlocked node a tap reaches, kept
    // while it stays so. It is tapped where no nearer node covers it.
    static MapLevelSelector* MapChoice();

    // Running totals for progress reports: touches begun and scenes loaded while a soak runs.
    static long long TouchesStarted();
    static long long ScenesLoaded();

    static void Reset();

    static constexpr float humanPause = 5.0f;
    static constexpr int soakSleepTimeout = 180;

private:
    static engine::Task RealWait(float seconds);
    void Hand();
};

}  // namespace zorvik
