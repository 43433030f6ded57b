/*
 * Draws a bolt as a straight ribbon with a flip-book texture and a fade, and sets off the warhead
 * at its end. `Awake` prepares the arrays, curve lengths and frame fraction that the drawing
 * relies on. A launch stores the shot, resets the flight and draws at once; each update then
 * checks the timers and draws again. The clock advances inside `UpdateLineRenderer`, so the checks
 * see the age reached at the previous drawing, and a second drawing in one frame would age the
 * bolt twice.
 */
#include "combat/LightningBolt.h"

#include <algorithm>
#include <cmath>

#include "audiofx/QFLineRenderer.h"
#include "combat/Warhead.h"
#include "core/time/TimeController.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
using B = LightningBolt;
const engine::ClassRegistration<B> registration{"LightningBolt", [](auto& c) {
    c.Method("OnEndOfLevelAutoPool", &B::OnEndOfLevelAutoPool)
        .Field("pointCount", &B::pointCount)
        .Field("width", &B::width)
        .Field("attachToMuzzel", &B::attachToMuzzel)
        .Field("attachToTarget", &B::attachToTarget)
        .Field("flipBookFrameCount", &B::flipBookFrameCount)
        .Field("flipBookRate", &B::flipBookRate)
        .Field("randomiseFrames", &B::randomiseFrames)
        .Field("lineRenderer", &B::lineRenderer)
        .Field("startAlpha", &B::startAlpha)
        .Field("endAlpha", &B::endAlpha)
        .Field("alphaCurveSampleType", &B::alphaCurveSampleType)
        .Field("detonateTime", &B::detonateTime)
        .Field("lifeTime", &B::lifeTime)
        .Field("realtime", &B::realtime);
}};
const engine::EnumRegistration<B::AlphaCurveSampleType> sampleTypeNames{
    "LightningBolt.AlphaCurveSampleType",
    {{"Simple", B::AlphaCurveSampleType::Simple}, {"Repeat", B::AlphaCurveSampleType::Repeat}}};

// A looping curve's time; a curve without keys loops on nothing and is read at its start.
float Looped(const float time, const float duration) { return duration > 0.0f ? std::fmod(time, duration) : 0.0f; }
}  // namespace

// Copies the tuned fields by hand, so a new one must be added here too. Curve lengths, frame
// fraction and scratch arrays are worked out again by the clone's `Awake`.
LightningBolt::LightningBolt(const LightningBolt& other)
    : Projectile(other),
      pointCount(other.pointCount),
      width(other.width),
      attachToMuzzel(other.attachToMuzzel),
      attachToTarget(other.attachToTarget),
      flipBookFrameCount(other.flipBookFrameCount),
      flipBookRate(other.flipBookRate),
      randomiseFrames(other.randomiseFrames),
      lineRenderer(other.lineRenderer),
      startAlpha(other.startAlpha),
      endAlpha(other.endAlpha),
      alphaCurveSampleType(other.alphaCurveSampleType),
      detonateTime(other.detonateTime),
      lifeTime(other.lifeTime),
      realtime(other.realtime) {}

void LightningBolt::Awake() {
    // One point would make the point step divide by zero, and zero frames would do the same to the
    // frame fraction and the wrap of the frame index.
    if (pointCount < 2 || flipBookFrameCount < 1) {
        engine::Log::Warning(GetGameObject()->GetName() + " needs two line points and one flip-book frame", GetGameObject());
        pointCount = std::max(pointCount, 2);
        flipBookFrameCount = std::max(flipBookFrameCount, 1);
    }
    // Measured once for the Repeat mode; a curve changed after this point would still loop over
    // its old length.
    startAlphaCurveDuration = SceneObjectExtensions::Duration(startAlpha);
    endAlphaCurveDuration = SceneObjectExtensions::Duration(endAlpha);
    inverseFrameCount = 1.0f / static_cast<float>(flipBookFrameCount);
    if (!lineRenderer) lineRenderer = GetComponent<QFLineRenderer>();
    linePoints.assign(static_cast<size_t>(pointCount), engine::Vector3::Zero());
    lineUV.assign(static_cast<size_t>(pointCount) * 2, engine::Vector2{});
    lineColours.assign(static_cast<size_t>(pointCount) * 2, engine::Color::White());
    Projectile::Awake();
}

void LightningBolt::OnProjectileLaunched(WeaponProjectileInfo shot) {
    // Stored first, because the drawing inside `StartLightningEffect` reads the muzzle and the
    // target from it.
    projectileInfo = shot;
    StartLightningEffect(shot.targetingInfo.GetCurrentTargetPosition());
}

void LightningBolt::StartLightningEffect(const engine::Vector3& targetPosition) {
    SetEnabled(true);
    // Must be cleared before the drawing below, which returns at once for a destroyed bolt.
    destroyed = false;
    // Just the timer restarts; `flipBookFrame` carries on from where the last flight left it.
    flipBookFrameTimer = 0.0f;
    target = targetPosition;
    startPosition = GetTransform()->GetPosition();
    SetForward(target - startPosition);
    detonated = false;
    timeAlive = 0.0f;
    SetupLineRenderer();
    UpdateLineRenderer();
}

engine::Vector3 LightningBolt::GetStartPosition() const {
    // Follows the muzzle while its reference holds, otherwise stays at the place of launch.
    if (attachToMuzzel)
        if (const engine::Transform* muzzle = projectileInfo.muzzel.Get()) return muzzle->GetPosition();
    return startPosition;
}

engine::Vector3 LightningBolt::GetEndPosition() const {
    return attachToTarget ? projectileInfo.targetingInfo.GetCurrentTargetPosition() : target;
}

engine::Rect LightningBolt::GetFlipBookFrame() const {
    // Frames are stacked along v and take the full width: with 4 frames, frame 2 covers v from 0.5
    // to 0.75.
    return {0.0f, inverseFrameCount * static_cast<float>(flipBookFrame), 1.0f, inverseFrameCount};
}

void LightningBolt::SetupLineRenderer() {
    // 5 points have 4 gaps, so each step is 0.25 and the last point falls on the end.
    inversePointCount = 1.0f / static_cast<float>(pointCount - 1);
    QFLineRenderer* line = lineRenderer.Get();
    if (!line) return;
    line->pointSpace = engine::Space::World;
    // Initialised again just when the line's arrays do not match this bolt's sizes, so a repeated
    // launch normally keeps them.
    if (line->Points().size() != linePoints.size() || line->UV().size() != lineUV.size()) line->Initialise(pointCount);
    line->lineWidthStart = width;
    line->lineWidthEnd = width;
    line->UpdateMesh();
    line->updateSelf = false;
}

void LightningBolt::OnProjectileUpdate() {
    // The launch has already drawn once, so the age tested here includes that frame's time.
    if (!detonated && detonateTime <= timeAlive) Detonate();
    if (timeAlive > lifeTime) {
        // A `detonateTime` longer than the life still gets its detonation, before the bolt is
        // given up.
        if (!detonated) Detonate();
        DestroyMe();
    }
    UpdateLineRenderer();
}

void LightningBolt::UpdateLineRenderer() {
    QFLineRenderer* line = lineRenderer.Get();
    if (destroyed || !line) return;
    // Real time ignores the time scale, so a `realtime` bolt plays and ends at normal speed during
    // slow motion.
    const float delta = realtime ? TimeController::deltaRealtime : engine::Time::DeltaTime();
    timeAlive += delta;
    flipBookFrameTimer += delta;
    // At most one frame step per frame drawn, however long the frame was.
    if (flipBookFrameTimer > flipBookRate) {
        flipBookFrame = randomiseFrames ? engine::Random::Range(0, flipBookFrameCount) : flipBookFrame + 1;
        // Wraps the sequence, with 4 frames 3 + 1 gives 0, and keeps a random pick within the
        // book.
        flipBookFrame %= flipBookFrameCount;
        // Subtracting keeps the excess for the next step: a rate of 0.1 and a timer of 0.13 leave
        // 0.03.
        flipBookFrameTimer -= flipBookRate;
    }

    const engine::Vector3 start = GetStartPosition();
    const engine::Vector3 finish = GetEndPosition();
    for (size_t k = 0; k < linePoints.size(); ++k)
        linePoints[k] = start + (finish - start) * (static_cast<float>(k) * inversePointCount);
    line->Points(linePoints);

    // A bolt of no length takes every point as its start.
    const float distance = (finish - start).Magnitude();
    const float inverseDistance = distance > 0.0f ? 1.0f / distance : 0.0f;
    const engine::Rect frame = GetFlipBookFrame();
    float covered = 0.0f;
    for (size_t k = 0; k < linePoints.size(); ++k) {
        if (k > 0) covered += engine::Vector3::Distance(linePoints[k - 1], linePoints[k]);
        // The texture runs from the frame's left edge at the start to its right edge at the end,
        // by the share of the length covered so far.
        const float u = frame.XMin() + (frame.XMax() - frame.XMin()) * covered * inverseDistance;
        lineUV[2 * k] = {u, frame.YMax()};
        lineUV[2 * k + 1] = {u, frame.YMin()};
    }
    line->UV(lineUV);

    float startTime = timeAlive;
    float endTime = timeAlive;
    // Each curve wraps over its own length: at age 1.2 a curve of 0.5 seconds is read at 0.2, one
    // of 1 second also at 0.2. Otherwise both are read at the plain age.
    if (alphaCurveSampleType == AlphaCurveSampleType::Repeat) {
        startTime = Looped(timeAlive, startAlphaCurveDuration);
        endTime = Looped(timeAlive, endAlphaCurveDuration);
    }
    const float a = startAlpha.Evaluate(startTime);
    const float b = endAlpha.Evaluate(endTime);
    covered = 0.0f;
    for (size_t k = 0; k < linePoints.size(); ++k) {
        if (k > 0) covered += engine::Vector3::Distance(linePoints[k - 1], linePoints[k]);
        const float along = a + (b - a) * covered * inverseDistance;
        // The fade goes into all four channels, so the bolt darkens as it turns transparent, and
        // any colour the line had before is overwritten.
        lineColours[2 * k] = engine::Color(along, along, along, along);
        lineColours[2 * k + 1] = lineColours[2 * k];
    }
    line->Colours(lineColours);
    line->UpdateMesh();
}

void LightningBolt::Detonate() {
    detonated = true;
    // Both ends are read once, so the effect collision check and the warhead work with the same
    // end point.
    const engine::Vector3 start = GetStartPosition();
    const engine::Vector3 finish = GetEndPosition();
    // The third argument is the whole way from start to end, not a unit direction, so its length
    // carries the bolt's reach.
    CheckFXCollision(projectileInfo, start, finish - start);
    if (Warhead* warhead = projectileInfo.warhead.Get()) warhead->Detonate(projectileInfo, finish, GetTransform()->GetRotation());
}

}  // namespace zorvik
