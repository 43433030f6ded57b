#pragma once

#include <string>
#include <vector>

#include "combat/WeaponModifier.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"
#include "items/InventoryItem.h"

namespace zorvik {

class Weapon;

enum class WeaponCategory : int { None = 0, All = 1, Pistol = 2, SubMachineGun = 3, Shotgun = 4, Assault = 5, Sniper = 6, Heavy = 7, Hunting = 8 };

// A weapon value that grows with the item's level.
struct WeaponStat {
    enum class Rounding : int { None = 0, Round = 1, Floor = 2, Ceil = 3 };
    float maxScalar = 1.0f;
    bool showStat = true;
    Rounding rounding = Rounding::None;
    std::string headingId = "ID_WEAPON_STAT_NAME";
};

// A weapon feature that switches on from a set level.
struct WeaponAttribute {
    bool showStat = true;
    std::string headingId = "ID_SPECIAL";
    engine::Ref<engine::Material> icon;
    int unlockLevel = 0;
};

class WeaponItem;

// The icon and texts of one weapon stat in the menus.
class WeaponStatDefinition : public engine::Behaviour {
public:
    engine::Ref<engine::Texture> icon;
    std::string nameId;
    std::string upgradeId;
};

// Per-level upgrades of one stat, kept as data; it changes nothing on a weapon.
class WeaponStatUpgrade : public WeaponModifier {
public:
    engine::Ref<WeaponStatDefinition> weaponStat;
    std::vector<int> upgrades;
};

// A look of a weapon; its weapon modifiers sit beside it.
class WeaponSkinItem : public engine::Behaviour {
public:
    std::string skinId;
    engine::Ref<engine::Texture> icon;
    int unlockLevel = 1;

    bool IsOwned(WeaponItem& weapon) const;
};

// The inventory item of one weapon: makes level-scaled weapon instances from its template.
class WeaponItem : public InventoryItem {
public:
    engine::Ref<Weapon> weaponTemplate;
    WeaponCategory weaponCategory = WeaponCategory::None;
    WeaponStat damage;
    WeaponStat bulletsPerSecond;
    WeaponStat bulletVelocity;
    WeaponStat capacity;
    WeaponStat chargeTime;
    WeaponAttribute burst;
    WeaponAttribute headshot1;
    WeaponAttribute headshot2;
    WeaponAttribute powerWeapon;
    WeaponAttribute scope;
    WeaponAttribute isSeeker;
    WeaponAttribute grenadeLauncher;

    WeaponCategory Category() const { return weaponCategory; }

    // A new inactive instance for the current level and skin; the caller owns it.
    Weapon* InitialiseWeaponTemplate();
    // A new instance on every read, kept by the loadout, which ends the one made before.
    Weapon* ModifiedWeaponTemplate();

    std::vector<WeaponSkinItem*> Skins() const;
    int SkinIndex() const;
    void SkinIndex(int value);
    void SetSkin(const std::string& skinId);
    void SetSkin(const WeaponSkinItem& skin) { SetSkin(skin.skinId); }
    WeaponSkinItem* GetCurrentSkin();
    std::string skinId();

    // A new level-scaled instance, copied by the mount and then ended.
    void MountIcon(WeaponUIMount* mount) override;
    void MountBlueprint(WeaponUIMount* mount) override;
    void Equip(bool saveToProfile, bool newWeaponEffect) override;
    bool IsEquipped() const override;

    float GetStatScalar(int level) const;
    float GetCurrentValue(const WeaponStat& stat, float defaultValue) const { return StatValue(stat, defaultValue, ItemLevel()); }
    float GetUpgradeValue(const WeaponStat& stat, float defaultValue) const { return StatValue(stat, defaultValue, ItemLevel() + 1); }
    float GetCurrentValue(const WeaponAttribute& attribute, float enabledValue, float defaultValue) const {
        return AttributeValue(attribute, enabledValue, defaultValue, ItemLevel());
    }
    float GetUpgradeValue(const WeaponAttribute& attribute, float enabledValue, float defaultValue) const {
        return AttributeValue(attribute, enabledValue, defaultValue, ItemLevel() + 1);
    }
    std::string GetStatDisplayValueString(const WeaponStat& stat, float defaultValue, const std::string& format) const;
    // The next level's gain, or empty when the item cannot upgrade or gains nothing.
    std::string GetStatDisplayUpgradeValueString(const WeaponStat& stat, float defaultValue, const std::string& format) const;
    std::string GetDPSDisplayValueString() const;
    std::string GetDPSDisplayUpgradeValueString() const;
    float GetCurrentDPSValueMax() const { return DPS(ItemLevel()); }
    float GetUpgradedDPSValueMax() const { return DPS(ItemLevel() + 1); }

private:
    float StatValue(const WeaponStat& stat, float base, int level) const;
    static float AttributeValue(const WeaponAttribute& attribute, float enabledValue, float defaultValue, int level);
    bool Active(const WeaponAttribute& attribute) const { return attribute.showStat && ItemLevel() >= attribute.unlockLevel; }
    bool Locked(const WeaponAttribute& attribute) const { return attribute.showStat && ItemLevel() < attribute.unlockLevel; }
    float DPS(int level) const;
};

}  // namespace zorvik
