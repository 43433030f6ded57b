/*
 * Counts hits on a window and swaps its look between whole, holed and smashed. Hits arrive from
 * the shootable's `onImpact`, from the pass-through call and from the trigger; they all work on
 * the same `health`, whose value then decides between a hole and the smash. `Awake` must store the
 * layer before `Start` resets the window, because the reset writes that stored layer back.
 * `bulletHoles` tracks attached holes until a smash or a reset clears them.
 */
#include "combat/SmashableWindow.h"

#include "audiofx/AttachedEffect.h"
#include "audiofx/EffectManager.h"
#include "combat/ImpactType.h"
#include "combat/Shootable.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SmashableWindow> registration{"SmashableWindow", [](auto& c) {
    c.Method("TriggerFXCollision", &SmashableWindow::TriggerFXCollision)
        .Method("ResetWindow", &SmashableWindow::ResetWindow)
        .Field("invincible", &SmashableWindow::invincible)
        .Field("enableSmashOnTriggerEnter", &SmashableWindow::enableSmashOnTriggerEnter)
        .Field("health", &SmashableWindow::health)
        .Field("shootable", &SmashableWindow::shootable)
        .Field("renderer", &SmashableWindow::renderer)
        .Field("meshFilter", &SmashableWindow::meshFilter)
        .Field("aliveMesh", &SmashableWindow::aliveMesh)
        .Field("deadMeshes", &SmashableWindow::deadMeshes)
        .Field("bulletHoleEffect", &SmashableWindow::bulletHoleEffect)
        .Field("smashEffect", &SmashableWindow::smashEffect);
}};
}  // namespace

void SmashableWindow::Awake() {
    defaultLayer = GetGameObject()->GetLayer();
    if (Shootable* target = shootable.Get()) target->onImpact.Add(this, &SmashableWindow::OnImpact);
}

void SmashableWindow::Start() { ResetWindow(); }

void SmashableWindow::ResetWindow() {
    GetGameObject()->SetLayer(defaultLayer);
    if (engine::MeshFilter* filter = meshFilter.Get()) filter->SetSharedMesh(aliveMesh.Get());
    if (engine::Renderer* pane = renderer.Get()) pane->SetEnabled(true);
    ClearHoles();
}

void SmashableWindow::OnImpact(const ImpactResult& impactResult) {
    if (!invincible) {
        // An explosion skips the count only while hits are left; on a window already smashed it
        // falls through to the decrement and cannot smash it twice.
        if (health >= 1 && impactResult.impactInfo.type == ImpactType::Explosion) {
            health = 0;
            OnDeath();
            return;
        }
        --health;
    }
    // With `health` at 4, three hits leave 3, 2 and 1 and each makes a hole, the fourth leaves 0
    // and smashes, and a fifth leaves -1 and does nothing. An invincible window keeps its count,
    // so at 1 or more it goes on taking holes.
    if (health >= 1)
        ImpactHole(impactResult.impactInfo.point);
    else if (health == 0)
        OnDeath();
}

void SmashableWindow::TriggerFXCollision(const ImpactInfo& impactInfo) { Hit(impactInfo.point); }

void SmashableWindow::OnTriggerEnter(engine::Collider* other) {
    if (!enableSmashOnTriggerEnter || !other || other->IsTrigger()) return;
    const engine::Renderer* pane = renderer.Get();
    // The touch point is estimated as the spot in the pane's bounds nearest the body's centre. The
    // body counts as one hit, so at `health` 4 it leaves a hole rather than a smash.
    Hit(pane ? pane->GetBounds().ClosestPoint(other->BoundsCenter()) : GetTransform()->GetPosition());
}

void SmashableWindow::Hit(const engine::Vector3& point) {
    if (!invincible) --health;
    if (health >= 1)
        ImpactHole(point);
    else if (health == 0)
        OnDeath();
}

void SmashableWindow::ImpactHole(const engine::Vector3& point) {
    if (!bulletHoleEffect) return;
    const engine::Transform* own = GetTransform();
    const float degrees = static_cast<float>(engine::Random::Range(0, 360));
    // The random turn is multiplied on the right, so it spins the hole about the window's own
    // forward axis instead of a world axis.
    const engine::Quaternion rotation = own->GetRotation() * engine::Quaternion::AngleAxis(degrees, engine::Vector3::Forward());
    const EffectInstance hole = EffectManager::SpawnEffect(bulletHoleEffect.Get(), point, rotation, GetTransform());
    if (const AttachedEffect* attached = hole.attachedEffectInstance.Get()) bulletHoles.emplace_back(attached->GetGameObject());
}

void SmashableWindow::OnDeath() {
    Objective::TriggerObjectiveEvent("WindowSmash", 1.0f);
    GetGameObject()->SetLayer(LayerManager::transparentFXLayer);
    engine::Renderer* pane = renderer.Get();
    if (smashEffect) {
        const engine::Vector3 centre = pane ? pane->GetBounds().center : GetTransform()->GetPosition();
        ObjectPoolManager::InstantiatePooled(smashEffect.Get(), centre, GetTransform()->GetRotation());
    }
    // Without broken meshes the pane is hidden; otherwise it keeps its renderer and changes mesh.
    // `ResetWindow` undoes both, whichever was used.
    if (deadMeshes.empty()) {
        if (pane) pane->SetEnabled(false);
    } else if (engine::MeshFilter* filter = meshFilter.Get()) {
        // The pick is used as an index, so this relies on the upper bound being exclusive: three
        // meshes give 0, 1 or 2.
        const int pick = engine::Random::Range(0, static_cast<int>(deadMeshes.size()));
        filter->SetSharedMesh(deadMeshes[static_cast<size_t>(pick)].Get());
    }
    ClearHoles();
}

// A hole may have gone back already (an effect attached to the window alone takes the others off,
// the level's end reclaims them) and may follow another window since: only holes still on this
// window are returned.
void SmashableWindow::ClearHoles() {
    for (const engine::Ref<engine::GameObject>& hole : bulletHoles) {
        engine::GameObject* live = hole.Get();
        const AttachedEffect* effect = live ? live->GetComponent<AttachedEffect>() : nullptr;
        if (effect && effect->attachedTo.Get() == GetTransform()) ObjectPoolManager::DestroyPooled(live);
    }
    // Emptying the list, skipped holes included, keeps a later smash or reset from returning one
    // twice.
    bulletHoles.clear();
}

}  // namespace zorvik
