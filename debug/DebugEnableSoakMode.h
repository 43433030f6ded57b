#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Debug menu buttons that start and stop the soak test and double the debug time factor. Gone
// outside debug builds.
class DebugEnableSoakMode : public engine::Behaviour {
public:
    void Awake() override;

    void StartGameplaySoak();
    void StartLoadingSoak();
    void StopSoak();
    void DoubleTime();
};

// Hides its object when it is enabled while the soak test runs.
class DebugDisableInSoakTest : public engine::Behaviour {
public:
    void OnEnable() override;
};

}  // namespace zorvik
