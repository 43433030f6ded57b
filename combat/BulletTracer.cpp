/*
 * Draws a shot as a streak whose head is the transform and whose tail is `end`, a world-space
 * offset from the head. After launch the head flies to the target while the tail stays behind
 * until the streak has its full length. The hit fires the warhead but keeps the object alive:
 * AfterHit then drains, drifts and fades the streak before returning it to the pool.
 * UpdateLineRenderer turns this state into mesh points and texture coordinates, so it runs after
 * the state has changed.
 */
#include "combat/BulletTracer.h"

#include <algorithm>
#include <cmath>

#include "audiofx/QFLineRenderer.h"
#include "combat/Shootable.h"
#include "combat/Warhead.h"
#include "core/runtime/GlobalSettings.h"
#include "engine/io/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/HeroCamera.h"

namespace zorvik {

namespace {
using T = BulletTracer;
const engine::ClassRegistration<T> registration{"BulletTracer", [](auto& c) {
    c.Method("OnEndOfLevelAutoPool", &T::OnEndOfLevelAutoPool)
        .Field("speed", &T::speed)
        .Field("isSeeker", &T::isSeeker)
        .Field("pointCount", &T::pointCount)
        .Field("length", &T::length)
        .Field("width", &T::width)
        .Field("uvSpace", &T::uvSpace)
        .Field("worldSpaceV", &T::worldSpaceV)
        .Field("lineRenderer", &T::lineRenderer)
        .Field("flipBookFrameCount", &T::flipBookFrameCount)
        .Field("flipBookRate", &T::flipBookRate)
        .Field("randomiseFrames", &T::randomiseFrames)
        .Field("globalMovementScalarStart", &T::globalMovementScalarStart)
        .Field("globalMovementScalarEnd", &T::globalMovementScalarEnd)
        .Field("globalMovementBlendTime", &T::globalMovementBlendTime)
        .Field("globalWidthGrowth", &T::globalWidthGrowth)
        .Field("fadeDuration", &T::fadeDuration)
        .Field("clampLengthAsTotalRange", &T::clampLengthAsTotalRange);
}};

float Now() { return static_cast<float>(engine::Time::GameTime()); }

// The forward axis of the view the streak is seen in: the hero camera's, else the main camera's.
const engine::Camera* ViewCamera() {
    // A missing rig or camera node falls through to the main camera, and the caller still checks
    // for null.
    if (const HeroCamera* rig = HeroCamera::Instance())
        if (const engine::Camera* view = rig->cameraNode.Get()) return view;
    return engine::Camera::Main();
}
}  // namespace

// Copies the tuned fields alone; line buffers, timers and hit state start from their defaults. A
// new tuned field has to be added here as well.
BulletTracer::BulletTracer(const BulletTracer& other)
    : Projectile(other),
      speed(other.speed),
      isSeeker(other.isSeeker),
      pointCount(other.pointCount),
      length(other.length),
      width(other.width),
      uvSpace(other.uvSpace),
      worldSpaceV(other.worldSpaceV),
      lineRenderer(other.lineRenderer),
      flipBookFrameCount(other.flipBookFrameCount),
      flipBookRate(other.flipBookRate),
      randomiseFrames(other.randomiseFrames),
      globalMovementScalarStart(other.globalMovementScalarStart),
      globalMovementScalarEnd(other.globalMovementScalarEnd),
      globalMovementBlendTime(other.globalMovementBlendTime),
      globalWidthGrowth(other.globalWidthGrowth),
      fadeDuration(other.fadeDuration),
      clampLengthAsTotalRange(other.clampLengthAsTotalRange) {}

void BulletTracer::Awake() {
    // Tuned values the streak cannot be drawn with are mended once, loudly.
    if (pointCount < 2 || flipBookFrameCount < 1) {
        engine::Log::Warning(GetGameObject()->GetName() + " needs two line points and one flip-book frame", GetGameObject());
        // Two points is the least that avoids a division by zero in inversePointCount, which
        // divides by pointCount - 1.
        pointCount = std::max(pointCount, 2);
        flipBookFrameCount = std::max(flipBookFrameCount, 1);
    }
    // Transparent white, the colour AfterHit fades toward.
    alpha = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    colourId = engine::Shader::PropertyToID("_Color");
    // Has to be found before the first SetStreakColour, which otherwise sets the colour on no
    // renderer.
    streakRenderer = GetComponent<engine::Renderer>();
    SetStreakColour(engine::Color::White());
    inverseFrameCount = 1.0f / static_cast<float>(flipBookFrameCount);
    inversePointCount = 1.0f / static_cast<float>(pointCount - 1);
    if (!lineRenderer) lineRenderer = GetComponent<QFLineRenderer>();
    SetupLineRenderer();
    Projectile::Awake();
}

// The tint goes through a property block on this one renderer, so its material is not changed.
void BulletTracer::SetStreakColour(const engine::Color& colour) {
    fade.SetColor(colourId, colour);
    if (engine::Renderer* renderer = streakRenderer.Get()) renderer->SetPropertyBlock(fade);
}

void BulletTracer::SetupLineRenderer() {
    inversePointCount = 1.0f / static_cast<float>(std::max(pointCount, 2) - 1);
    inverseLength = length > 0.0f ? 1.0f / length : 0.0f;
    linePoints.assign(static_cast<size_t>(pointCount), engine::Vector3::Zero());
    // Two coordinates per point, one for each edge of the ribbon.
    lineUV.assign(static_cast<size_t>(pointCount) * 2, engine::Vector2{});
    QFLineRenderer* line = lineRenderer.Get();
    if (!line) return;
    // The line is rebuilt only when its buffers do not match the point count.
    if (line->Points().size() != linePoints.size() || line->UV().size() != lineUV.size()) line->Initialise(pointCount);
    line->lineWidthStart = width;
    line->lineWidthEnd = width;
    // UpdateLineRenderer calls UpdateMesh itself, once the points and widths are in place.
    line->updateSelf = false;
    // Points are relative to the head, which is why the world-space tail is turned into local
    // space before it is written.
    line->pointSpace = engine::Space::Self;
    line->normalType = QFLineRenderer::NormalType::StraightBillboard;
}

float BulletTracer::GetInterceptionTime() {
    const engine::Transform* own = GetTransform();
    return projectileInfo.targetingInfo.GetInterceptionTime(own->GetPosition(), own->Forward() * speed, 3);
}

void BulletTracer::OnProjectileLaunched(WeaponProjectileInfo shot) {
    // Undoes OnPooled, which hid the line when the shot was last put away.
    if (QFLineRenderer* line = lineRenderer.Get()) line->SetEnabled(true);
    speed = shot.speed;
    flipBookFrameTimer = 0.0f;

    const engine::Vector3 head = GetTransform()->GetPosition();
    const TargetingInfo& aiming = shot.targetingInfo;
    const engine::Vector3 aim = aiming.GetCurrentTargetPosition();
    const engine::Vector3 velocity = (aim - head).Normalized() * speed;
    // Uses the speed before the target's own is added on the next line.
    target = isSeeker ? aim : aiming.GetTargetingPosition(head, velocity);
    if (aiming.AddInterceptVelocity()) speed += aiming.GetCurrentTargetVelocity().Magnitude();
    travelVector = target - head;
    SetForward(travelVector);
    uvStartDistance = 0.0f;
    // The streak starts with no length and grows as the head moves off.
    end = engine::Vector3::Zero();

    // Seen end on, the streak shows its full length; across the screen, 0.3 of it.
    float alongView = 1.0f;
    if (const engine::Camera* view = ViewCamera())
        alongView = std::fabs(engine::Vector3::Dot(travelVector.Normalized(), view->GetTransform()->Forward()));
    // The fourth power keeps streaks short until the view is nearly end on: an alignment of 0.5
    // gives 0.0625, so a length of 10 is drawn as about 3.44.
    scaledLength = length * engine::Mathf::Lerp(0.3f, 1.0f, alongView * alongView * alongView * alongView);
    // Replaces the value from SetupLineRenderer, because texture coordinates run over this shot's
    // scaled length.
    inverseLength = scaledLength > 0.0f ? 1.0f / scaledLength : 0.0f;
    remainingLength = scaledLength;
    detonated = false;
    lineWidth = width;
    SetStreakColour(engine::Color::White());
    UpdateLineRenderer();
    // One check along the launch heading decides whether the flight sweeps for effect surfaces at
    // all.
    checkFXCollisions = PreCheckFXCollision(head, travelVector.Normalized());
}

void BulletTracer::OnProjectileUpdate() {
    const float delta = engine::Time::DeltaTime();
    if (detonated) {
        AfterHit(delta);
        return;
    }
    lineWidth = width;
    engine::Transform* own = GetTransform();
    const engine::Vector3 position = own->GetPosition();
    const TargetingInfo& aiming = projectileInfo.targetingInfo;
    const engine::Vector3 toAim = aiming.GetCurrentTargetPosition() - position;
    const float step = speed * delta;
    if (const Shootable* targeted = aiming.targetedShootable.Get();
        targeted && (projectileInfo.isSeeker || targeted->forceTrackPosition))
        SetForward(toAim);
    const engine::Vector3 forward = own->Forward();
    // Distance along the heading, not the straight line; at or below one step it counts as
    // arrival, so a target already behind ends the flight too.
    const float remaining = engine::Vector3::Dot(toAim, forward);
    const engine::Vector3 move = forward * std::min(step, remaining);
    if (checkFXCollisions) CheckFXCollision(projectileInfo, position, move);
    own->SetPosition(position + move);
    // The tail stays where it was in the world until the streak is full.
    if (end.Magnitude() < scaledLength) {
        // Subtracting the head's move pins the tail in the world. With a scaled length of 5 and
        // steps of 2, the streak measures 2, 4, then 5 after the clamp.
        end -= move;
        if (end.Magnitude() > scaledLength) end = end.Normalized() * scaledLength;
    }
    if (step >= remaining) {
        detonateTime = Now();
        // The part that had not yet emerged at the hit: a streak of 5 that hits after growing to 3
        // leaves 2.
        remainingLength = scaledLength - end.Magnitude();
        Detonate();
    }
    UpdateLineRenderer();
}

void BulletTracer::AfterHit(const float delta) {
    const float now = Now();
    // The bounds are swapped so that blend falls from 1 at the hit to 0 at the end of the blend
    // time; f does the same over fadeDuration.
    const float blend = engine::Mathf::InverseLerp(detonateTime + globalMovementBlendTime, detonateTime, now);
    const float u = 1.0f - blend;
    const float f = engine::Mathf::InverseLerp(detonateTime + fadeDuration, detonateTime, now);
    // Taken before the drift below, which can therefore turn the tail but not lengthen the streak.
    float streak = end.Magnitude();
    const engine::Vector3 world = GlobalSettings::GlobalMovement * GlobalSettings::AirResistance;
    const engine::Vector3 headDrift = world * engine::Mathf::Lerp(0.0f, globalMovementScalarStart, u);
    const engine::Vector3 tailDrift = world * engine::Mathf::Lerp(0.0f, globalMovementScalarEnd, u);
    engine::Transform* own = GetTransform();
    own->SetPosition(own->GetPosition() + headDrift * delta);
    // The tail is stored relative to the head, so it takes only the difference between the two
    // drifts.
    end += (tailDrift - headDrift) * delta;
    lineWidth += engine::Mathf::Lerp(0.0f, globalWidthGrowth, u) * delta;

    // The tail runs on at the head's speed at the hit, slowing to a tenth of it over the blend.
    const float s = (blend * 0.9f + 0.1f) * speed * delta;
    // Halfway through the blend the tail runs at 0.55 of the speed. A step that would use up the
    // visible and the unemerged length together ends the shot.
    if (s >= streak + remainingLength) {
        DestroyMe();
        return;
    }
    // Moves the texture along with the drained length, so the pattern runs into the hit point.
    uvStartDistance += s;
    // The unemerged part is used up first, while the visible streak holds its length. With 2 left
    // and a step of 3, the extra 1 shortens a streak of 5 to 4.
    if (remainingLength > 0.0f) {
        remainingLength -= s;
        if (remainingLength < 0.0f) {
            streak += remainingLength;
            remainingLength = 0.0f;
        }
    } else if (!clampLengthAsTotalRange) {
        // With clampLengthAsTotalRange set, the streak stops shortening here and stays until it
        // has faded or a single step covers it.
        streak -= s;
    }
    end = end.Normalized() * streak;
    SetStreakColour(engine::Color::Lerp(engine::Color::White(), alpha, 1.0f - f));
    // At 99 percent faded the shot goes back to the pool without another draw.
    if (1.0f - f >= 0.99f) {
        DestroyMe();
        return;
    }
    UpdateLineRenderer();
}

void BulletTracer::UpdateLineRenderer() {
    QFLineRenderer* line = lineRenderer.Get();
    if (destroyed || !line) return;
    if (flipBookFrameCount > 1) {
        flipBookFrameTimer += engine::Time::DeltaTime();
        if (flipBookFrameTimer > flipBookRate) {
            // A random pick may repeat the frame shown. In sequence the modulo below wraps, so
            // with 4 frames, 3 is followed by 0.
            flipBookFrame = randomiseFrames ? engine::Random::Range(0, flipBookFrameCount) : flipBookFrame + 1;
            flipBookFrame %= flipBookFrameCount;
            // Carries the excess over: at a rate of 0.04, a timer of 0.05 leaves 0.01. At most one
            // frame is advanced per call.
            flipBookFrameTimer -= flipBookRate;
        }
    }
    // The threshold is squared, so points are rewritten once the tail offset has changed by more
    // than 0.1 units.
    if ((end - lastPointsEndPosition).SqrMagnitude() > 0.01f) {
        const engine::Vector3 e = GetTransform()->InverseTransformDirection(end);
        // Spaces the points evenly from the head at index 0 to the tail: 5 points fall at 0, 0.25,
        // 0.5, 0.75 and 1.
        for (size_t i = 0; i < linePoints.size(); ++i) linePoints[i] = e * (static_cast<float>(i) * inversePointCount);
        line->Points(linePoints);
    }
    // The head keeps the tuned width; only the tail end takes the growth added after the hit.
    line->lineWidthStart = width;
    line->lineWidthEnd = lineWidth;
    // This is the squared length, as is lastUVLength, which it is compared with.
    const float endLength = end.SqrMagnitude();
    if (std::fabs(uvStartDistance - lastUVStartDistance) > 0.01f || std::fabs(endLength - lastUVLength) > 0.01f) {
        const engine::Rect frame = GetFlipBookFrame();
        const float step = end.Magnitude() * inversePointCount;
        float d = uvStartDistance;
        for (size_t k = 0; k < linePoints.size(); ++k) {
            // Runs from the frame's right edge toward its left over one scaled length. With a
            // length of 10 and 2 already drained, the head sits at 0.2 of the way and a point 5
            // behind it at 0.7.
            const float u = engine::Mathf::Lerp(frame.XMax(), frame.XMin(), d * inverseLength);
            lineUV[2 * k] = {u, frame.YMax()};
            lineUV[2 * k + 1] = {u, frame.YMin()};
            d += step;
        }
        line->UV(lineUV);
    }
    lastUVStartDistance = uvStartDistance;
    lastUVLength = endLength;
    lastPointsEndPosition = end;
    line->UpdateMesh();
}

engine::Rect BulletTracer::GetFlipBookFrame() const {
    float x = uvSpace.XMin();
    float frameWidth = uvSpace.width;
    const float travel = travelVector.Magnitude();
    if (worldSpaceV && travel > 0.0f) {
        const engine::Vector3 tail = GetTransform()->GetPosition() + end;
        // Slides the window by the share of the path the tail has covered: on a path of 100 with
        // the tail 80 from the target, by 0.2. A streak of 10 then shows a tenth of the width.
        x += 1.0f - engine::Vector3::Distance(tail, target) / travel;
        frameWidth *= end.Magnitude() / travel;
    }
    const float frameHeight = uvSpace.height * inverseFrameCount;
    // Frames are stacked vertically: with 4 frames in a height of 1, frame 2 starts at 0.5.
    return {x, uvSpace.YMin() + frameHeight * static_cast<float>(flipBookFrame), frameWidth, frameHeight};
}

// Unlike Bullet's, this does not return the shot to the pool; the flag sends later updates to
// AfterHit, which does.
void BulletTracer::Detonate() {
    detonated = true;
    if (Warhead* warhead = projectileInfo.warhead.Get()) {
        const engine::Transform* own = GetTransform();
        warhead->Detonate(projectileInfo, own->GetPosition(), own->GetRotation());
    }
}

// Hides the streak while pooled; the next launch shows it again.
void BulletTracer::OnPooled() {
    if (QFLineRenderer* line = lineRenderer.Get()) line->SetEnabled(false);
}

}  // namespace zorvik
