// The armoury items: weapons, kevlars and helmets, listed in the "ArmouryItems" folder, and the
// loadout registry with its defaults. A weapon's model is its primary part, which menus show as its
// icon.
#include <string>

#include "combat/AmmoModifier.h"
#include "combat/AudioModifier.h"
#include "combat/BurstCountModifier.h"
#include "combat/DamageModifier.h"
#include "combat/DualWield.h"
#include "combat/FireIntervalModifier.h"
#include "combat/FriendlyFire.h"
#include "combat/HomingModifier.h"
#include "combat/InfiniteAmmo.h"
#include "combat/ModelModifier.h"
#include "combat/PowerShotModifier.h"
#include "combat/Projectile.h"
#include "combat/ProjectileModifier.h"
#include "combat/RecoilModifier.h"
#include "combat/ReloadSpeedModifier.h"
#include "combat/Warhead.h"
#include "combat/WarheadModifier.h"
#include "combat/Weapon.h"
#include "combat/WeaponChargePower.h"
#include "combat/WeaponMaterialModifier.h"
#include "combat/WeaponModifier.h"
#include "content/InterfaceMaterials.h"
#include "content/WeaponBuilders.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "hero/ArmourPart.h"
#include "items/KevlarItem.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"

namespace content {
// This declaration has to match the definition of the function; a change of its parameters there
// would show up here only when linking.
zorvik::ArmourPiece* BuildHeroPiece(engine::GameObject& root, const std::string& slot);
}

namespace {

using zorvik::ItemRarity;

// The child keeps its local placement under the root, so it starts at the root's origin.
engine::GameObject* Child(engine::GameObject& root, const std::string& name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->GetTransform()->SetParent(root.GetTransform(), false);
    return child;
}

// The item's weapon: the game's weapon of that kind, whole, with the item's own numbers. Its model, a
// body with a grip below and a barrel in front `length` long, is what menus show as its icon.
zorvik::Weapon* AddWeapon(engine::GameObject& root, const char* kind, float damage, float rate, int ammo, float length) {
    // The weapon gets an object of its own below the item, separate from the item component on the
    // root.
    auto* weapon = content::BuildWeapon(*Child(root, "Weapon"), kind);
    // Sniper, Railgun and Smg set further fields on the result straight away, so the kind they
    // pass has to be one that BuildWeapon knows.
    if (!weapon) return nullptr;
    // Relies on BuildWeapon having set the primary attachment, which is used without a test.
    engine::GameObject* model = weapon->primaryAttachment->GetGameObject();
    // Body and barrel each take half the length and meet end to end. For the pistol's 0.3 the body
    // reaches from z -0.075 to 0.075, and the barrel, centred at 0.15, goes on to 0.225.
    content::IconModelPart(*model, "Body", {0.08f, 0.14f, length * 0.5f});
    content::IconModelPart(*model, "Grip", {0.06f, 0.14f, 0.08f}, {0.0f, -0.12f, -length * 0.1f});
    content::IconModelPart(*model, "Barrel", {0.04f, 0.04f, length * 0.5f}, {0.0f, 0.03f, length * 0.5f});
    // Written after BuildWeapon, so the item's numbers replace those that came with the kind.
    weapon->baseDamage = damage;
    weapon->bulletsPerSecond = rate;
    weapon->ammoMax = ammo;
    return weapon;
}

// Fills in what the weapon items have in common. The weapon template, the price and the unlock
// levels are left to the caller, and a stat not touched here keeps its own defaults.
zorvik::WeaponItem* AddWeaponItem(engine::GameObject& root, const char* id, ItemRarity tier, zorvik::WeaponCategory category,
                                  int uiPriority) {
    auto* item = root.AddComponent<zorvik::WeaponItem>();
    item->ItemId = id;
    item->tier = tier;
    item->weaponCategory = category;
    item->uiPriority = uiPriority;
    item->damage.maxScalar = 2.0f;
    item->capacity.maxScalar = 1.5f;
    // Ammunition is counted in whole rounds: a magazine of 5 scaled by 1.5 is 7.5, which Floor
    // turns into 7.
    item->capacity.rounding = zorvik::WeaponStat::Rounding::Floor;
    // Headings of the details popup; each has a "_HELPTIP" text beside it.
    item->damage.headingId = "ID_WEAPON_STAT_NAME_DAMAGE_PER_SECOND";
    item->bulletsPerSecond.headingId = "ID_WEAPON_STAT_NAME_BULLETS_PER_SECOND";
    item->capacity.headingId = "ID_WEAPON_STAT_NAME_AMMO_CAPACITY";
    item->bulletVelocity.headingId = "ID_WEAPON_STAT_NAME_BULLET_VELOCITY";
    item->chargeTime.headingId = "ID_WEAPON_STAT_NAME_CHARGE_TIME";
    item->burst.headingId = "ID_WEAPON_STAT_NAME_BURST";
    item->headshot1.headingId = "ID_WEAPON_STAT_NAME_HEADSHOT_BOUNS";
    item->headshot2.headingId = "ID_WEAPON_STAT_NAME_HEADSHOT_BOUNS2";
    item->powerWeapon.headingId = "ID_WEAPON_STAT_NAME_POWER_WEAPON";
    item->scope.headingId = "ID_WEAPON_STAT_NAME_SCOPE";
    item->isSeeker.headingId = "ID_WEAPON_STAT_NAME_HOMING";
    item->grenadeLauncher.headingId = "ID_WEAPON_STAT_NAME_GRENADE_LAUNCHER";
    return item;
}

// Named apart from the bones, which the hero finds by name among everything it carries.
zorvik::ArmourPiece* Piece(engine::GameObject& root, const char* slot) {
    // The slot "Kevlar" gives an object named "KevlarPiece", while the hero's piece builder still
    // receives the plain slot name.
    return content::BuildHeroPiece(*Child(root, std::string(slot) + "Piece"), slot);
}

// Sets the fields that kevlars and helmets share and returns the concrete type, so the caller can
// go on to fill the pieces that exist on just one of them.
template <class T>
T* AddArmour(engine::GameObject& root, const char* id, ItemRarity tier, int uiPriority) {
    auto* item = root.AddComponent<T>();
    item->ItemId = id;
    item->tier = tier;
    item->uiPriority = uiPriority;
    // Armour is kept out of the reward cases here, while AddWeaponItem leaves this flag at its
    // default.
    item->canAppearInRewardCase = false;
    return item;
}

// One name serves as the template's key, as the entry in the items folder and as the template that
// entry points to. It therefore has to be unique among the templates, not just among the items.
void Item(const char* name, engine::Templates::Builder builder) {
    engine::Templates::Register(name, std::move(builder));
    engine::Resources::RegisterTemplate(zorvik::LoadoutManager::itemsFolder, name, name);
}

// The weapon variants: each item hands out its complete template.
zorvik::Weapon* VariantTemplate(const char* name) {
    // Returns the component on the shared template and not a copy, so a change made through this
    // pointer would reach whoever else uses the template. A missing template gives null.
    engine::GameObject* root = engine::Templates::Get(name);
    return root ? root->GetComponent<zorvik::Weapon>() : nullptr;
}

// Unlike the items made with AddWeapon, a variant builds no weapon below itself and changes no
// numbers; damage, rate and ammunition are those of the template it points to.
void RegisterVariantItems() {
    using zorvik::WeaponCategory;
    struct Variant {
        const char* name;
        const char* id;
        ItemRarity tier;
        WeaponCategory category;
        int uiPriority;
        const char* weaponTemplate;
    };
    // The Heavy rows start at uiPriority 2 because Railgun and Seeker, registered below, already
    // hold 0 and 1 in that category.
    static const Variant variants[] = {
        {"Blaster", "blaster", ItemRarity::Epic, WeaponCategory::Heavy, 2, "Weapons.Blaster"},
        {"M4Launcher", "m4_launcher", ItemRarity::Elite, WeaponCategory::Assault, 0, "Weapons.M4Launcher"},
        {"ChargeRifle", "charge_rifle", ItemRarity::Epic, WeaponCategory::Heavy, 3, "Weapons.ChargeRifle"},
        {"Minigun", "minigun", ItemRarity::Elite, WeaponCategory::Heavy, 4, "Weapons.Minigun"},
        {"CompositeBow", "composite_bow", ItemRarity::Heroic, WeaponCategory::Hunting, 0, "Weapons.CompositeBow"},
        {"ChickenCannon", "chicken_cannon", ItemRarity::Epic, WeaponCategory::Heavy, 5, "Weapons.ChickenCannon"},
    };
    // The builder may run long after this loop, so it captures its row by value.
    for (const Variant& variant : variants)
        Item(variant.name, [variant](engine::GameObject& root) {
            // Looked up when the item is built and not when it is registered, so the weapon
            // template may be registered later than the item. If it is still missing then, the
            // item is made with an empty weapon.
            AddWeaponItem(root, variant.id, variant.tier, variant.category, variant.uiPriority)->weaponTemplate =
                VariantTemplate(variant.weaponTemplate);
        });
}

// A skin for each kind of weapon modifier, on the pistol after its default look.
template <class M>
M* Skin(engine::GameObject& root, const char* skinId) {
    // "extended" gives a child named "Skin_extended" that holds both the skin item and the
    // modifier. The modifier is returned so that the caller can set its values.
    engine::GameObject* skin = Child(root, std::string("Skin_") + skinId);
    skin->AddComponent<zorvik::WeaponSkinItem>()->skinId = skinId;
    return skin->AddComponent<M>();
}

// Gives null both for a missing template and for one without the component on its root; the
// modifier's field then stays empty.
template <class T>
T* TemplatePart(const char* name) {
    engine::GameObject* root = engine::Templates::Get(name);
    return root ? root->GetComponent<T>() : nullptr;
}

// Every call adds one more skin below the pistol, and the skins do not build on one another. Those
// added without a following assignment, such as "dual" and "seeker", work with their modifier's
// defaults.
void AddModifierSkins(engine::GameObject& root) {
    Skin<zorvik::AmmoModifier>(root, "extended")->ammoScalar = 1.5f;
    Skin<zorvik::AudioModifier>(root, "heavy")->fire = engine::Resources::Load<engine::AudioClip>("SoundClips/ShotRifle3");
    Skin<zorvik::BurstCountModifier>(root, "burst")->additionalBurst = 2;
    auto* damage = Skin<zorvik::DamageModifier>(root, "hollowpoint");
    // This skin sets both the flat bonus and the scalar; how the two combine is up to
    // DamageModifier.
    damage->additionalDamage = 2;
    damage->damageScalar = 1.2f;
    Skin<zorvik::DualWield>(root, "dual");
    Skin<zorvik::FireIntervalModifier>(root, "hairtrigger")->bulletPerSecondScalar = 1.5f;
    Skin<zorvik::FriendlyFire>(root, "safety")->hurtsFriendly = false;
    Skin<zorvik::HomingModifier>(root, "seeker");
    Skin<zorvik::InfiniteAmmo>(root, "bottomless");
    Skin<zorvik::ModelModifier>(root, "gold")->modelPrimary = engine::Templates::Get("WeaponModels.GoldPistol");
    Skin<zorvik::PowerShotModifier>(root, "piercing")->additionalPower = 2;
    // Hands over the Projectile component of the template and not its object, as does the warhead
    // below; the impact effect is given as a whole object.
    Skin<zorvik::ProjectileModifier>(root, "plasma")->newProjectile = TemplatePart<zorvik::Projectile>("Projectiles.CrazyBullet");
    Skin<zorvik::RecoilModifier>(root, "steady")->recoilScalar = 0.5f;
    Skin<zorvik::ReloadSpeedModifier>(root, "speedloader")->reloadSpeedModifier = 1.5f;
    auto* warhead = Skin<zorvik::WarheadModifier>(root, "explosive");
    warhead->newWarhead = TemplatePart<zorvik::Warhead>("Warheads.ChainBlast");
    warhead->newWarheadImpactEffect = engine::Templates::Get("ExplosionEffect");
    // A steel model first, then its steel turned to chrome and the chrome polished: pairs in order.
    auto* model = Skin<zorvik::ModelModifier>(root, "chrome");
    model->modelPrimary = engine::Templates::Get("WeaponModels.SteelPistol");
    // Added to the same skin after the model modifier. Modifiers run in the skin's order, and the
    // steel to be swapped is on the weapon only once the new model is in place.
    auto* materials = model->GetGameObject()->AddComponent<zorvik::WeaponMaterialModifier>();
    engine::GameObject* steelModel = engine::Templates::Get("WeaponModels.SteelPistol");
    const engine::Renderer* steelRenderer = steelModel ? steelModel->GetComponentInChildren<engine::Renderer>(true) : nullptr;
    // The swap compares material objects and not names, so the key has to be the very material the
    // steel model uses. If it is null, the first pair is skipped and the second finds no chrome to
    // replace.
    engine::Material* steel = steelRenderer ? steelRenderer->GetSharedMaterial() : nullptr;
    // Two separate assets: were they one, the second pair would change nothing.
    auto* chrome = engine::World::CreateAsset<engine::Material>();
    auto* mirror = engine::World::CreateAsset<engine::Material>();
    // A steel renderer first turns to chrome and then, as the second pair reads it again, to
    // mirror. With the pairs the other way round it would stop at chrome.
    materials->swapMaterials = {{steel, chrome}, {chrome, mirror}};
}

const engine::Statics::Registration content{"Content.ArmouryItems", [] {
    // Guards the whole list: later resets register neither the items nor the variants again.
    static bool done = false;
    if (done) return;
    done = true;
    using zorvik::WeaponCategory;
    Item("Pistol", [](engine::GameObject& root) {
        auto* item = AddWeaponItem(root, "pistol", ItemRarity::Standard, WeaponCategory::Pistol, 0);
        // The loadout registry below uses this item as its default weapon, so it has to be
        // available without a purchase. The default kevlar and helmet are marked the same way.
        item->unlockedByDefault = true;
        item->weaponTemplate = AddWeapon(root, "Pistol", 10.0f, 3.0f, 12, 0.3f);
        // Added before the modifier skins, so the plain look comes first among the pistol's skins.
        engine::GameObject* skin = Child(root, "SkinDefault");
        skin->AddComponent<zorvik::WeaponSkinItem>()->skinId = "default";
        // The base class has an empty ModifyInternal, so this skin leaves the weapon as it was
        // built.
        skin->AddComponent<zorvik::WeaponModifier>();
        AddModifierSkins(root);
    });
    Item("Shotgun", [](engine::GameObject& root) {
        auto* item = AddWeaponItem(root, "shotgun", ItemRarity::Standard, WeaponCategory::Shotgun, 1);
        // Purchasable items set this flag and the price together; items such as the Railgun and
        // the Seeker set neither.
        item->canBePurchased = true;
        item->price = 150;
        // Eight pellets of 5: the 40 a shot the armoury shows.
        item->weaponTemplate = AddWeapon(root, "Shotgun", 5.0f, 1.0f, 6, 0.9f);
    });
    Item("Sniper", [](engine::GameObject& root) {
        auto* item = AddWeaponItem(root, "sniper", ItemRarity::Heroic, WeaponCategory::Sniper, 0);
        item->canBePurchased = true;
        item->price = 250;
        auto* weapon = AddWeapon(root, "Sniper", 80.0f, 0.8f, 5, 1.2f);
        // Burst and zoom are set on the weapon, while the levels that unlock them are set on the
        // item below. Removing one of these features means changing both places.
        weapon->burst = 2;
        weapon->ScopeZoom = 2.0f;
        item->weaponTemplate = weapon;
        item->burst.unlockLevel = 3;
        // The two headshot stats open in steps, the first at level 1 and the second at level 5.
        item->headshot1.unlockLevel = 1;
        item->headshot2.unlockLevel = 5;
        item->scope.unlockLevel = 1;
    });
    Item("Railgun", [](engine::GameObject& root) {
        auto* item = AddWeaponItem(root, "railgun", ItemRarity::Epic, WeaponCategory::Heavy, 0);
        // Starts from the Sniper kind and overrides its damage, rate, ammunition and zoom; the
        // warm-up and the charge component are what set it apart.
        auto* weapon = AddWeapon(root, "Sniper", 150.0f, 1.0f, 4, 1.0f);
        weapon->ScopeZoom = 1.0f;
        weapon->warmUpDuration = 1.5f;
        weapon->GetGameObject()->AddComponent<zorvik::WeaponChargePower>();
        item->weaponTemplate = weapon;
        // Below 1, because a better charge time is a shorter one: half of the 1.5 s warm-up is
        // 0.75 s.
        item->chargeTime.maxScalar = 0.5f;
    });
    Item("Seeker", [](engine::GameObject& root) {
        auto* item = AddWeaponItem(root, "seeker", ItemRarity::Elite, WeaponCategory::Heavy, 1);
        item->weaponTemplate = AddWeapon(root, "Bazooka", 60.0f, 2.0f, 999, 1.1f);
        item->isSeeker.unlockLevel = 1;
        item->powerWeapon.unlockLevel = 2;
        // With a magazine of 999 rounds the capacity says little, so this stat is not shown.
        item->capacity.showStat = false;
    });
    Item("Smg", [](engine::GameObject& root) {
        auto* item = AddWeaponItem(root, "smg", ItemRarity::Standard, WeaponCategory::SubMachineGun, 2);
        item->canBePurchased = true;
        item->price = 100;
        auto* weapon = AddWeapon(root, "Rifle", 6.0f, 10.0f, 30, 0.5f);
        // Replaces whatever burst the Rifle kind brings with single shots.
        weapon->burst = 1;
        item->weaponTemplate = weapon;
    });
    Item("KevlarDefault", [](engine::GameObject& root) {
        // The default kevlar supplies the body, the trousers and the wigs as well as the vest
        // itself.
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
        // The slot name differs from the field here. The pieces this item does not set, such as
        // pants and the wigs, stay at their defaults.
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
    // Called inside the guard, so the variants too are registered once.
    RegisterVariantItems();
    engine::Templates::Register("LoadoutManager", [](engine::GameObject& root) {
        auto* manager = root.AddComponent<zorvik::LoadoutManager>();
        // These lookups run when the manager is built, after the items above have been registered.
        // The names have to match those passed to Item, because the results are used without a
        // null test.
        manager->defaultWeapon = engine::Templates::Get("Pistol")->GetComponent<zorvik::WeaponItem>();
        manager->defaultKevlar = engine::Templates::Get("KevlarDefault")->GetComponent<zorvik::KevlarItem>();
        manager->defaultHelmet = engine::Templates::Get("HelmetDefault")->GetComponent<zorvik::HelmetItem>();
    });
}, -100};

}  // namespace
