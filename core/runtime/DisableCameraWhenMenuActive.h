#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
}

namespace zorvik {

class UIMenu;
class UIMenuManager;

// Switches cameras off while one of the listed menus is the main menu manager's background, and
// back on once another background (or none) is shown.
class DisableCameraWhenMenuActive : public engine::Behaviour {
public:
    void MenuBackgroundChanged(UIMenu* newMenu, UIMenu* oldMenu);

    void Start() override;
    void OnDestroy() override;

    // Scene data: menu templates, swapped for the manager's live instances at start.
    std::vector<engine::Ref<UIMenu>> disableCameraMenus;
    std::vector<engine::Ref<engine::Camera>> camerasToDisable;
    bool camerasEnabled = true;

private:
    engine::Ref<UIMenuManager> menuManager;
};

}  // namespace zorvik
