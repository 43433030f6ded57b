#include "combat/PowerUpModifier.h"

#include "engine/reflect/Registration.h"
#include "items/InventoryItem.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<PowerUpModifier> registration{"PowerUpModifier"};
}  // namespace

void PowerUpModifier::BindToItem() {
    inventoryItem = GetComponent<InventoryItem>();
    InventoryItem* item = inventoryItem.Get();
    if (!item) return;
    // Held weakly: an item that outlives its modifier falls back to its own text.
    item->getLocalisedItemDescription = [modifier = engine::Ref<PowerUpModifier>(this),
                                         item = inventoryItem] {
        if (const PowerUpModifier* own = modifier.Get()) return own->GetLocalisedModifierDescription();
        return item ? item->GetLocalisedItemDescriptionDefault() : std::string();
    };
}

void PowerUpModifier::ModifyInternal(PowerUp& /*powerUp*/) {}

std::string PowerUpModifier::GetLocalisedModifierDescriptionInternal() const {
    return {};
}

}  // namespace zorvik
