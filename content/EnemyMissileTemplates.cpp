// The enemy shots drawn as streaks and the homing missile, both pooled. The tracer's head flies on
// the enemy-shot travel layer so it passes the enemies; the missile collides as a danger shot, can be
// shot down (a callout, a ping and a small blast through its chain reaction) and beeps as it comes.
#include "audiofx/QFLineRenderer.h"
#include "audiofx/Rotate.h"
#include "audiofx/SoundEffectDefinition.h"
#include "combat/ChainReaction.h"
#include "combat/ExplosionWarhead.h"
#include "combat/Shootable.h"
#include "core/save/Constants.h"
#include "enemies/EnemyBulletTracer.h"
#include "enemies/EnemyDangerHomingMissile.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Statics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "screens/Callout.h"

namespace {

using L = zorvik::Constants::Layers;

engine::Rigidbody* FreeBody(engine::GameObject& root, bool kinematic) {
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(kinematic);
    body->SetMass(1.0f);
    return body;
}

void BuildTracer(engine::GameObject& root) {
    root.SetLayer(engine::Layers::NameToLayer(L::EnemyBulletTravel));
    auto* sphere = root.AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.3f);
    root.AddComponent<engine::MeshFilter>();
    auto* renderer = root.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("EnemyTracer"));
    auto* line = root.AddComponent<zorvik::QFLineRenderer>();
    auto* tracer = root.AddComponent<zorvik::EnemyBulletTracer>();
    tracer->Rigidbody = FreeBody(root, true);
    tracer->sphereCollider = sphere;
    tracer->onTopRenderer = renderer;
    tracer->lineRenderer = line;
    tracer->speed = 50.0f;
    tracer->length = 6.0f;
    tracer->width = 0.3f;
    tracer->pointCount = 6;
    tracer->flipBookFrameCount = 4;
    tracer->flipBookRate = 0.05f;
}

void BuildMissile(engine::GameObject& root) {
    root.SetLayer(engine::Layers::NameToLayer(L::EnemyDangerBullet));
    auto* sphere = root.AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.4f);
    // Flown by its velocity; it meets the hero through its own test, not as a solid.
    sphere->SetIsTrigger(true);
    auto* shootable = root.AddComponent<zorvik::Shootable>();
    shootable->Collider = sphere;
    auto* chain = root.AddComponent<zorvik::ChainReaction>();
    chain->Shootable = shootable;
    if (engine::GameObject* blast = engine::Templates::Get("Warheads.ChainBlast"))
        chain->warhead = blast->GetComponent<zorvik::ExplosionWarhead>();
    chain->warheadEffect = engine::Templates::Get("ExplosionEffect");
    // The missile gives itself back to its pool.
    chain->disableAfterReaction = false;
    engine::GameObject* model = engine::GameObject::Create("Model");
    model->SetLayer(root.GetLayer());
    model->GetTransform()->SetParent(root.GetTransform(), false);
    model->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::World::CreateAsset<engine::Mesh>("EnemyMissileMesh"));
    model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("EnemyMissile"));
    // The body spins about its flight axis.
    auto* spin = model->AddComponent<zorvik::Rotate>();
    spin->anglePerSecond = 540.0f;
    spin->axis = engine::Vector3::Forward();

    auto* missile = root.AddComponent<zorvik::EnemyDangerHomingMissile>();
    missile->Rigidbody = FreeBody(root, false);
    missile->sphereCollider = sphere;
    missile->shootable = shootable;
    missile->chainReaction = chain;
    missile->speed = 12.0f;
    missile->warningBeep = engine::Resources::Load<engine::AudioClip>("SoundClips/TimeBombBeep");
    if (engine::GameObject* callout = engine::Templates::Get("Callout.Intercepted"))
        missile->interceptedCallout = callout->GetComponent<zorvik::Callout>();
    missile->interceptedSound = engine::Resources::Load<zorvik::SoundEffectDefinition>("SoundDefinitions/ImpactBullet");
}

// Registered before the template table takes its baseline, so resets keep them.
const engine::Statics::Registration content{"Content.EnemyMissileTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("Projectiles.EnemyBulletTracer", BuildTracer);
    engine::Templates::Register("Projectiles.EnemyDangerHomingMissile", BuildMissile);
}, -100};

}  // namespace
