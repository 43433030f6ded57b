#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class PodiumMenuBackground;

// The debug switchboard placed in the scenes, and the gates that say whether debug behaviour is
// allowed at all. The gates are read each time they are needed, never cached.
class DebugTarloZorvik : public engine::Behaviour {
public:
    bool cinematicMode = false;
    bool screenshotMode = false;    // honoured only inside the editor
    bool pgScreenshotMode = false;  // honoured only inside the editor, with screenshotMode
    bool setAudioMute = false;
    bool muteMusic = false;
    bool muteSoundEffects = false;
    // Scene data: the end podium a skipped level lands the hero on; none completes the level at once.
    engine::Ref<engine::GameObject> endPodiumTemplate;

    // A development build, or forced on.
    static bool IsDebugBuild();
    static bool ScreenshotMode();
    static bool CinematicMode();
    static bool PGScreenshotMode();

    static bool ForceDebug();
    static void SetForceDebug(bool force);
    // The last started switchboard; null when none is alive.
    static DebugTarloZorvik* Instance();
    static bool UIHidden();
    // The podium of the running level; replaced at every level start and by SkipLevel.
    static PodiumMenuBackground* Podium();

    static void ToggleCinematicMode();
    // Shows or hides every camera below the main menu manager.
    void HideUI();
    static void SkipLevel();
    static void ResetGame();
    // Logs out to a fresh default user and runs the start-up again from the splash scene.
    static void StartNewUserFlow();

    void Start() override;

    static void Reset();

private:
    void OnLevelStart();
};

}  // namespace zorvik
