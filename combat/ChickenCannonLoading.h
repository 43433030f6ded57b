#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Renderer;
}

namespace zorvik {

class Weapon;

// Shows the chicken in the cannon exactly while the cannon reloads.
class ChickenCannonLoading : public engine::Behaviour {
public:
    void Start() override;

    // Scene data.
    engine::Ref<zorvik::Weapon> weapon;
    engine::Ref<engine::Renderer> loadingChickenRenderer;

private:
    void OnReloadingChanged();

    bool subscribed = false;
};

}  // namespace zorvik
