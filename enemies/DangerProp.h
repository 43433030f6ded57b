#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace zorvik {

class Health;

// Marks a dangerous prop with the HUD's danger marker while the prop lives.
class DangerProp : public engine::Behaviour {
public:
    void Awake() override;
    void LateUpdate() override;

    bool dangerIndicatorActive = false;
    engine::Ref<engine::Transform> indicatorLocator;
    engine::Ref<zorvik::Health> health;
};

}  // namespace zorvik
