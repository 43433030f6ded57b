#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

// Every scene change goes through here. The main road shows the loading menu, pauses game time,
// writes a dirty save, may show an interstitial, reclaims pooled objects and shared particles, loads
// the scene in place of the current ones, waits for the menus to settle and resumes. The plain road
// only pauses and loads; the white road runs the plain one behind a flash.
//
// IsLoading counts the roads that run, so overlapping loads keep it true until the last ends. The
// advertisement wait has no time-out: an advertisement that never closes holds the road.
class LoadingController : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    static void LoadScene(const std::string& levelName, UIMenuManager::TransitionType transitionType,
                          Action action = {}, const std::string& adPlacement = {});
    static void LoadSceneWhiteTransition(float onDuration, float offDuration, const std::string& levelName,
                                         Action action = {});
    // The caller runs the task itself (StartTask or co_await).
    static engine::Task LoadLevelAsyncSimple(std::string levelName, Action action = {});

    static bool IsLoading() { return loadsRunning > 0; }
    static int LoadsRunning() { return loadsRunning; }
    static LoadingController* GetInstance() { return instance.Get(); }

    void Awake() override;
    // Back to no road running; roads cut short by it give nothing back later.
    static void Reset();

    static engine::Ref<LoadingController> instance;

private:
    static engine::Task LoadSceneRoutine(std::string levelName, UIMenuManager::TransitionType transitionType,
                                         Action action, std::string adPlacement);
    static engine::Task WhiteTransitionRoutine(float onDuration, float offDuration, std::string levelName,
                                               Action action);
    // Loads the scene in single mode and makes it active; a name outside the build loads nothing.
    static engine::Task LoadLevelAsync(std::string levelName);
    static bool MenuTransitioning();

    // Holds one count of IsLoading and one game-time pause for a road, and gives both back when the
    // road ends or is stopped with its controller.
    class RoadHold {
    public:
        RoadHold();
        ~RoadHold();
        RoadHold(const RoadHold&) = delete;
        RoadHold& operator=(const RoadHold&) = delete;
        void Release();

    private:
        int generation;
        bool held = true;
    };

    static int loadsRunning;
    static int generation;
};

}  // namespace zorvik
