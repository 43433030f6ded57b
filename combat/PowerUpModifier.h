#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class InventoryItem;
class PowerUp;

// A change to a power-up slot carried by an inventory item, which also gives the item its
// description: once bound, the item's description is the modifier's text.
class PowerUpModifier : public engine::Behaviour {
public:
    void Modify(PowerUp& powerUp) { ModifyInternal(powerUp); }
    std::string GetLocalisedModifierDescription() const { return GetLocalisedModifierDescriptionInternal(); }
    std::string GetCompoundDescription() const { return GetLocalisedModifierDescriptionInternal(); }

    // Finds the item on the same object and becomes its description. Runs when the modifier is
    // created; an item kept as a template, which is never created, is bound by its builder.
    void BindToItem();

    void Awake() override { BindToItem(); }

    engine::Ref<InventoryItem> inventoryItem;

protected:
    virtual void ModifyInternal(PowerUp& powerUp);
    virtual std::string GetLocalisedModifierDescriptionInternal() const;
};

}  // namespace zorvik
