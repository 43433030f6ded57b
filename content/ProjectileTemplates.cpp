// The projectiles weapon templates launch, all pooled: the plain bullet with a smoothed visual, the
// lobbed arcing shot that slow weapons range-limit, the physics grenade with its trail, the
// wobbling plasma shot, the flame with its jet and plume, and the dropped bomb, which can be shot
// down and then shows a callout and plays a ping.
#include <string>

#include "audiofx/SharedParticleEmitter.h"
#include "audiofx/SoundEffectDefinition.h"
#include "combat/ArcingBullet.h"
#include "combat/Bomb.h"
#include "combat/Bullet.h"
#include "combat/CrazyBullet.h"
#include "combat/FlameParticles.h"
#include "combat/GrenadeProjectile.h"
#include "core/save/Constants.h"
#include "engine/core/Statics.h"
#include "engine/math/AnimationCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "screens/Callout.h"

namespace {

using L = zorvik::Constants::Layers;

engine::GameObject* Child(engine::GameObject& parent, const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent.GetTransform(), false);
    return go;
}

zorvik::SharedParticleEmitter* Emitter(engine::GameObject& parent, const char* name, const char* system,
                                       float burst) {
    engine::GameObject* go = Child(parent, name);
    auto* emitter = go->AddComponent<zorvik::SharedParticleEmitter>();
    if (engine::GameObject* shared = engine::Templates::Get(std::string("SharedParticles.") + system))
        emitter->particleSystemTemplate = shared->GetComponent<engine::ParticleSystem>();
    // The flame drives both by hand.
    emitter->emitOnStart = false;
    emitter->emitOnEnable = false;
    emitter->emissionInterval = 0.05f;
    emitter->burst = zorvik::MinMaxValue(burst, burst);
    return emitter;
}

engine::Rigidbody* Body(engine::GameObject& root, float mass) {
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    body->SetInterpolation(true);
    return body;
}

void RegisterProjectiles() {
    // Shots fly on game time in their own hooks; physics-flown ones collide on TransparentFX, which
    // no hero shot or explosion looks for.
    engine::Templates::Register("Projectiles.Bullet", [](engine::GameObject& root) {
        auto* bullet = root.AddComponent<zorvik::Bullet>();
        bullet->length = 1.0f;
        bullet->lerpPosition = Child(root, "Visual")->GetTransform();
    });
    engine::Templates::Register("Projectiles.ArcingBullet", [](engine::GameObject& root) {
        auto* bullet = root.AddComponent<zorvik::ArcingBullet>();
        bullet->range = zorvik::MinMaxValue(25.0f, 60.0f);
        bullet->rangeSpeed = zorvik::MinMaxValue(20.0f, 60.0f);
        // Far shots fly a little faster, so long lobs do not hang in the air.
        bullet->speedMultiplierOverTargetDistance = engine::AnimationCurve::Linear(10.0f, 1.0f, 60.0f, 1.4f);
        bullet->length = 1.0f;
        Child(root, "Arrow");
    });
    engine::Templates::Register("Projectiles.Grenade", [](engine::GameObject& root) {
        root.SetLayer(engine::Layers::NameToLayer(L::TransparentFX));
        auto* grenade = root.AddComponent<zorvik::GrenadeProjectile>();
        root.AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
        grenade->rigidbody = Body(root, 0.4f);
        auto* trail = root.AddComponent<engine::TrailRenderer>();
        trail->time = 0.4f;
        trail->startWidth = 0.15f;
        trail->endWidth = 0.0f;
        grenade->trailRenderer = trail;
    });
    engine::Templates::Register("Projectiles.CrazyBullet", [](engine::GameObject& root) {
        root.SetLayer(engine::Layers::NameToLayer(L::BulletTravel));
        auto* bullet = root.AddComponent<zorvik::CrazyBullet>();
        auto* sphere = root.AddComponent<engine::SphereCollider>();
        sphere->SetRadius(0.35f);
        sphere->SetIsTrigger(true);
        bullet->sphereCollider = sphere;
        bullet->acceleration = 60.0f;
        bullet->maxSpeed = 150.0f;
        bullet->maxLifeTime = 4.0f;
        bullet->amplitude = {0.8f, 0.8f, 0.4f};
        bullet->frequency = {3.0f, 3.5f, 2.0f};
    });
    engine::Templates::Register("Projectiles.Flame", [](engine::GameObject& root) {
        auto* flame = root.AddComponent<zorvik::FlameParticles>();
        flame->jetEmitter = Emitter(root, "Jet", "FlameJet", 6.0f);
        flame->jetPlumeEmitter = Emitter(root, "Plume", "FlamePlume", 1.0f);
    });
    engine::Templates::Register("Projectiles.Bomb", [](engine::GameObject& root) {
        root.SetLayer(engine::Layers::NameToLayer(L::TransparentFX));
        auto* bomb = root.AddComponent<zorvik::Bomb>();
        auto* capsule = root.AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(0.2f);
        capsule->SetHeight(0.8f);
        bomb->rigidbody = Body(root, 2.0f);
        bomb->speed = 8.0f;
        if (engine::GameObject* callout = engine::Templates::Get("Callout.Intercepted"))
            bomb->interceptedCallout = callout->GetComponent<zorvik::Callout>();
        bomb->interceptedSound = engine::Resources::Load<zorvik::SoundEffectDefinition>("SoundDefinitions/ImpactBullet");
    });
}

// Registered before the template table takes its baseline, so resets keep them.
const engine::Statics::Registration content{"Content.ProjectileTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterProjectiles();
}, -100};

}  // namespace
