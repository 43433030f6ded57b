/*
 * Finds the look of an item's tier and its localised name, and registers both classes with the
 * engine.
 */
#include "items/RaritySettings.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "ui/localisation/LocalisationManager.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<RaritySettings> raritySettingsRegistration{"RaritySettings"};
const engine::ClassRegistration<RarityGraphicDefinition> rarityGraphicDefinitionRegistration{"RarityGraphicDefinition"};
}  // namespace

std::string RarityGraphicDefinition::LocalisedName() const { return LocalisationManager::GetLocalisedString(stringID); }

RarityGraphicDefinition* RaritySettings::GetRaritySettings(ItemRarity rarity) const {
    const int last = static_cast<int>(graphicDefinitions.size()) - 1;
    // With four looks, tier 6 is capped to index 3; with none, last is -1, which the next line
    // catches.
    const int index = std::min(static_cast<int>(rarity), last);
    if (index < 0) return nullptr;
    return graphicDefinitions[static_cast<size_t>(index)].Get();
}

}  // namespace zorvik
