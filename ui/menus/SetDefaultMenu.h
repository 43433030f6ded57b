#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class UIMenu;

// Pushes the first menu of the run; only the first such component that starts in a program run acts.
class SetDefaultMenu : public engine::Behaviour {
public:
    void Start() override;

    static bool useDefaultMenu;

    bool onlyDefaultIfNoMenuActive = false;
    engine::Ref<UIMenu> menu;
};

}  // namespace zorvik
