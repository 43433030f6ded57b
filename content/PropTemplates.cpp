// The level props that shots break: the explosive barrel that flashes when hit, smokes when hurt
// and goes off as a chain link when killed, leaving a wreck that blinks out; the lid it throws
// spinning; loose debris that rests until something moves it; and the window that takes bullet
// holes and smashes. Level files place them by template name ("Props.ExplosiveBarrel",
// "Props.Debris", "Props.SmashableWindow"); their tuned numbers are in data/Actors/.
#include <string>
#include <vector>

#include "audiofx/AttachedEffect.h"
#include "audiofx/EffectDefinition.h"
#include "audiofx/RendererExtra.h"
#include "audiofx/SharedParticleEmitter.h"
#include "combat/ChainReaction.h"
#include "combat/DamageEffect.h"
#include "combat/DamageParticles.h"
#include "combat/DeathAssetSwap.h"
#include "combat/DestroyMe.h"
#include "combat/DestructibleObject.h"
#include "combat/ExplosionWarhead.h"
#include "combat/Health.h"
#include "combat/RandomAngularVelocity.h"
#include "combat/RigidbodySleep.h"
#include "combat/Shootable.h"
#include "combat/ShootableImpactEffects.h"
#include "combat/SmashableWindow.h"
#include "content/ActorTuning.h"
#include "content/ObjectBuilders.h"
#include "core/runtime/RecycleObject.h"
#include "core/save/Constants.h"
#include "core/util/ProxyCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Statics.h"
#include "engine/math/AnimationCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "screens/Callout.h"
#include "ui/widgets/Blinker.h"

namespace {

using L = zorvik::Constants::Layers;

template <class T>
T* TemplateComponent(const char* name) {
    engine::GameObject* root = engine::Templates::Get(name);
    return root ? root->GetComponent<T>() : nullptr;
}

zorvik::EffectDefinition* Effect(const char* name) { return TemplateComponent<zorvik::EffectDefinition>(name); }

engine::ParticleSystem* SharedSystem(const char* name) {
    return TemplateComponent<engine::ParticleSystem>((std::string("SharedParticles.") + name).c_str());
}

// A shown mesh: its filter and renderer on `object`.
engine::MeshRenderer* Model(engine::GameObject& object, const std::string& mesh, const std::string& material) {
    object.AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::World::CreateAsset<engine::Mesh>(mesh));
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::World::CreateAsset<engine::Material>(material));
    return renderer;
}

zorvik::ShootableImpactEffects* ImpactEffects(engine::GameObject& root) {
    auto* effects = root.AddComponent<zorvik::ShootableImpactEffects>();
    effects->genericImpact = Effect("BulletImpactEffect");
    effects->bulletImpact = Effect("BulletImpactEffect");
    effects->explosionImpact = Effect("ExplosionEffect");
    return effects;
}

// A short burst of one shared system, put back in the pool once it has played.
void BuildBurst(engine::GameObject& root, const char* system, float min, float max) {
    auto* emitter = root.AddComponent<zorvik::SharedParticleEmitter>();
    emitter->particleSystemTemplate = SharedSystem(system);
    emitter->emitOnStart = true;
    emitter->emitOnEnable = false;
    emitter->burst = zorvik::MinMaxValue(min, max);
    auto* recycle = root.AddComponent<zorvik::RecycleObject>();
    recycle->onEmitterLifetime = false;
    recycle->onSoundEnd = false;
    recycle->onTimeout = true;
    recycle->timeout = 1.0f;
}

// The wreck's blink-out: hidden and shown every 0.1 s for 1.5 s, ending hidden.
void BuildBlinkOut(engine::GameObject& root) {
    std::vector<engine::Keyframe> keys;
    for (int step = 0; step <= 15; ++step) keys.emplace_back(0.1f * static_cast<float>(step), step % 2 == 0 ? 1.0f : 0.0f);
    keys.back().value = 0.0f;
    auto* curve = root.AddComponent<zorvik::ProxyCurve>();
    curve->curve = engine::AnimationCurve(std::move(keys));
    root.AddComponent<zorvik::Blinker>()->blink = curve;
}

// A barrel's lid blown off at its death: it spins away and is put back after a few seconds. It
// flies on the CollisionFX layer, which the hero passes.
void BuildBarrelLid(engine::GameObject& root) {
    root.SetLayer(engine::Layers::NameToLayer(L::CollisionFX));
    root.AddComponent<engine::BoxCollider>()->SetSize({0.8f, 0.1f, 0.8f});
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(0.5f);
    Model(root, "BarrelLidMesh", "Barrel");
    root.AddComponent<zorvik::RandomAngularVelocity>()->maxVelocity = 12.0f;
    auto* recycle = root.AddComponent<zorvik::RecycleObject>();
    recycle->onEmitterLifetime = false;
    recycle->onSoundEnd = false;
    recycle->onTimeout = true;
    recycle->timeout = 4.0f;
}

void BuildExplosiveBarrel(engine::GameObject& root) {
    root.SetLayer(engine::Layers::NameToLayer(L::Props));
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->SetSize({1.0f, 1.4f, 1.0f});
    box->SetCenter({0.0f, 0.7f, 0.0f});
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetMass(20.0f);

    engine::GameObject* alive = content::Child(root, "Model");
    engine::MeshRenderer* aliveRenderer = Model(*alive, "BarrelMesh", "Barrel");
    engine::GameObject* wreck = content::Child(root, "Wreck");
    engine::MeshRenderer* wreckRenderer = Model(*wreck, "BarrelWreckMesh", "Barrel");
    auto* wreckVisibility = wreck->AddComponent<zorvik::RendererExtra>();
    wreckVisibility->mainRenderer = wreckRenderer;
    wreck->SetActive(false);
    // Where the level designer sees the blast reach; gone in the running game.
    content::Child(root, "BlastRadiusMarker")->AddComponent<zorvik::DestroyMe>();

    auto* health = root.AddComponent<zorvik::Health>();
    health->maxHealth = 10.0f;
    health->deathEffect = engine::Templates::Get("Props.BarrelLid");
    health->deathEffectTransform = content::Child(root, "Lid", {0.0f, 1.4f, 0.0f})->GetTransform();

    auto* shootable = root.AddComponent<zorvik::Shootable>();
    shootable->Collider = box;
    shootable->Health = health;
    shootable->Rigidbody = body;
    shootable->transformOverride = content::Child(root, "Aim", {0.0f, 0.7f, 0.0f})->GetTransform();
    shootable->standardPhysics = true;
    shootable->impactEffects = ImpactEffects(root);

    auto* chain = root.AddComponent<zorvik::ChainReaction>();
    chain->Shootable = shootable;
    chain->warhead = TemplateComponent<zorvik::ExplosionWarhead>("Warheads.BarrelBlast");
    chain->warheadEffect = engine::Templates::Get("ExplosionEffect");
    chain->chainReactionCallout = TemplateComponent<zorvik::Callout>("Callout.ChainReaction");
    // The wreck stays for its blink-out; the death reaction switches the barrel off.
    chain->disableAfterReaction = false;

    auto* swap = root.AddComponent<zorvik::DeathAssetSwap>();
    swap->health = health;
    swap->aliveObjects.emplace_back(alive);
    swap->deathObjects.emplace_back(wreck);

    auto* destructible = root.AddComponent<zorvik::DestructibleObject>();
    destructible->health = health;
    destructible->rigidbody = body;
    destructible->dynamicOnDeath = true;
    destructible->rendererExtra = wreckVisibility;
    destructible->deathClip = engine::Resources::Load<engine::AudioClip>("SoundClips/ExplosionDebris");
    destructible->blinkoutEffect = TemplateComponent<zorvik::Blinker>("Props.BlinkOut");

    auto* flash = root.AddComponent<zorvik::ProxyCurve>();
    flash->curve = engine::AnimationCurve::Linear(0.0f, 1.0f, 0.3f, 0.0f);
    auto* damageEffect = root.AddComponent<zorvik::DamageEffect>();
    damageEffect->health = health;
    damageEffect->damageAnimation = flash;
    damageEffect->renderer = aliveRenderer;

    auto* smoke = content::Child(root, "Smoke", {0.0f, 1.4f, 0.0f})->AddComponent<zorvik::SharedParticleEmitter>();
    smoke->particleSystemTemplate = SharedSystem("Dust");
    smoke->emitOnStart = false;
    smoke->emitOnEnable = false;
    smoke->emitOnUpdate = true;
    smoke->emissionInterval = 0.15f;
    smoke->burst = zorvik::MinMaxValue(1.0f, 2.0f);
    auto* damageParticles = root.AddComponent<zorvik::DamageParticles>();
    damageParticles->health = health;
    damageParticles->particles = smoke;
    damageParticles->emitInHealthRange = zorvik::MinMaxValue(0.0f, 0.6f);
    damageParticles->durationAfterDeath = 3.0f;
    damageParticles->endInterval = 1.0f;

    content::ApplyTuning(root, "ExplosiveBarrel");
}

// Loose planks and crates: at rest until a blast pushes them.
void BuildDebris(engine::GameObject& root) {
    root.SetLayer(engine::Layers::NameToLayer(L::Props));
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->SetSize({0.8f, 0.4f, 0.6f});
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(2.0f);
    Model(root, "DebrisMesh", "Debris");
    root.AddComponent<zorvik::RigidbodySleep>()->rigidbody = body;
    auto* shootable = root.AddComponent<zorvik::Shootable>();
    shootable->Collider = box;
    shootable->Rigidbody = body;
    shootable->standardPhysics = true;
    shootable->impactEffects = ImpactEffects(root);
}

// A hole that stays stuck to the glass until the window takes it back.
void BuildBulletHole(engine::GameObject& root) {
    Model(root, "BulletHoleMesh", "BulletHole");
    // Nothing to time: the window recycles it.
    auto* recycle = root.AddComponent<zorvik::RecycleObject>();
    recycle->recycleWhen = zorvik::RecycleWhen::Custom;
    recycle->onEmitterLifetime = false;
    recycle->onSoundEnd = false;
    auto* attached = root.AddComponent<zorvik::AttachedEffect>();
    attached->recycler = recycle;
    attached->allowMultipleInstances = true;
}

// A pane the hero's shots and blasts reach (a trigger, so the hero can jump through it).
void BuildSmashableWindow(engine::GameObject& root) {
    root.SetLayer(engine::Layers::NameToLayer(L::Props));
    auto* pane = root.AddComponent<engine::BoxCollider>();
    pane->SetSize({2.0f, 2.0f, 0.1f});
    pane->SetIsTrigger(true);
    auto* filter = root.AddComponent<engine::MeshFilter>();
    engine::Mesh* intact = engine::World::CreateAsset<engine::Mesh>("WindowPaneMesh");
    filter->SetSharedMesh(intact);
    auto* renderer = root.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("WindowGlass"));
    auto* shootable = root.AddComponent<zorvik::Shootable>();
    shootable->Collider = pane;
    auto* window = root.AddComponent<zorvik::SmashableWindow>();
    window->shootable = shootable;
    window->renderer = renderer;
    window->meshFilter = filter;
    window->aliveMesh = intact;
    window->deadMeshes = {engine::World::CreateAsset<engine::Mesh>("WindowPaneBroken1Mesh"),
                          engine::World::CreateAsset<engine::Mesh>("WindowPaneBroken2Mesh")};
    window->bulletHoleEffect = engine::Templates::Get("Props.BulletHole");
    window->smashEffect = engine::Templates::Get("Props.GlassSmash");
    content::ApplyTuning(root, "SmashableWindow");
}

void RegisterProps() {
    engine::Templates::Register("Warheads.BarrelBlast", [](engine::GameObject& root) {
        root.AddComponent<zorvik::ExplosionWarhead>()->radius = 5.0f;
    });
    engine::Templates::Register("Props.BlinkOut", BuildBlinkOut);
    engine::Templates::Register("Props.BarrelLid", BuildBarrelLid);
    engine::Templates::Register("Props.ExplosiveBarrel", BuildExplosiveBarrel);
    engine::Templates::Register("Props.Debris", BuildDebris);
    engine::Templates::Register("Props.BulletHole", BuildBulletHole);
    engine::Templates::Register("Props.GlassSmash", [](engine::GameObject& root) { BuildBurst(root, "Glass", 20.0f, 30.0f); });
    engine::Templates::Register("Props.SmashableWindow", BuildSmashableWindow);
}

// Registered before the template table takes its baseline, so resets keep them.
const engine::Statics::Registration content{"Content.PropTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterProps();
}, -100};

}  // namespace
