#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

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

    void Start() override;

    static void Reset();
};

}  // namespace zorvik
