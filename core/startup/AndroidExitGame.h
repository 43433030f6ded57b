#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// The back action: asks before quitting, or returns to the main menu. Neither does anything while
// a popup is up, so the back action never stacks a question over another.
class AndroidExitGame : public engine::Behaviour {
public:
    void QuitApp();
    void MainMenu();
    void Quit();
};

}  // namespace zorvik
