#pragma once

#include "engine/io/Application.h"

namespace zorvik {

// Gate: debug behaviour is allowed (a development build, or forced).
class DebugTarloZorvik {
public:
    static bool IsDebugBuild() { return engine::Application::IsDevelopmentBuild() || ForceDebug; }
    static bool ForceDebug;
};

}  // namespace zorvik
