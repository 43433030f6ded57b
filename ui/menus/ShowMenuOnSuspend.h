#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class UIMenu;

// Pushes the pause menu at once when the application is suspended; resuming does nothing.
class ShowMenuOnSuspend : public engine::Behaviour {
public:
    void OnApplicationPause(bool paused) override;

    engine::Ref<UIMenu> menu;
};

}  // namespace zorvik
