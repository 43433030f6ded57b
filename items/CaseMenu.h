#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace zorvik {

class CaseMenuItem;
class ScrollingMenuElement;

// The case slots as buttons: one copy of the slot button per placeholder child, slot i for child i,
// each taking its placeholder's place. In debug builds the key E fills the slots.
class CaseMenu : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    // Scene data.
    engine::Ref<CaseMenuItem> caseMenuElement;
    engine::Ref<engine::Transform> caseMenuElementParent;

    // Runtime.
    std::vector<engine::Ref<CaseMenuItem>> caseItems;
    std::vector<engine::Ref<ScrollingMenuElement>> caseMenuItems;
};

}  // namespace zorvik
