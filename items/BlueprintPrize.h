#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class RichText;
}  // namespace engine

namespace zorvik {

class WeaponUIMount;

// One prize slot of the reward summary: a blueprint icon, its part count and the item's name.
class BlueprintPrize : public engine::Behaviour {
public:
    // Scene data.
    engine::Ref<WeaponUIMount> mount;
    engine::Ref<engine::RichText> counter;
    engine::Ref<engine::RichText> itemName;
    engine::Ref<engine::Animator> Animator;
};

}  // namespace zorvik
