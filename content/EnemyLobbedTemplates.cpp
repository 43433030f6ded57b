// The enemy's lobbed shots and the henchmen who throw them, all pooled: the plain and the danger
// shell that fly the closed-form arc, the danger grenade that the physics flies, and the
// "MortarHenchman" and "GrenadierHenchman" variants whose launchers fire them. Level files name
// the projectiles "Projectiles.EnemyArcingBullet", "Projectiles.EnemyDangerArcingBullet" and
// "Projectiles.EnemyDangerGrenade" and tune their fields.
#include "audiofx/SoundEffectDefinition.h"
#include "combat/ChainReaction.h"
#include "combat/ExplosionWarhead.h"
#include "combat/Shootable.h"
#include "combat/Warhead.h"
#include "content/EnemyBuilders.h"
#include "content/ObjectBuilders.h"
#include "core/save/Constants.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyArcingBullet.h"
#include "enemies/EnemyBulletLauncher.h"
#include "enemies/EnemyDangerGrenade.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Statics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "missions/DangerShotWarning.h"
#include "screens/Callout.h"

namespace {

using L = zorvik::Constants::Layers;

template <class T>
T* TemplateComponent(const char* name) {
    engine::GameObject* root = engine::Templates::Get(name);
    return root ? root->GetComponent<T>() : nullptr;
}

void Intercepted(zorvik::Projectile& projectile) {
    projectile.interceptedCallout = TemplateComponent<zorvik::Callout>("Callout.Intercepted");
    projectile.interceptedSound = engine::Resources::Load<zorvik::SoundEffectDefinition>("SoundDefinitions/ImpactBullet");
}

// A shell collides on the default layer once its collision timer runs out; the hero shoots it
// back through its own hit zone.
void BuildShell(engine::GameObject& root, bool dangerous) {
    root.SetLayer(engine::Layers::NameToLayer(L::Default));
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetMass(0.5f);
    auto* sphere = root.AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.3f);
    auto* own = root.AddComponent<zorvik::Shootable>();
    own->Collider = sphere;
    root.AddComponent<engine::MeshRenderer>();
    auto* shell = root.AddComponent<zorvik::EnemyArcingBullet>();
    shell->Rigidbody = body;
    shell->sphereCollider = sphere;
    shell->shootable = own;
    shell->dangerous = dangerous;
    // Mortar pace: long lobs are capped in height and hang in the air.
    shell->speed = 25.0f;
    shell->maxArcHeight = 8.0f;
    Intercepted(*shell);
}

void BuildGrenade(engine::GameObject& root) {
    root.SetLayer(engine::Layers::NameToLayer(L::Default));
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(0.4f);
    body->SetInterpolation(true);
    auto* sphere = root.AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.2f);
    auto* own = root.AddComponent<zorvik::Shootable>();
    own->Collider = sphere;
    root.AddComponent<engine::MeshRenderer>();
    // Shot down, it goes off as a small blast around where it was; the pool takes it back itself.
    auto* chain = root.AddComponent<zorvik::ChainReaction>();
    chain->Shootable = own;
    chain->warhead = TemplateComponent<zorvik::ExplosionWarhead>("Warheads.ChainBlast");
    chain->warheadEffect = engine::Templates::Get("ExplosionEffect");
    chain->damage = 20.0f;
    chain->disableAfterReaction = false;
    auto* grenade = root.AddComponent<zorvik::EnemyDangerGrenade>();
    grenade->Rigidbody = body;
    grenade->sphereCollider = sphere;
    grenade->shootable = own;
    grenade->chainReaction = chain;
    grenade->bounceSound = engine::Resources::Load<zorvik::SoundEffectDefinition>("SoundDefinitions/ImpactBullet");
    grenade->warningBeep = engine::Resources::Load<engine::AudioClip>("SoundClips/TimeBombBeep");
    Intercepted(*grenade);
}

// A henchman with a launcher in his throwing hand; the effect-only warhead shows the blast where a
// shot ends, the hit on the hero being the projectile's own.
zorvik::EnemyBulletLauncher* ArmedHenchman(engine::GameObject& root, const char* defaultShot, const char* dangerShot) {
    content::BuildHenchman(root);
    // Ahead of his body, so that a shot leaves without touching him.
    engine::GameObject* hand = content::Child(root, "Muzzle", {0.3f, 1.6f, 0.9f});
    hand->SetLayer(root.GetLayer());
    auto* launcher = root.AddComponent<zorvik::EnemyBulletLauncher>();
    launcher->enemy = root.GetComponent<zorvik::Enemy>();
    launcher->muzzle = hand->GetTransform();
    launcher->defaultProjectile = TemplateComponent<zorvik::Projectile>(defaultShot);
    launcher->dangerProjectile = TemplateComponent<zorvik::Projectile>(dangerShot);
    launcher->dangerShotWarning = TemplateComponent<zorvik::DangerShotWarning>("DangerShotWarning");
    launcher->warhead = TemplateComponent<zorvik::Warhead>("Warheads.FX");
    launcher->warheadImpactEffect = engine::Templates::Get("ExplosionEffect");
    launcher->bulletSpread = 0.5f;
    return launcher;
}

void RegisterLobbedShots() {
    engine::Templates::Register("Projectiles.EnemyArcingBullet", [](engine::GameObject& root) { BuildShell(root, false); });
    engine::Templates::Register("Projectiles.EnemyDangerArcingBullet", [](engine::GameObject& root) { BuildShell(root, true); });
    engine::Templates::Register("Projectiles.EnemyDangerGrenade", BuildGrenade);
    engine::Templates::Register("MortarHenchman", [](engine::GameObject& root) {
        zorvik::EnemyBulletLauncher* launcher =
            ArmedHenchman(root, "Projectiles.EnemyArcingBullet", "Projectiles.EnemyDangerArcingBullet");
        launcher->burst = zorvik::MinMaxValue(1.0f, 2.0f);
        launcher->burstInterval = 0.4f;
    });
    // Every throw is a grenade, so every throw is a danger shot with its warning.
    engine::Templates::Register("GrenadierHenchman", [](engine::GameObject& root) {
        ArmedHenchman(root, "Projectiles.EnemyDangerGrenade", "Projectiles.EnemyDangerGrenade");
    });
}

// Registered before the template table takes its baseline, so resets keep them.
const engine::Statics::Registration registration{"Content.EnemyLobbedTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterLobbedShots();
}, -100};

}  // namespace
