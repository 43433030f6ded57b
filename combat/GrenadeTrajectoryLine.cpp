/*
 * Previews a grenade's arc while the weapon's trigger is held. A press borrows a line from the
 * object pool and sweeps it on, each held event reshapes it from the current hand and aim, and
 * release, cancel or disabling fades it out and gives it back. The pool may lend the same line to
 * another user later, so the code remembers which hand-out it received and goes through OwnLine
 * before touching the line again.
 */
#include "combat/GrenadeTrajectoryLine.h"

#include <span>

#include "audiofx/QFLineRenderer.h"
#include "combat/GrenadeProjectile.h"
#include "combat/TargetingInfo.h"
#include "combat/TrajectoryCalculator.h"
#include "combat/Weapon.h"
#include "core/runtime/ObjectPoolManager.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
using L = GrenadeTrajectoryLine;
const engine::ClassRegistration<L> registration{"GrenadeTrajectoryLine", [](auto& c) {
    c.Field("grenade", &L::grenade)
        .Field("grenadeProjectile", &L::grenadeProjectile)
        .Field("lineRendererTemplate", &L::lineRendererTemplate)
        .Field("transitionOnTime", &L::transitionOnTime)
        .Field("fadeOffTime", &L::fadeOffTime);
}};
}  // namespace

void GrenadeTrajectoryLine::Awake() {
    if (Weapon* weapon = grenade.Get()) {
        weapon->onTriggerPressed.Add(this, &L::StartTrajectoryLine);
        weapon->onTriggerHeld.Add(this, &L::UpdateTrajectoryLine);
        weapon->onTriggerReleased.Add(this, &L::EndTrajectoryLine);
        weapon->onTriggerCanceled.Add(this, &L::CancelTrajectoryLine);
    }
}

void GrenadeTrajectoryLine::OnDisable() {
    KillLine();
}

void GrenadeTrajectoryLine::OnDestroy() {
    if (Weapon* weapon = grenade.Get()) {
        weapon->onTriggerPressed.Remove(this, &L::StartTrajectoryLine);
        weapon->onTriggerHeld.Remove(this, &L::UpdateTrajectoryLine);
        weapon->onTriggerReleased.Remove(this, &L::EndTrajectoryLine);
        weapon->onTriggerCanceled.Remove(this, &L::CancelTrajectoryLine);
    }
}

// The arc starts at the weapon's primary attachment; without a weapon or attachment it starts at
// this object.
engine::Vector3 GrenadeTrajectoryLine::GetPosition() const {
    const Weapon* weapon = grenade.Get();
    const engine::Transform* hand = weapon ? weapon->primaryAttachment.Get() : nullptr;
    return hand ? hand->GetPosition() : GetTransform()->GetPosition();
}

void GrenadeTrajectoryLine::StartTrajectoryLine(const engine::Ray& aimRay,
                                                const TargetingInfo& targetingInfo) {
    // A press with no release before it would otherwise lose track of the old line and leave it on
    // screen.
    if (lineRenderer) KillLine();
    lineRenderer = ObjectPoolManager::InstantiatePooled(lineRendererTemplate.Get(), GetPosition(),
                                                        engine::Quaternion::Identity());
    QFLineRenderer* line = lineRenderer.Get();
    if (!line) return;
    // Recorded right after borrowing, because OwnLine, which the update below uses, rejects a line
    // whose number differs.
    lineHandOut = ObjectPoolManager::HandOutOf(line->GetGameObject());
    line->Initialise(kPointCount);
    line->StartTask(line->SweepOnUVs(transitionOnTime, false));
    // Fills in the points before the mesh is built, so the line shows the current arc from its
    // first frame.
    UpdateTrajectoryLine(aimRay, targetingInfo);
    line->UpdateMesh();
}

void GrenadeTrajectoryLine::UpdateTrajectoryLine(const engine::Ray& /*aimRay*/,
                                                 const TargetingInfo& targetingInfo) {
    QFLineRenderer* line = OwnLine();
    if (!line) return;
    const engine::Vector3 launch = GetPosition();
    // Taken from the projectile itself, so the preview and the real throw use the same flight time
    // and velocity calculation.
    const float flightTime = grenadeProjectile ? grenadeProjectile->flightTime : 0.0f;
    const engine::Vector3 velocity =
        TrajectoryCalculator::GetLaunchVelocity(launch, targetingInfo.GetCurrentTargetPosition(), flightTime);
    TrajectoryCalculator::GetPointsOnTrajectory(velocity, flightTime, std::span<engine::Vector3>(arc));
    // The points are computed from velocity and time alone, relative to the launch point, so the
    // line's transform has to carry the offset.
    line->GetTransform()->SetPosition(launch);
    line->Points(arc);
}

void GrenadeTrajectoryLine::EndTrajectoryLine(const engine::Ray& aimRay, const TargetingInfo& targetingInfo) {
    // One last update, so the line fades in the shape it had at the moment of release.
    UpdateTrajectoryLine(aimRay, targetingInfo);
    KillLine();
}

void GrenadeTrajectoryLine::CancelTrajectoryLine() {
    KillLine();
}

// Clears the reference once the fade has begun, so a second call, such as disabling after a
// release, does nothing.
void GrenadeTrajectoryLine::KillLine() {
    QFLineRenderer* line = OwnLine();
    if (!line) return;
    line->StartTask(line->FadeOut(fadeOffTime, false));
    // The return is delayed by the same time as the fade, so the line is not taken back while
    // still visible.
    ObjectPoolManager::DestroyPooled(line->GetGameObject(), fadeOffTime, false);
    // A new press starts its own line while this one fades.
    lineRenderer = nullptr;
}

QFLineRenderer* GrenadeTrajectoryLine::OwnLine() {
    QFLineRenderer* line = lineRenderer.Get();
    // If the line was lent to us as hand-out 7 and now reads 8, it belongs to someone else: forget
    // it rather than reshape or fade their line.
    if (line && ObjectPoolManager::HandOutOf(line->GetGameObject()) != lineHandOut) {
        lineRenderer = nullptr;
        line = nullptr;
    }
    return line;
}

}  // namespace zorvik
