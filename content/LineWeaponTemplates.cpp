// The hero's weapons whose shots are drawn as lines, and their armoury items: the ray gun, a
// hit-scan beam that bursts where it lands, and the lightning gun, a bolt that strikes the nearest
// thing on the shot ray.
#include <string>

#include "audiofx/SoundEffectDefinition.h"
#include "combat/Projectile.h"
#include "combat/Warhead.h"
#include "combat/Weapon.h"
#include "content/InterfaceMaterials.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Statics.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "items/ItemRarity.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"

namespace {

using zorvik::Weapon;

// Parents before placing, and with the flag false, so the position given is read in the parent's
// space; the default leaves the new object at the parent's origin.
engine::GameObject* Child(engine::GameObject& parent, const char* name, const engine::Vector3& at = {}) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent.GetTransform(), false);
    go->GetTransform()->SetLocalPosition(at);
    return go;
}

// Gives null both when no template has that name and when its root carries no T, so a misspelt
// name shows up as an empty field rather than an error here.
template <class T>
T* ComponentOf(const char* templateName) {
    engine::GameObject* root = engine::Templates::Get(templateName);
    return root ? root->GetComponent<T>() : nullptr;
}

// Takes the bare name: "DryFire" loads "SoundDefinitions/DryFire".
zorvik::SoundEffectDefinition* Sound(const char* name) {
    return engine::Resources::Load<zorvik::SoundEffectDefinition>(std::string("SoundDefinitions/") + name);
}

// Hands, muzzle, shot parts and sounds of a one-handed weapon held on the trigger.
Weapon* BuildLineWeapon(engine::GameObject& root, zorvik::WeaponId id, const char* projectile, const char* warhead,
                        const char* fireSound, float reloadSeconds) {
    // Sets only what the line weapons share; damage, fire rate, ammunition and impact type are
    // left to the calling builder, which fills them in on the returned component.
    auto* weapon = root.AddComponent<Weapon>();
    weapon->weaponId = id;
    weapon->triggerType = zorvik::TriggerType::TriggerPressedAndHeld;
    weapon->automatic = true;
    engine::GameObject* model = Child(root, "Primary");
    // Must be set before the muzzle below, which is parented through this field.
    weapon->primaryAttachment = model->GetTransform();
    content::IconModelPart(*model, "Body", {0.08f, 0.14f, 0.3f});
    content::IconModelPart(*model, "Grip", {0.06f, 0.14f, 0.08f}, {0.0f, -0.12f, -0.06f});
    content::IconModelPart(*model, "Barrel", {0.05f, 0.05f, 0.3f}, {0.0f, 0.03f, 0.3f});
    weapon->secondaryAttachment = Child(root, "Secondary", {0.0f, -0.05f, 0.25f})->GetTransform();
    // Hangs under "Primary" rather than the root, so the muzzle follows the model when the
    // attachment is moved; "Secondary" hangs from the root and does not.
    weapon->muzzel = Child(*weapon->primaryAttachment->GetGameObject(), "Muzzle", {0.0f, 0.05f, 0.6f})->GetTransform();
    weapon->fireEffect = engine::Templates::Get("Weapons.MuzzleFlash");
    weapon->projectile = ComponentOf<zorvik::Projectile>(projectile);
    weapon->warhead = ComponentOf<zorvik::Warhead>(warhead);
    weapon->fire = Sound(fireSound);
    weapon->dryFire = Sound("DryFire");
    weapon->reload = Sound("Reload");
    // Both recoil curves climb in a straight line from zero: at 0.5 X gives 0.2 and Y gives 0.3.
    weapon->recoilX = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.4f);
    weapon->recoilY = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.6f);
    // The clip takes its name from the root object and its length from the caller, 1.4 seconds for
    // the ray gun and 1.6 for the lightning gun.
    weapon->reloadAnimation = engine::AnimationClip::Create(root.GetName() + "Reload", reloadSeconds);
    return weapon;
}

void BuildRayGun(engine::GameObject& root) {
    Weapon* weapon = BuildLineWeapon(root, zorvik::WeaponId::Zat, "Projectiles.InstantRay",
                                     "Warheads.CameraRayExplosion", "ShotRifle", 1.4f);
    // 12 damage at 3 shots a second is a base of 36 a second, against 20 times 2, or 40, for the
    // lightning gun.
    weapon->baseDamage = 12.0f;
    weapon->bulletsPerSecond = 3.0f;
    weapon->ammoMax = 16;
    weapon->projectileSpeed = 200.0f;
    weapon->impactType = zorvik::ImpactType::Plasma;
    // Set for this weapon alone; the lightning gun keeps the component's default radius.
    weapon->warheadRadius = 3.0f;
}

void BuildLightningGun(engine::GameObject& root) {
    Weapon* weapon = BuildLineWeapon(root, zorvik::WeaponId::LightningGun, "Projectiles.LightningBolt",
                                     "Warheads.LightningChain", "LightningStrike", 1.6f);
    weapon->baseDamage = 20.0f;
    weapon->bulletsPerSecond = 2.0f;
    weapon->ammoMax = 12;
    weapon->projectileSpeed = 200.0f;
    weapon->impactType = zorvik::ImpactType::Lightning;
}

// An armoury item that equips a weapon template as it stands.
void Item(const char* name, const char* itemId, const char* weaponTemplate, zorvik::ItemRarity tier, int uiPriority) {
    // The builder outlives this call and captures the two strings as bare pointers, so pass
    // literals or other storage that lasts as long as the template table. The weapon template is
    // looked up when the builder runs, not at registration.
    engine::Templates::Register(name, [itemId, weaponTemplate, tier, uiPriority](engine::GameObject& root) {
        auto* item = root.AddComponent<zorvik::WeaponItem>();
        item->ItemId = itemId;
        item->tier = tier;
        item->weaponCategory = zorvik::WeaponCategory::Heavy;
        item->uiPriority = uiPriority;
        item->canBePurchased = true;
        item->price = 400;
        item->damage.maxScalar = 2.0f;
        item->weaponTemplate = ComponentOf<Weapon>(weaponTemplate);
    });
    // Lists the same template in the resource table under the loadout manager's items folder, in
    // addition to its entry in the template table.
    engine::Resources::RegisterTemplate(zorvik::LoadoutManager::itemsFolder, name, name);
}

// Registered before the template table takes its baseline, so resets keep them.
const engine::Statics::Registration content{"Content.LineWeaponTemplates", [] {
    // The flag outlives the call, so a repeated run returns before registering anything twice.
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("Weapons.RayGun", BuildRayGun);
    engine::Templates::Register("Weapons.LightningGun", BuildLightningGun);
    // The first string names the template and the resource, the second is the ItemId stored on the
    // component; they differ, so one can't stand in for the other.
    Item("Zap", "zap", "Weapons.RayGun", zorvik::ItemRarity::Epic, 2);
    Item("LightningRifle", "lightning_rifle", "Weapons.LightningGun", zorvik::ItemRarity::Epic, 3);
}, -100};

}  // namespace
