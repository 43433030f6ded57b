#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class UIMenu;

// Keeps a UI object on the UI layer, and moves it to the popup layer while one of the listed popups
// is the top popup, so that it shows above that popup's backdrop.
class HideWhenPopupsActive : public engine::Behaviour {
public:
    void PopupChanged(UIMenu* newPopup, UIMenu* oldPopup);

    void Start() override;
    void OnDestroy() override;

    // Scene data: popup templates.
    std::vector<engine::Ref<UIMenu>> exceptions;
    bool popupLayer = false;
};

}  // namespace zorvik
