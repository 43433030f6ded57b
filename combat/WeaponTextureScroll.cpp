/*
 * Moves a belt texture in two steps: the weapon's fire event raises a target, and Update lets the
 * shown value catch up with it at a limited rate.
 */
#include "combat/WeaponTextureScroll.h"

#include "combat/Weapon.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<WeaponTextureScroll> registration{"WeaponTextureScroll", [](auto& c) {
    c.Field("weaponRenderer", &WeaponTextureScroll::weaponRenderer)
        .Field("scrollPerBullet", &WeaponTextureScroll::scrollPerBullet)
        .Field("weapon", &WeaponTextureScroll::weapon);
}};
}  // namespace

void WeaponTextureScroll::Awake() {
    if (Weapon* held = weapon.Get()) held->onFire.Add(this, &WeaponTextureScroll::OnFire);
}

void WeaponTextureScroll::Update() {
    const Weapon* held = weapon.Get();
    if (!held) return;
    // At 10 bullets per second, 0.1 per bullet and a 0.02 s frame, the value moves by at most
    // 0.02, so one shot's step takes five frames.
    bulletValue = engine::Mathf::MoveTowards(bulletValue, bulletValueTarget,
                                             held->bulletsPerSecond * scrollPerBullet * engine::Time::DeltaTime());
    // The offset is wrapped into one texture width and written to the shared material, so other
    // renderers using that material scroll too.
    if (const engine::Renderer* belt = weaponRenderer.Get())
        if (engine::Material* material = belt->GetSharedMaterial())
            material->SetMainTextureOffset(engine::Vector2(engine::Mathf::Repeat(bulletValue, 1.0f), 0.0f));
}

}  // namespace zorvik
