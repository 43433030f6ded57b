#pragma once

#include <functional>
#include <string>

namespace engine {

// Every static table of the engine and the game registers how to return to its start-up state, so
// each test starts clean. Registration happens once, from a static `Statics::Registration` object.
class Statics {
public:
    struct Registration {
        Registration(std::string name, std::function<void()> reset, int order = 0);
    };

    // Runs every registered reset, lowest order first, then in registration order.
    static void ResetAll();
};

}  // namespace engine
