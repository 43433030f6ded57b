#pragma once

#include <vector>

#include "combat/WeaponModifier.h"
#include "engine/scene/Ref.h"

namespace engine {
class Material;
}

namespace zorvik {

// Swaps the materials of the weapon's renderers, pair by pair in list order; each pair reads the
// renderer's material again, so a later pair can swap what an earlier one produced.
class WeaponMaterialModifier : public WeaponModifier {
public:
    struct MaterialPair {
        engine::Ref<engine::Material> Key;
        engine::Ref<engine::Material> Value;
    };

    // Scene data.
    std::vector<MaterialPair> swapMaterials;

protected:
    void ModifyInternal(Weapon& weapon) override;
};

}  // namespace zorvik
