#pragma once

#include <string>

#include "core/startup/Scene.h"

namespace zorvik {

// Converts between build scene numbers and scene names.
class SceneHelper {
public:
    static int Index(Scene scene);
    static std::string Name(Scene scene);
    // A number that is no member gives the number itself in decimal.
    static std::string GetNameFromIndex(int index);
    // The build list of the engine: every scene name in build order (without the count).
    static const std::string* BuildNames(int& count);
};

}  // namespace zorvik
