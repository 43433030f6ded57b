#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zorvik {

// Shows whether the battery saver is on and flips it.
class UIBatterySaverToggle : public engine::Behaviour {
public:
    void ToggleBatterySaver();
    void SetState();

    void OnEnable() override;
    void Start() override;

    // Scene data.
    engine::Ref<engine::GameObject> saverOn;
    engine::Ref<engine::GameObject> saverOff;

private:
    bool started = false;
};

}  // namespace zorvik
