#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace zorvik {

class Health;

// Swaps a prop's intact parts for its wreck when its Health dies, and back when the Health resets.
class DeathAssetSwap : public engine::Behaviour {
public:
    void Start() override;

    // Scene data.
    engine::Ref<zorvik::Health> health;
    std::vector<engine::Ref<engine::GameObject>> aliveObjects;
    std::vector<engine::Ref<engine::GameObject>> deathObjects;
    // False keeps the wreck after a reset.
    bool enableOnReset = true;

private:
    void OnReset();
    void OnDeath();
    static void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);

    bool subscribed = false;
};

}  // namespace zorvik
