/*
 * Moves a shot by hand in the frame update: launch picks a target point and a speed, each frame
 * advances the head and grows the tail, and after detonation the tail is shortened until the
 * object is destroyed. The fixed update carries the hit test and the timed events. The tail is
 * held as one vector, end, measured from the head, so the line is rebuilt each frame from the
 * transform and that offset. Awake must run before the first launch, because it computes the
 * inverses used in drawing.
 */
#include "enemies/EnemyBulletTracer.h"

#include <cmath>
#include <vector>

#include "audiofx/QFLineRenderer.h"
#include "combat/Shootable.h"
#include "engine/io/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
using T = EnemyBulletTracer;
// The straight bullet's fields the tracer is tuned with, named on the tracer too.
template <class F>
constexpr F T::*Inherited(F EnemyBullet::*member) {
    // A pointer to a base member converts to a pointer to a member of the derived class, so the
    // registration sees T as the owner while the field itself stays in EnemyBullet.
    return static_cast<F T::*>(member);
}
const engine::ClassRegistration<T> registration{"EnemyBulletTracer", [](auto& c) {
    c.Method("Detonate", &T::Detonate)
        .Method("OnEndOfLevelAutoPool", &T::OnEndOfLevelAutoPool)
        .Field("speed", Inherited(&EnemyBullet::speed))
        .Field("Rigidbody", Inherited(&EnemyBullet::Rigidbody))
        .Field("shootable", Inherited(&EnemyBullet::shootable))
        .Field("deflectable", Inherited(&EnemyBullet::deflectable))
        .Field("sphereCollider", Inherited(&EnemyBullet::sphereCollider))
        .Field("ignoreCover", Inherited(&EnemyBullet::ignoreCover))
        .Field("dangerous", Inherited(&EnemyBullet::dangerous))
        .Field("onTopRenderer", Inherited(&EnemyBullet::onTopRenderer))
        .Field("isSeeker", &T::isSeeker)
        .Field("pointCount", &T::pointCount).Count(256)
        .Field("length", &T::length)
        .Field("width", &T::width)
        .Field("uvSpace", &T::uvSpace)
        .Field("worldSpaceV", &T::worldSpaceV)
        .Field("lineRenderer", &T::lineRenderer)
        .Field("flipBookFrameCount", &T::flipBookFrameCount).Count(1024)
        .Field("flipBookRate", &T::flipBookRate)
        .Field("randomiseFrames", &T::randomiseFrames);
}};

// NaN fails the comparison and infinity fails isfinite, so both count as not positive.
bool Positive(const float value) { return value > 0.0f && std::isfinite(value); }
}  // namespace

// Members missing from this list take their default initialisers, so a clone starts with no tail
// and an unset warnedFault. A new tuned field has to be added here, or clones fall back to its
// default.
EnemyBulletTracer::EnemyBulletTracer(const EnemyBulletTracer& other)
    : EnemyBullet(other),
      isSeeker(other.isSeeker),
      pointCount(other.pointCount),
      length(other.length),
      width(other.width),
      uvSpace(other.uvSpace),
      worldSpaceV(other.worldSpaceV),
      lineRenderer(other.lineRenderer),
      flipBookFrameCount(other.flipBookFrameCount),
      flipBookRate(other.flipBookRate),
      randomiseFrames(other.randomiseFrames) {}

// Returns the first fault found, or null when the tracer can fly. pointCount - 1, length and
// flipBookFrameCount are all divisors, and the frame count is also the modulus of the flip book.
const char* EnemyBulletTracer::Fault() const {
    if (!lineRenderer) return "no line renderer";
    if (pointCount < 2) return "fewer than two line points";
    if (!Positive(length)) return "no positive length";
    if (!Positive(speed)) return "no positive speed";
    if (flipBookFrameCount < 1) return "no flip-book frame";
    return nullptr;
}

void EnemyBulletTracer::Awake() {
    if (!lineRenderer) lineRenderer = GetComponent<QFLineRenderer>();
    // A fault only warns here; the shot itself is dropped at launch. The base Awake runs either
    // way.
    if (const char* fault = Fault()) {
        warnedFault = true;
        engine::Log::Warning(GetGameObject()->GetName() + " has " + fault + "; its shots are dropped.", GetGameObject());
    } else {
        inverseFrameCount = 1.0f / static_cast<float>(flipBookFrameCount);
        SetupLineRenderer();
    }
    EnemyBullet::Awake();
}

void EnemyBulletTracer::SetupLineRenderer() {
    QFLineRenderer* line = lineRenderer.Get();
    if (!line || pointCount < 2 || !Positive(length)) return;
    // With 10 points the factor is 1/9, which puts point 0 on the head and point 9 exactly on the
    // tail end.
    inversePointCount = 1.0f / static_cast<float>(pointCount - 1);
    inverseLength = 1.0f / length;
    line->pointSpace = engine::Space::World;
    if (line->Points().size() != static_cast<size_t>(pointCount))
        line->Points(std::vector<engine::Vector3>(static_cast<size_t>(pointCount)));
    line->lineWidthStart = width;
    line->lineWidthEnd = width;
    // UpdateLineRenderer calls UpdateMesh itself, once the frame's points and UVs are both in
    // place.
    line->updateSelf = false;
}

void EnemyBulletTracer::OnProjectileLaunched(WeaponProjectileInfo /*newProjectileInfo*/) {
    if (const char* fault = Fault()) {
        // The flag is shared with Awake, so an instance already reported there is dropped without
        // a second message.
        if (!warnedFault) {
            warnedFault = true;
            engine::Log::Warning(GetGameObject()->GetName() + " has " + fault + "; its shots are dropped.", GetGameObject());
        }
        DestroyMe();
        return;
    }
    Deflected(false);
    detonated = false;
    attemptedImpact = false;
    flipBookFrameTimer = 0.0f;
    instanceSpeed = speed;

    const engine::Vector3 head = GetTransform()->GetPosition();
    const TargetingInfo& aiming = projectileInfo.targetingInfo;
    const engine::Vector3 aim = aiming.GetCurrentTargetPosition();
    // The lead is worked out with the tuned speed; the target's own speed is added only
    // afterwards.
    const engine::Vector3 velocity = (aim - head).Normalized() * instanceSpeed;
    target = isSeeker ? aim : aiming.GetTargetingPosition(head, velocity);
    // The magnitude is added whatever way the target moves: speed 40 and a target at 5 give 45.
    // instanceSpeed is a per-launch copy, so the tuned speed does not creep up from shot to shot.
    if (aiming.AddInterceptVelocity()) instanceSpeed += aiming.GetCurrentTargetVelocity().Magnitude();
    travelVector = target - head;
    SetForward(travelVector);
    // A zero offset collapses the whole line onto the head until the first step.
    end = engine::Vector3::Zero();
    uvStartDistance = 0.0f;
    remainingLength = length;
}

void EnemyBulletTracer::OnProjectileFixedUpdate() {
    // The head moves only in the frame update; the straight flight step does not run.
    const float delta = engine::Time::DeltaTime();
    // The hit test may destroy the tracer, hence the check before the timed events. Those go on
    // after detonation, while the tail runs in.
    if (!detonated) {
        RunDangerBulletHitTest(delta);
        if (IsDestroyed()) return;
    }
    TimedEvents(delta);
}

void EnemyBulletTracer::OnProjectileUpdate() {
    const float s = instanceSpeed * engine::Time::DeltaTime();
    engine::Transform* own = GetTransform();
    if (!detonated) {
        const engine::Vector3 head = own->GetPosition();
        const TargetingInfo& aiming = projectileInfo.targetingInfo;
        const engine::Vector3 aim =
            isSeeker ? aiming.GetCurrentTargetPosition() : aiming.GetTargetingPosition(head, own->Forward() * instanceSpeed);
        const engine::Vector3 toAim = aim - head;
        // Without a tracked target the heading from launch is kept. This reads isSeeker of the
        // projectile info, not the tracer's own field, which only chooses the aim point.
        if (const zorvik::Shootable* targeted = aiming.targetedShootable.Get();
            targeted && (projectileInfo.isSeeker || targeted->forceTrackPosition))
            SetForward(toAim);
        const engine::Vector3 facing = own->Forward();
        // The distance to the aim point is measured along the heading, so a shot passing to one
        // side still ends level with it. With 0.3 left and s at 0.75 the head moves 0.3 and
        // detonates in the same frame.
        const float along = toAim.Magnitude() * engine::Vector3::Dot(toAim.Normalized(), facing);
        const engine::Vector3 step = facing * std::min(s, along);
        CheckFXCollision(projectileInfo, head, step);
        own->SetPosition(head + step);
        // The tail end stays where it was in the world until the tail is full.
        if (end.Magnitude() < length) {
            // Taking the head's step off the offset keeps head + end at the same world point. With
            // length 10, a tail of 9.6 and a step of 0.75 reach 10.35 and are cut back to 10; from
            // then on the tail is dragged along.
            end -= step;
            if (end.Magnitude() > length) end = end.Normalized() * length;
        }
        if (s >= along) {
            // The part of the streak not yet drawn: a tail of 4 out of 10 leaves 6 to run in
            // before the visible tail starts to shrink.
            remainingLength = length - end.Magnitude();
            Detonate();
        }
    } else {
        float m = end.Magnitude();
        if (m + remainingLength > s) {
            uvStartDistance += s;
            if (remainingLength > 0.0f) {
                remainingLength -= s;
                // The overshoot comes off the tail, so no distance is lost at the changeover: 0.5
                // remaining and s at 0.75 give -0.25, and a tail of 4 becomes 3.75.
                if (remainingLength < 0.0f) {
                    m += remainingLength;
                    remainingLength = 0.0f;
                }
            } else {
                m -= s;
            }
            end = end.Normalized() * m;
        } else {
            DestroyMe();
        }
    }
    UpdateLineRenderer();
}

void EnemyBulletTracer::UpdateLineRenderer() {
    QFLineRenderer* line = lineRenderer.Get();
    if (IsDestroyed() || !line) return;
    flipBookFrameTimer += engine::Time::DeltaTime();
    if (flipBookFrameTimer > flipBookRate) {
        flipBookFrame = randomiseFrames ? engine::Random::Cosmetic().Range(0, flipBookFrameCount) : (flipBookFrame + 1) % flipBookFrameCount;
        // Subtracting the rate instead of clearing the timer carries the surplus over. At most one
        // flip-book step is taken per update.
        flipBookFrameTimer -= flipBookRate;
    }

    const engine::Vector3 head = GetTransform()->GetPosition();
    std::vector<engine::Vector3> points = line->Points();
    for (size_t i = 0; i < points.size(); ++i) points[i] = head + end * (static_cast<float>(i) * inversePointCount);
    line->Points(points);

    const engine::Rect frame = GetFlipBookFrame();
    std::vector<engine::Vector2> uv = line->UV();
    // Each line point has two UV entries, one per edge. If the sizes do not match, the UVs stay as
    // they are.
    if (uv.size() == 2 * points.size()) {
        // Starting at uvStartDistance makes the texture slide into the target during run-in: with
        // length 10 and 3 already run in, the head samples 0.7 of the frame's width instead of its
        // right edge.
        float d = uvStartDistance;
        for (size_t i = 0; i < points.size(); ++i) {
            const float u = engine::Mathf::Lerp(frame.XMax(), frame.XMin(), d * inverseLength);
            uv[2 * i] = {u, frame.YMax()};
            uv[2 * i + 1] = {u, frame.YMin()};
            if (i + 1 < points.size()) d += engine::Vector3::Distance(points[i], points[i + 1]);
        }
        line->UV(uv);
    }
    line->UpdateMesh();
}

engine::Rect EnemyBulletTracer::GetFlipBookFrame() const {
    float x = uvSpace.x;
    float frameWidth = uvSpace.width;
    const float travel = travelVector.Magnitude();
    // Maps the texture over the whole flight path instead of the tail. With 40 to travel, a tail
    // of 10 and its end 30 from the target, x moves by 0.25 and the width shrinks to a quarter.
    // The test on travel prevents a division by zero.
    if (worldSpaceV && travel > 0.0f) {
        const engine::Vector3 tailEnd = GetTransform()->GetPosition() + end;
        x += 1.0f - engine::Vector3::Distance(tailEnd, target) / travel;
        frameWidth *= end.Magnitude() / travel;
    }
    // Frames are stacked along y: frame 2 of 4 in a space of height 1 starts at 0.5 and is 0.25
    // high.
    const float y = uvSpace.y + uvSpace.height * inverseFrameCount * static_cast<float>(flipBookFrame);
    return {x, y, frameWidth, uvSpace.height * inverseFrameCount};
}

float EnemyBulletTracer::GetInterceptionTime() {
    return projectileInfo.targetingInfo.GetInterceptionTime(GetTransform()->GetPosition(), GetTransform()->Forward() * instanceSpeed, 3);
}

// Shot, it detonates where it is and runs in; a tracer already running in stays as it is.
void EnemyBulletTracer::OnIntercepted() {
    if (!detonated) Detonate();
}

}  // namespace zorvik
