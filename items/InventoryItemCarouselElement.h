#pragma once

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "items/WeaponItem.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
class RichText;
}  // namespace engine

namespace zorvik {

class InventoryItemBar;
class RarityGraphicDefinition;
class ScrollingMenuElement;
class SpecialOffer;
class WeaponOffer;
class WeaponUIMount;

// One weapon as a tile: its 3D icon (the blueprint while it waits to be assembled, else the weapon,
// greyed while it cannot be used), tier, level, parts bar, lock, upgrade arrow, price tag and a live
// offer's badge with its countdown. Everything is worked out afresh from the item on each refresh,
// and the refreshes come from the item, the loadout, the carousel's focus, currency and language.
class InventoryItemCarouselElement : public engine::Behaviour {
public:
    static constexpr const char* greyScalarProperty = "_GreyScalar";
    static constexpr float offScreenBuffer = 0.1f;

    void Initialise(WeaponItem* weapon);
    WeaponItem* GetWeaponItem() const { return weaponItem.Get(); }
    void SetWeaponItem(WeaponItem* weapon) { weaponItem = weapon; }

    void UpdateIcon();
    void QuickUpdate();
    void SetActiveElements();
    void OnClick();
    void OpenWeaponScreen();
    engine::Task UpdateSpecial();

    void OnFocusChanged(ScrollingMenuElement* element);
    void OnWeaponChanged(bool newWeaponEffect);
    void OnLanguageChanged(const std::string& languageCode);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<WeaponOffer> purchaseOffer;
    bool forceBlueprint = false;
    engine::Ref<WeaponUIMount> weaponUIMount;
    engine::Ref<InventoryItemBar> bar;
    engine::Ref<engine::GameObject> specialObject;
    engine::Ref<engine::RichText> specialTimer;
    engine::Ref<engine::GameObject> priceTag;
    engine::Ref<engine::RichText> priceText;
    engine::Ref<engine::RichText> levelText;
    engine::Ref<engine::GameObject> lockedIcon;
    engine::Ref<engine::RichText> lockedIconName;
    engine::Ref<engine::GameObject> tickIcon;
    engine::Ref<engine::Renderer> upgradeIconRenderer;
    std::vector<engine::Ref<engine::Renderer>> backgroundRenderers;
    engine::Ref<engine::Material> upgradeNotAvailabeMaterial;
    engine::Ref<engine::Material> upgradeAvailableMaterial;
    engine::Ref<engine::Material> upgradeAffordableMaterial;
    engine::Ref<engine::Material> lockedMaterial;
    std::vector<engine::Ref<RarityGraphicDefinition>> rarityDefinitions;
    engine::Ref<engine::RichText> weaponTier;
    engine::Ref<engine::Renderer> teirIcon;

    // Runtime.
    engine::Ref<ScrollingMenuElement> menuElement;
    engine::Quaternion defaultRotation = engine::Quaternion::Identity();
    std::string expiredString;
    engine::MaterialPropertyBlock lockedMaterialBlock;
    engine::MaterialPropertyBlock unlockedMaterialBlock;
    engine::Ref<SpecialOffer> weaponOffer;

private:
    engine::Transform* MountParent() const;
    void Unsubscribe();

    engine::Ref<WeaponItem> weaponItem;
    bool usable = false;
};

}  // namespace zorvik
