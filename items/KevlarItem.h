#pragma once

#include "engine/scene/Ref.h"
#include "hero/ArmourPart.h"
#include "items/InventoryItem.h"

namespace zorvik {

// The body pieces and wigs of one outfit.
class KevlarItem : public InventoryItem {
public:
    engine::Ref<ArmourPiece> robo;
    engine::Ref<ArmourPiece> kevlar;
    engine::Ref<ArmourPiece> pants;
    engine::Ref<ArmourPiece> naked;
    engine::Ref<ArmourPiece> fullWig;
    engine::Ref<ArmourPiece> hatWig;
    engine::Ref<ArmourPiece> helmetWig;
    engine::Ref<ArmourPiece> hatWigAlt;

    // The kevlar piece's fly-off object, in colour.
    void MountIcon(WeaponUIMount* mount) override;
    void Equip(bool saveToProfile, bool newItemEffect) override;
    bool IsEquipped() const override;
};

// One helmet piece.
class HelmetItem : public InventoryItem {
public:
    engine::Ref<ArmourPiece> helmet;

    // The helmet piece's fly-off object, in colour.
    void MountIcon(WeaponUIMount* mount) override;
    void Equip(bool saveToProfile, bool newItemEffect) override;
    bool IsEquipped() const override;
};

}  // namespace zorvik
