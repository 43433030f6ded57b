#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/CornerGradient.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "items/ItemRarity.h"

namespace engine {
class Material;
}

namespace zorvik {

// The look of one tier: badge, name colours and name.
class RarityGraphicDefinition : public engine::Behaviour {
public:
    engine::Ref<engine::Material> iconMaterial;
    engine::CornerGradient textGradient;
    std::string stringID;

    engine::Color textColor() const { return textGradient.topLeft; }
    std::string LocalisedName() const;
};

// The tier looks of a menu, indexed by tier, and the grey gradient for greyed-out text.
class RaritySettings : public engine::Behaviour {
public:
    engine::CornerGradient greyScale;
    std::vector<engine::Ref<RarityGraphicDefinition>> graphicDefinitions;

    // A tier past the list takes the last look; none for an empty list.
    RarityGraphicDefinition* GetRaritySettings(ItemRarity rarity) const;
};

}  // namespace zorvik
