#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Health;

// Switches listed components off for good when a Health dies.
class DisableScriptOnDeath : public engine::Behaviour {
public:
    void Start() override;

    // Scene data.
    engine::Ref<zorvik::Health> health;
    std::vector<engine::Ref<engine::Behaviour>> disableScripts;

private:
    void OnDeath();

    bool subscribed = false;
};

}  // namespace zorvik
