// The warheads weapon templates name: the hitscan bullet with a mark that sticks to the target,
// the effect-only warhead, the grenade blast whose kills set off a smaller blast, and the rocket
// that flies the camera ray and explodes where it lands.
#include "audiofx/AttachedEffect.h"
#include "combat/CameraRayExplosionWarhead.h"
#include "combat/CameraRayWarhead.h"
#include "combat/ExplosionWarhead.h"
#include "combat/Warhead.h"
#include "core/runtime/RecycleObject.h"
#include "engine/core/Statics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

namespace {

template <class W>
W* WarheadOf(const char* name) {
    engine::GameObject* root = engine::Templates::Get(name);
    return root ? root->GetComponent<W>() : nullptr;
}

void RegisterWarheads() {
    // A mark left where a bullet went in; it goes back to its pool after a while.
    engine::Templates::Register("Warheads.BulletMark", [](engine::GameObject& root) {
        auto* recycle = root.AddComponent<zorvik::RecycleObject>();
        recycle->onSoundEnd = false;
        recycle->onEmitterLifetime = false;
        recycle->onTimeout = true;
        recycle->timeout = 3.0f;
        root.AddComponent<zorvik::AttachedEffect>()->recycler = recycle;
    });
    engine::Templates::Register("Warheads.CameraRay", [](engine::GameObject& root) {
        auto* warhead = root.AddComponent<zorvik::CameraRayWarhead>();
        warhead->attachedEffectOnlyOnDeepestImpact = true;
        if (engine::GameObject* mark = engine::Templates::Get("Warheads.BulletMark"))
            warhead->targetAttachedEffect = mark->GetComponent<zorvik::AttachedEffect>();
    });
    engine::Templates::Register("Warheads.FX", [](engine::GameObject& root) { root.AddComponent<zorvik::FXWarhead>(); });
    engine::Templates::Register("Warheads.ChainBlast", [](engine::GameObject& root) {
        auto* warhead = root.AddComponent<zorvik::ExplosionWarhead>();
        warhead->radius = 4.0f;
    });
    engine::Templates::Register("Warheads.Explosion", [](engine::GameObject& root) {
        auto* warhead = root.AddComponent<zorvik::ExplosionWarhead>();
        warhead->radius = 10.0f;
        warhead->widthScalar = 0.75f;
        warhead->deathWarhead = WarheadOf<zorvik::ExplosionWarhead>("Warheads.ChainBlast");
        warhead->deathWarheadEffect = engine::Templates::Get("ExplosionEffect");
        warhead->deathWarheadDamage = 20.0f;
        warhead->deathWarheadImpactForce = 10;
    });
    engine::Templates::Register("Warheads.CameraRayExplosion", [](engine::GameObject& root) {
        auto* warhead = root.AddComponent<zorvik::CameraRayExplosionWarhead>();
        warhead->radius = 6.0f;
    });
}

// Registered before the template table takes its baseline, so resets keep them.
const engine::Statics::Registration content{"Content.WarheadTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterWarheads();
}, -100};

}  // namespace
