/*
 * Turns a weapon item's level and chosen skin into numbers and into weapon copies.
 * InitialiseWeaponTemplate clones the template, lets the skin's modifiers edit the clone, then
 * writes the level-scaled stats and level-gated features over it; the icon and blueprint mounts
 * and the loadout's modified weapon all start there. The stat and DPS texts use the same StatValue
 * and AttributeValue formulas without making a copy. The skin choice is saved as an index under
 * the item's id, so reordering an item's skins changes what an existing save selects.
 */
#include "items/WeaponItem.h"

#include <algorithm>
#include <cmath>

#include "combat/Health.h"
#include "combat/Weapon.h"
#include "combat/WeaponChargePower.h"
#include "combat/WeaponModifier.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/StatCounter.h"
#include "engine/io/Format.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "items/LoadoutManager.h"
#include "items/WeaponUIMount.h"
#include "ui/localisation/LocalisationManager.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<WeaponItem> weaponItemRegistration{"WeaponItem"};
const engine::ClassRegistration<WeaponStatDefinition> weaponStatDefinitionRegistration{"WeaponStatDefinition"};
const engine::ClassRegistration<WeaponStatUpgrade> weaponStatUpgradeRegistration{"WeaponStatUpgrade"};
const engine::ClassRegistration<WeaponSkinItem> weaponSkinItemRegistration{"WeaponSkinItem"};
}  // namespace

namespace {

float Rounded(float value, WeaponStat::Rounding rounding) {
    switch (rounding) {
        case WeaponStat::Rounding::Round: return std::nearbyint(value);  // halves go to the even neighbour
        case WeaponStat::Rounding::Floor: return std::floor(value);
        case WeaponStat::Rounding::Ceil: return std::ceil(value);
        case WeaponStat::Rounding::None: break;
    }
    return value;
}

}  // namespace

// The stored counter alone: the level an item starts with does not unlock skins.
bool WeaponSkinItem::IsOwned(WeaponItem& weapon) const { return weapon.ItemLevelCounter().IntValue() >= unlockLevel; }

Weapon* WeaponItem::InitialiseWeaponTemplate() {
    const Weapon* source = weaponTemplate.Get();
    if (source == nullptr) return nullptr;
    Weapon* copy = engine::Instantiate(source);
    // Callers receive the copy switched off and decide themselves when to activate it.
    copy->GetGameObject()->SetActive(false);
    copy->GetGameObject()->SetName(GetGameObject() ? GetGameObject()->GetName() : ItemId);

    // Modifiers run before the writes below, so what they do to those fields is replaced, except
    // for burst and ScopeZoom, which are written only while locked.
    if (WeaponSkinItem* skin = GetCurrentSkin())
        for (WeaponModifier* modifier : skin->GetGameObject()->GetComponents<WeaponModifier>()) modifier->Modify(*copy);

    // From the template's values, so a skin cannot change the level-scaled five.
    copy->baseDamage = GetCurrentValue(damage, source->baseDamage);
    copy->bulletsPerSecond = GetCurrentValue(bulletsPerSecond, source->bulletsPerSecond);
    copy->projectileSpeed = GetCurrentValue(bulletVelocity, source->projectileSpeed);
    // The cast drops any fraction: a capacity that scales to 12.9 without rounding loads as 12.
    copy->ammoMax = static_cast<int>(GetCurrentValue(capacity, static_cast<float>(source->ammoMax)));
    copy->warmUpDuration = GetCurrentValue(chargeTime, source->warmUpDuration);

    // An attribute with showStat off is neither locked nor active. Burst and scope then keep the
    // copy's values at any level, while headshot bonus, homing and shot power fall to their plain
    // values.
    if (Locked(burst)) copy->burst = 1;
    // The second tier replaces the first; the bonuses do not add up.
    copy->headshotDamageBonus = Active(headshot2) ? 2 : Active(headshot1) ? 1 : 0;
    copy->homing = Active(isSeeker);
    copy->shotPower = Active(powerWeapon) ? 10.0f : 1.0f;
    if (Locked(scope)) copy->ScopeZoom = 0.0f;
    return copy;
}

Weapon* WeaponItem::ModifiedWeaponTemplate() {
    // The loadout holds one modified weapon, so a pointer from an earlier call must not be kept
    // past this one.
    if (Weapon* previous = LoadoutManager::modifiedWeapon.Get()) engine::Object::Destroy(previous->GetGameObject());
    Weapon* made = InitialiseWeaponTemplate();
    LoadoutManager::modifiedWeapon = made;
    return made;
}

std::vector<WeaponSkinItem*> WeaponItem::Skins() const {
    return GetGameObject() ? GetGameObject()->GetComponentsInChildren<WeaponSkinItem>() : std::vector<WeaponSkinItem*>{};
}

int WeaponItem::SkinIndex() const { return GlobalDataManager::Get<int>(ItemId + "_SkinIndex", 0); }

void WeaponItem::SkinIndex(int value) { GlobalDataManager::Set<int>(ItemId + "_SkinIndex", value); }

void WeaponItem::SetSkin(const std::string& wantedSkinId) {
    const std::vector<WeaponSkinItem*> skins = Skins();
    // The first matching id wins. An unknown id leaves the saved index alone, yet OnChanged still
    // runs.
    for (size_t index = 0; index < skins.size(); ++index)
        if (skins[index]->skinId == wantedSkinId) {
            SkinIndex(static_cast<int>(index));
            break;
        }
    OnChanged();
}

// A stored index past the skins (or below zero) falls back to the first skin and is stored.
WeaponSkinItem* WeaponItem::GetCurrentSkin() {
    const std::vector<WeaponSkinItem*> skins = Skins();
    // Returns before the range check, so an item without skins keeps its stored index untouched.
    if (skins.empty()) return nullptr;
    int index = SkinIndex();
    if (index < 0 || index >= static_cast<int>(skins.size())) {
        index = 0;
        SkinIndex(0);
    }
    return skins[static_cast<size_t>(index)];
}

std::string WeaponItem::skinId() {
    const WeaponSkinItem* skin = GetCurrentSkin();
    // The item id in front keeps equal skin ids of two weapons apart.
    return skin ? ItemId + "_" + skin->skinId : "DEFAULT";
}

void WeaponItem::MountIcon(WeaponUIMount* mount) {
    if (!mount) return;
    Weapon* instance = InitialiseWeaponTemplate();
    mount->MountInstanceOfWeapon(instance);
    if (instance) engine::Object::Destroy(instance->GetGameObject());
}

void WeaponItem::MountBlueprint(WeaponUIMount* mount) {
    if (!mount) return;
    Weapon* instance = InitialiseWeaponTemplate();
    mount->MountBlueprintOfWeapon(instance);
    if (instance) engine::Object::Destroy(instance->GetGameObject());
}

void WeaponItem::Equip(bool saveToProfile, bool newWeaponEffect) {
    LoadoutManager::SetEquippedWeapon(this, saveToProfile, newWeaponEffect);
}

bool WeaponItem::IsEquipped() const {
    const WeaponItem* equipped = LoadoutManager::EquippedWeapon();
    // Compares ids rather than pointers, so another instance of the same item counts as equipped
    // too.
    return equipped != nullptr && equipped->ItemId == ItemId;
}

float WeaponItem::GetStatScalar(int level) const {
    // Level 1 gives 0, and so does level 0 through the clamp. With a MaxLevel of 10, level 6 gives
    // 5 / 10 = 0.5.
    return std::clamp(static_cast<float>(level - 1) / static_cast<float>(MaxLevel()), 0.0f, 1.0f);
}

// The top level reaches (MaxLevel - 1) / MaxLevel of the way to the stat's maximum.
float WeaponItem::StatValue(const WeaponStat& stat, float base, int level) const {
    // maxScalar is a multiple of the base, not an absolute limit: base 20, maxScalar 3 and a
    // scalar of 0.5 give 20 + (60 - 20) * 0.5 = 40. A maxScalar below 1 makes the value shrink
    // with the level.
    const float value = base + (base * stat.maxScalar - base) * GetStatScalar(level);
    return Rounded(value, stat.rounding);
}

float WeaponItem::AttributeValue(const WeaponAttribute& attribute, float enabledValue, float defaultValue, int level) {
    // A hidden attribute is not gated by level, so DPS counts the template's full burst for it.
    if (!attribute.showStat) return enabledValue;
    return level < attribute.unlockLevel ? defaultValue : enabledValue;
}

std::string WeaponItem::GetStatDisplayValueString(const WeaponStat& stat, float defaultValue, const std::string& format) const {
    return engine::Format::Number(GetCurrentValue(stat, defaultValue), format);
}

std::string WeaponItem::GetStatDisplayUpgradeValueString(const WeaponStat& stat, float defaultValue,
                                                         const std::string& format) const {
    if (!CanUpgrade()) return {};
    // Both sides are rounded before subtracting, so the gain is a whole number: 10.4 rising to
    // 11.6 gives 12 - 10 = 2, and 10.1 rising to 10.4 gives none.
    const float gain = std::nearbyint(GetUpgradeValue(stat, defaultValue)) - std::nearbyint(GetCurrentValue(stat, defaultValue));
    // Written as a negated test so that NaN also ends in an empty text.
    if (!(gain > 0.0f)) return {};
    return LocalisationManager::GetLocalisedString("ID_WEAPON_STAT_UPGRADE_VALUE", {engine::Format::Number(gain, format)});
}

std::string WeaponItem::GetDPSDisplayValueString() const {
    return engine::Format::Number(std::nearbyint(GetCurrentDPSValueMax()), "###0");
}

std::string WeaponItem::GetDPSDisplayUpgradeValueString() const {
    if (!CanUpgrade()) return {};
    const float gain = std::nearbyint(GetUpgradedDPSValueMax()) - std::nearbyint(GetCurrentDPSValueMax());
    if (!(gain > 0.0f)) return {};
    return LocalisationManager::GetLocalisedString("ID_WEAPON_STAT_UPGRADE_VALUE", {engine::Format::Number(gain, "###0.#")});
}

// A charged weapon fires once per warm-up, whatever its level-scaled charge time.
float WeaponItem::DPS(int level) const {
    const Weapon* source = weaponTemplate.Get();
    if (source == nullptr) return 0.0f;
    // The health scalar goes into the base, so any rounding set on the damage stat applies to the
    // enlarged figure.
    const float shotDamage = StatValue(damage, source->baseDamage * Health::GlobalHealthScalar, level);
    const float shots = AttributeValue(burst, static_cast<float>(source->burst), 1.0f, level);
    float rate = StatValue(bulletsPerSecond, source->bulletsPerSecond, level);
    // A warm-up of 0.5 seconds gives 2 shots a second; the test for a positive duration also keeps
    // the division away from zero.
    if (source->GetGameObject() && source->GetGameObject()->GetComponent<WeaponChargePower>() && source->warmUpDuration > 0.0f)
        rate = 1.0f / source->warmUpDuration;
    return shotDamage * shots * rate;
}

}  // namespace zorvik
