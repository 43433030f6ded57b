/*
 * Creates the shared particle systems and hands them out by template. Awake publishes the
 * instance, parks the object and loads every template of the resource folder as a child. The
 * static lookups check the manager and the template, then Find goes from the template's object id
 * to its live copy. Update refreshes the movement-driven systems, but only when the global
 * movement has changed.
 */
#include "audiofx/SharedParticleManager.h"

#include <algorithm>
#include <string>

#include "core/runtime/GlobalSettings.h"
#include "core/save/Constants.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "levels/GlobalMovementParticles.h"

namespace zorvik {

namespace {
engine::Ref<SharedParticleManager> instance;
const engine::ClassRegistration<SharedParticleManager> registration{"SharedParticleManager"};
const engine::Statics::Registration reset{"SharedParticleManager", [] { instance = nullptr; }};
}  // namespace

SharedParticleManager* SharedParticleManager::GetInstance() { return instance.Get(); }

bool SharedParticleManager::InstanceExists() { return instance.Get() != nullptr; }

engine::ParticleSystem* SharedParticleManager::GetSharedParticleEffect(const engine::ParticleSystem* templateSystem) {
    // A null system is passed on as a null object, so both overloads report it through the same
    // checks.
    return GetSharedParticleEffect(templateSystem ? templateSystem->GetGameObject() : nullptr);
}

engine::ParticleSystem* SharedParticleManager::GetSharedParticleEffect(const engine::GameObject* templateObject) {
    SharedParticleManager* manager = instance.Get();
    if (!manager) {
        engine::Log::Error("SharedParticleManager.GetSharedEffect() sharedParticlesInstance does not exist");
        return nullptr;
    }
    if (!templateObject) {
        engine::Log::Error("SharedParticles.GetSharedEffect() particle system template is null");
        return nullptr;
    }
    return manager->Find(templateObject);
}

engine::ParticleSystem* SharedParticleManager::Find(const engine::GameObject* templateObject) {
    if (!instantiated) LoadSharedParticles();
    const auto found = particleMap.find(templateObject->GetInstanceId());
    // An entry whose system has since been destroyed falls through to the same error as a template
    // that was never loaded.
    if (found != particleMap.end())
        if (engine::ParticleSystem* system = found->second.Get()) return system;
    engine::Log::Error("SharedParticles.GetSharedEffect() shared particle effect does not exist: " +
                       templateObject->GetName());
    return nullptr;
}

void SharedParticleManager::ClearParticles() {
    SharedParticleManager* manager = instance.Get();
    if (!manager) return;
    for (const auto& ref : manager->particleSystems) {
        if (engine::ParticleSystem* system = ref.Get()) {
            system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
            system->Clear(true);
        }
    }
}

void SharedParticleManager::Awake() {
    instance = this;
    updateParticles.reserve(40);
    // Must come before loading, since the copies are created at this transform's position.
    GetTransform()->SetPosition({parkedX, 0.0f, 0.0f});
    LoadSharedParticles();
}

// The initialisation controller parents its managers at local zero after creating them, which
// would bring the shared systems back to the play area: park again once that is done.
void SharedParticleManager::Start() { GetTransform()->SetPosition({parkedX, 0.0f, 0.0f}); }

void SharedParticleManager::Update() {
    const engine::Vector3 movement = GlobalSettings::GlobalMovement;
    // While the movement holds steady, nothing is refreshed. A change from 5 to 8 along one axis
    // updates each system once, and the following frames return here.
    if (movement == lastGlobalMovement) return;
    for (const auto& entry : updateParticles)
        if (GlobalMovementParticles* particles = entry.Get()) particles->UpdateSystem();
    lastGlobalMovement = movement;
}

void SharedParticleManager::OnDestroy() {
    // Clears the pointer only if it is still this object, so the late destruction of an old
    // manager does not unregister its replacement.
    if (instance.Get() == this) instance = nullptr;
}

void SharedParticleManager::LoadSharedParticles() {
    if (instantiated) return;
    // Set before any copy is made, so a lookup made while copies are being created cannot start a
    // second load. Such a lookup finds only the systems entered so far.
    instantiated = true;
    std::vector<engine::GameObject*> templates;
    for (engine::GameObject* templateObject :
         engine::Resources::LoadAll<engine::GameObject>(Constants::ResourceFolders::SharedParticleSystems))
        if (std::find(templates.begin(), templates.end(), templateObject) == templates.end())
            templates.push_back(templateObject);

    engine::Transform* parent = GetTransform();
    for (engine::GameObject* templateObject : templates) {
        engine::GameObject* made = engine::Instantiate(templateObject, parent->GetPosition(), parent->GetRotation(), parent);
        // Drops any offset the template carries, so each copy sits exactly on the parked parent.
        made->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
        auto* system = made->GetComponent<engine::ParticleSystem>();
        // Without a particle system there is nothing to lend: the template gets no map entry, and
        // asking for it logs the error in Find.
        if (!system) continue;
        if (particleMap.find(templateObject->GetInstanceId()) == particleMap.end()) {
            particleSystems.emplace_back(system);
            // Keyed by the template's id and not the copy's, because callers hold templates.
            particleMap.emplace(templateObject->GetInstanceId(), system);
        }
        if (auto* movement = made->GetComponent<GlobalMovementParticles>()) {
            // Update calls UpdateSystem for these, so their own updating is switched off to avoid
            // doing the work twice.
            movement->updateSelf = false;
            updateParticles.emplace_back(movement);
        }
    }
}

}  // namespace zorvik
