// The armoury items: weapons, kevlars and helmets, listed in the "ArmouryItems" folder, and the
// loadout registry with its defaults.
#include <string>

#include "combat/Weapon.h"
#include "combat/WeaponChargePower.h"
#include "combat/WeaponModifier.h"
#include "engine/core/Statics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "hero/ArmourPiece.h"
#include "items/KevlarItem.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"

namespace content {
zorvik::ArmourPiece* BuildHeroPiece(engine::GameObject& root, const std::string& slot);
}

namespace {

using zorvik::ItemRarity;

engine::GameObject* Child(engine::GameObject& root, const std::string& name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->GetTransform()->SetParent(root.GetTransform(), false);
    return child;
}

zorvik::Weapon* AddWeapon(engine::GameObject& root, float damage, float rate, int ammo) {
    auto* weapon = Child(root, "Weapon")->AddComponent<zorvik::Weapon>();
    weapon->baseDamage = damage;
    weapon->bulletsPerSecond = rate;
    weapon->ammoMax = ammo;
    return weapon;
}

zorvik::WeaponItem* AddWeaponItem(engine::GameObject& root, const char* id, ItemRarity tier, zorvik::WeaponCategory category,
                                  int uiPriority) {
    auto* item = root.AddComponent<zorvik::WeaponItem>();
    item->ItemId = id;
    item->tier = tier;
    item->weaponCategory = category;
    item->uiPriority = uiPriority;
    item->damage.maxScalar = 2.0f;
    item->capacity.maxScalar = 1.5f;
    item->capacity.rounding = zorvik::WeaponStat::Rounding::Floor;
    return item;
}

// Named apart from the bones, which the hero finds by name among everything it carries.
zorvik::ArmourPiece* Piece(engine::GameObject& root, const char* slot) {
    return content::BuildHeroPiece(*Child(root, std::string(slot) + "Piece"), slot);
}

template <class T>
T* AddArmour(engine::GameObject& root, const char* id, ItemRarity tier, int uiPriority) {
    auto* item = root.AddComponent<T>();
    item->ItemId = id;
    item->tier = tier;
    item->uiPriority = uiPriority;
    item->canAppearInRewardCase = false;
    return item;
}

void Item(const char* name, engine::Templates::Builder builder) {
    engine::Templates::Register(name, std::move(builder));
    engine::Resources::RegisterTemplate(zorvik::LoadoutManager::itemsFolder, name, name);
}

const engine::Statics::Registration content{"Content.ArmouryItems", [] {
    static bool done = false;
    if (done) return;
    done = true;
    using zorvik::WeaponCategory;
    Item("Pistol", [](engine::GameObject& root) {
        auto* item = AddWeaponItem(root, "pistol", ItemRarity::Standard, WeaponCategory::Pistol, 0);
        item->unlockedByDefault = true;
        item->weaponTemplate = AddWeapon(root, 10.0f, 3.0f, 12);
        engine::GameObject* skin = Child(root, "SkinDefault");
        skin->AddComponent<zorvik::WeaponSkinItem>()->skinId = "default";
        skin->AddComponent<zorvik::WeaponModifier>();
    });
    Item("Shotgun", [](engine::GameObject& root) {
        auto* item = AddWeaponItem(root, "shotgun", ItemRarity::Standard, WeaponCategory::Shotgun, 1);
        item->canBePurchased = true;
        item->price = 150;
        item->weaponTemplate = AddWeapon(root, 40.0f, 1.0f, 6);
    });
    Item("Sniper", [](engine::GameObject& root) {
        auto* item = AddWeaponItem(root, "sniper", ItemRarity::Heroic, WeaponCategory::Sniper, 0);
        auto* weapon = AddWeapon(root, 80.0f, 0.8f, 5);
        weapon->burst = 2;
        weapon->ScopeZoom = 2.0f;
        item->weaponTemplate = weapon;
        item->burst.unlockLevel = 3;
        item->headshot1.unlockLevel = 1;
        item->headshot2.unlockLevel = 5;
        item->scope.unlockLevel = 1;
    });
    Item("Railgun", [](engine::GameObject& root) {
        auto* item = AddWeaponItem(root, "railgun", ItemRarity::Epic, WeaponCategory::Heavy, 0);
        auto* weapon = AddWeapon(root, 150.0f, 1.0f, 4);
        weapon->warmUpDuration = 1.5f;
        weapon->GetGameObject()->AddComponent<zorvik::WeaponChargePower>();
        item->weaponTemplate = weapon;
        item->chargeTime.maxScalar = 0.5f;
    });
    Item("Seeker", [](engine::GameObject& root) {
        auto* item = AddWeaponItem(root, "seeker", ItemRarity::Elite, WeaponCategory::Heavy, 1);
        item->weaponTemplate = AddWeapon(root, 60.0f, 2.0f, 999);
        item->isSeeker.unlockLevel = 1;
        item->powerWeapon.unlockLevel = 2;
        item->capacity.showStat = false;
    });
    Item("Smg", [](engine::GameObject& root) {
        auto* item = AddWeaponItem(root, "smg", ItemRarity::Standard, WeaponCategory::SubMachineGun, 2);
        item->weaponTemplate = AddWeapon(root, 6.0f, 10.0f, 30);
    });
    Item("KevlarDefault", [](engine::GameObject& root) {
        auto* item = AddArmour<zorvik::KevlarItem>(root, "kevlar_default", ItemRarity::Standard, 0);
        item->unlockedByDefault = true;
        item->naked = Piece(root, "Naked");
        item->pants = Piece(root, "Pants");
        item->kevlar = Piece(root, "Kevlar");
        item->fullWig = Piece(root, "FullWig");
        item->hatWig = Piece(root, "HatWig");
        item->helmetWig = Piece(root, "HelmetWig");
        item->hatWigAlt = Piece(root, "HatWigAlt");
    });
    Item("KevlarRobo", [](engine::GameObject& root) {
        auto* item = AddArmour<zorvik::KevlarItem>(root, "kevlar_robo", ItemRarity::Heroic, 1);
        item->canBePurchased = true;
        item->price = 500;
        item->kevlar = Piece(root, "Kevlar");
        item->robo = Piece(root, "RoboZorvik");
    });
    Item("HelmetDefault", [](engine::GameObject& root) {
        auto* item = AddArmour<zorvik::HelmetItem>(root, "helmet_default", ItemRarity::Standard, 0);
        item->unlockedByDefault = true;
        item->helmet = Piece(root, "Helmet");
    });
    Item("HelmetSpace", [](engine::GameObject& root) {
        auto* item = AddArmour<zorvik::HelmetItem>(root, "helmet_space", ItemRarity::Epic, 1);
        item->canBePurchased = true;
        item->price = 300;
        item->helmet = Piece(root, "Helmet");
    });
    engine::Templates::Register("LoadoutManager", [](engine::GameObject& root) {
        auto* manager = root.AddComponent<zorvik::LoadoutManager>();
        manager->defaultWeapon = engine::Templates::Get("Pistol")->GetComponent<zorvik::WeaponItem>();
        manager->defaultKevlar = engine::Templates::Get("KevlarDefault")->GetComponent<zorvik::KevlarItem>();
        manager->defaultHelmet = engine::Templates::Get("HelmetDefault")->GetComponent<zorvik::HelmetItem>();
    });
}, -100};

}  // namespace
