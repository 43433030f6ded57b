/*
 * Draws a launched shot as a straight fading ribbon and sets off its warhead on a timer. `Awake`
 * sizes the scratch arrays and sets up the line, a launch stores the shot and restarts the clock,
 * and each update advances the clock, detonates when due and redraws. Ribbon and warhead both take
 * the end point from `GetEndPosition`, so the blast sits where the beam ends. The arrays hold one
 * point, two UVs and two colours for each of `pointCount` points, and must keep that ratio.
 */
#include "combat/InstantRay.h"

#include <algorithm>

#include "audiofx/QFLineRenderer.h"
#include "combat/Warhead.h"
#include "engine/io/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
using R = InstantRay;
const engine::ClassRegistration<R> registration{"InstantRay", [](auto& c) {
    c.Method("OnEndOfLevelAutoPool", &R::OnEndOfLevelAutoPool)
        .Field("pointCount", &R::pointCount)
        .Field("width", &R::width)
        .Field("attachToMuzzel", &R::attachToMuzzel)
        .Field("attachToTarget", &R::attachToTarget)
        .Field("uvSpace", &R::uvSpace)
        .Field("lineRenderer", &R::lineRenderer)
        .Field("startAlpha", &R::startAlpha)
        .Field("endAlpha", &R::endAlpha)
        .Field("detonateTime", &R::detonateTime)
        .Field("lifeTime", &R::lifeTime);
}};
}  // namespace

// Fields are listed by hand: a new tuned field left out here would fall back to its default in
// clones. The scratch arrays stay empty until the clone's own `Awake` sizes them.
InstantRay::InstantRay(const InstantRay& other)
    : Projectile(other),
      pointCount(other.pointCount),
      width(other.width),
      attachToMuzzel(other.attachToMuzzel),
      attachToTarget(other.attachToTarget),
      uvSpace(other.uvSpace),
      lineRenderer(other.lineRenderer),
      startAlpha(other.startAlpha),
      endAlpha(other.endAlpha),
      detonateTime(other.detonateTime),
      lifeTime(other.lifeTime) {}

void InstantRay::Awake() {
    if (pointCount < 2) {
        engine::Log::Warning(GetGameObject()->GetName() + " needs two line points", GetGameObject());
        // Corrected before the arrays are sized, since a ribbon needs at least a start and an end.
        pointCount = 2;
    }
    if (!lineRenderer) lineRenderer = GetComponent<QFLineRenderer>();
    SetupLineRenderer();
    Projectile::Awake();
}

void InstantRay::SetupLineRenderer() {
    // The step between neighbouring points as a fraction of the beam: 10 points have 9 gaps, so
    // the step is 1/9 and point 9 lands on the end.
    inversePointCount = 1.0f / static_cast<float>(std::max(pointCount, 2) - 1);
    linePoints.assign(static_cast<size_t>(pointCount), engine::Vector3::Zero());
    lineUV.assign(static_cast<size_t>(pointCount) * 2, engine::Vector2{});
    lineColours.assign(static_cast<size_t>(pointCount) * 2, engine::Color::White());
    QFLineRenderer* line = lineRenderer.Get();
    if (!line) return;
    line->pointSpace = engine::Space::World;
    if (line->Points().size() != linePoints.size() || line->UV().size() != lineUV.size()) line->Initialise(pointCount);
    line->lineWidthStart = width;
    line->lineWidthEnd = width;
    // The mesh is rebuilt by `UpdateLineRenderer` after all arrays are handed over.
    line->updateSelf = false;
}

engine::Vector3 InstantRay::GetStartPosition() const {
    // Falls back to the launch position when the muzzle reference is empty.
    if (attachToMuzzel)
        if (const engine::Transform* muzzle = projectileInfo.muzzel.Get()) return muzzle->GetPosition();
    return startPosition;
}

engine::Vector3 InstantRay::GetEndPosition() const {
    return attachToTarget ? projectileInfo.targetingInfo.GetCurrentTargetPosition() : target;
}

void InstantRay::OnProjectileLaunched(WeaponProjectileInfo shot) {
    startPosition = GetTransform()->GetPosition();
    projectileInfo = shot;
    target = shot.targetingInfo.GetCurrentTargetPosition();
    SetForward(target - startPosition);
    detonated = false;
    timeAlive = 0.0f;
}

void InstantRay::OnProjectileUpdate() {
    timeAlive += engine::Time::DeltaTime();
    // With a `detonateTime` of 0 this fires on the first update after launch.
    if (!detonated && timeAlive >= detonateTime) Detonate();
    if (timeAlive > lifeTime) {
        // Covers a `detonateTime` beyond the life: with 2 and a life of 1, the warhead goes off as
        // the life ends instead of being skipped.
        if (!detonated) Detonate();
        DestroyMe();
    }
    UpdateLineRenderer();
}

void InstantRay::UpdateLineRenderer() {
    QFLineRenderer* line = lineRenderer.Get();
    if (destroyed || !line) return;
    const engine::Vector3 start = GetStartPosition();
    const engine::Vector3 finish = GetEndPosition();
    const float distance = engine::Vector3::Distance(start, finish);
    // A beam of no length takes every point as its start.
    const float inverseDistance = distance > 0.0f ? 1.0f / distance : 0.0f;
    for (size_t j = 0; j < linePoints.size(); ++j)
        linePoints[j] = engine::Vector3::LerpUnclamped(start, finish, static_cast<float>(j) * inversePointCount);
    line->Points(linePoints);

    float covered = 0.0f;
    for (size_t k = 0; k < linePoints.size(); ++k) {
        if (k > 0) covered += engine::Vector3::Distance(linePoints[k - 1], linePoints[k]);
        // Runs from the right edge of `uvSpace` at the start to the left edge at the end: with the
        // default rectangle, a third of the way along gives about 0.67.
        const float u = engine::Mathf::Lerp(uvSpace.XMax(), uvSpace.XMin(), covered * inverseDistance);
        lineUV[2 * k] = {u, uvSpace.YMax()};
        lineUV[2 * k + 1] = {u, uvSpace.YMin()};
    }
    line->UV(lineUV);

    const float a = startAlpha.Evaluate(timeAlive);
    const float b = endAlpha.Evaluate(timeAlive);
    // The line's own colours are read back and just their alpha is replaced, so its tint survives.
    // If the counts differ, the colours are left alone.
    if (line->Colours().size() == lineColours.size()) {
        lineColours = line->Colours();
        covered = 0.0f;
        for (size_t k = 0; k < linePoints.size(); ++k) {
            if (k > 0) covered += engine::Vector3::Distance(linePoints[k - 1], linePoints[k]);
            // With start alpha 1 and end alpha 0.4, the middle of the beam gets 0.7.
            const float along = engine::Mathf::Lerp(a, b, covered * inverseDistance);
            lineColours[2 * k].a = along;
            lineColours[2 * k + 1].a = along;
        }
        line->Colours(lineColours);
    }
    line->UpdateMesh();
}

void InstantRay::Detonate() {
    // Set even when there is no warhead, so later updates do not come here again.
    detonated = true;
    if (Warhead* warhead = projectileInfo.warhead.Get())
        warhead->Detonate(projectileInfo, GetEndPosition(), GetTransform()->GetRotation());
}

}  // namespace zorvik
