#include "items/KevlarItem.h"

#include "items/LoadoutManager.h"

namespace zorvik {

void KevlarItem::Equip(bool saveToProfile, bool newItemEffect) {
    LoadoutManager::SetEquippedKevlar(this, saveToProfile, newItemEffect);
}

// By id, so two objects of the same item count as one.
bool KevlarItem::IsEquipped() const {
    const KevlarItem* equipped = LoadoutManager::EquippedKevlar();
    return equipped != nullptr && equipped->ItemId == ItemId;
}

void HelmetItem::Equip(bool saveToProfile, bool newItemEffect) {
    LoadoutManager::SetEquippedHelmet(this, saveToProfile, newItemEffect);
}

bool HelmetItem::IsEquipped() const {
    const HelmetItem* equipped = LoadoutManager::EquippedHelmet();
    return equipped != nullptr && equipped->ItemId == ItemId;
}

}  // namespace zorvik
