/*
 * Blends the camera node between its parent's pose and a pose worked out from the running moment's
 * subjects. Starting a moment just stores its parameters and start time; LateUpdate then computes
 * the weight and the average position afresh and writes the node's transform. The stored moment
 * stays in place after it has run out, when its weight is 0 and the target has no pull left. The
 * static calls reach the component through `instance`, which Awake sets, and do nothing before
 * that.
 */
#include "hero/CameraFocusMoment.h"

#include "enemies/Enemy.h"
#include "engine/core/Statics.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "levels/SequencedEnemy.h"

namespace zorvik {

engine::Ref<CameraFocusMoment> CameraFocusMoment::instance;

namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

const engine::ClassRegistration<CameraFocusMoment> registration{"CameraFocusMoment"};
const engine::Statics::Registration reset{"CameraFocusMoment", [] { CameraFocusMoment::instance.Reset(); }};

constexpr size_t kInitialSubjects = 10;
constexpr float kDampTime = 0.5f;
constexpr float kDampMaxSpeed = 100.0f;

}  // namespace

void CameraFocusMoment::StartFocusMomentStatic(const CameraFocusMomentParameters& moment) {
    if (CameraFocusMoment* focus = instance.Get()) focus->StartFocusMoment(moment);
}

void CameraFocusMoment::StartFocusMoment(const CameraFocusMomentParameters& moment) {
    // The position list grows but is not shrunk or cleared, so it may hold places from an earlier
    // moment. Resetting seenSubjects below is what keeps those out of the average. Both lists must
    // be at least as long as the subject list, since GetAveragePosition indexes them together.
    if (lastPositions.size() < moment.subjects.size()) lastPositions.resize(moment.subjects.size());
    parameters = moment;
    seenSubjects.assign(parameters.subjects.size(), false);
    // Must follow the copy of the parameters: GetTime picks its clock from them, and a start time
    // taken on the other clock would make the weight meaningless.
    startTime = GetTime();
}

void CameraFocusMoment::EndFocusMomentNow() {
    CameraFocusMoment* focus = instance.Get();
    if (!focus) return;
    CameraFocusMomentParameters& moment = focus->parameters;
    const float now = focus->GetTime();
    if (moment.duration > 0.0f && now > focus->startTime + moment.duration) return;
    // Moves the end to one blend length from now, so the blend out begins at this instant. An
    // open-ended moment started at 10 and ended at 13 with a blend of 0.5 gets a duration of 3.5:
    // it fades from 13 to 13.5.
    moment.duration = (now - focus->startTime) + moment.blendSpeed;
}

float CameraFocusMoment::GetTime() const {
    return static_cast<float>(parameters.realTime ? engine::Time::RealTime() : engine::Time::GameTime());
}

float CameraFocusMoment::Weight() const {
    const float now = GetTime();
    float weight = Mathf::InverseLerp(startTime, startTime + parameters.blendSpeed, now);
    if (parameters.duration > 0.0f) {
        const float end = startTime + parameters.duration;
        weight *= 1.0f - Mathf::InverseLerp(end - parameters.blendSpeed, end, now);
    }
    weight = Mathf::SmoothStep(0.0f, 1.0f, weight);
    // Applied after the easing, so the scalar sets the peak of the pull without bending the curve.
    if (parameters.alterInfluence) weight *= parameters.influenceScalar;
    return weight;
}

bool CameraFocusMoment::GetAveragePosition(Vector3& average) {
    Vector3 sum = Vector3::Zero();
    int count = 0;
    for (size_t i = 0; i < parameters.subjects.size(); ++i) {
        const engine::Transform* subject = parameters.subjects[i].Get();
        if (subject && subject->GetGameObject()->ActiveInHierarchy()) {
            // Remembering the place lets a subject that is later destroyed or switched off keep
            // its share of the average, so the camera does not jump when it goes.
            lastPositions[i] = subject->GetPosition();
            seenSubjects[i] = true;
        } else if (!seenSubjects[i]) {
            continue;  // never seen in this moment: no stale or zero position
        }
        sum += lastPositions[i];
        ++count;
    }
    // Enemies have no remembered place: one that has not spawned or is gone simply drops out of
    // the average.
    for (const engine::Ref<SequencedEnemy>& step : parameters.enemySubjects) {
        const SequencedEnemy* spawner = step.Get();
        const Enemy* enemy = spawner ? spawner->EnemyInstance() : nullptr;
        if (!enemy) continue;
        const engine::Rigidbody* body = enemy->Rigidbody.Get();
        sum += body ? body->GetPosition() : enemy->GetTransform()->GetPosition();
        ++count;
    }
    if (parameters.heroSubject)
        if (const Hero* hero = Hero::GetHero()) {
            sum += hero->GetTransform()->GetPosition();
            ++count;
        }
    // `average` is left untouched here, so the caller must check the result before reading it.
    if (count == 0) return false;
    average = count > 1 ? sum / static_cast<float>(count) : sum;
    return true;
}

void CameraFocusMoment::Awake() {
    parameters = CameraFocusMomentParameters::Default();
    lastPositions.assign(kInitialSubjects, Vector3::Zero());
    // The latest component to wake becomes the one the static calls use.
    instance = this;
}

void CameraFocusMoment::LateUpdate() {
    engine::Transform* node = GetTransform();
    const engine::Transform* parent = node->GetParent();
    if (!parent) return;
    // The same clock choice as in GetTime, so damping keeps moving in a real-time moment while
    // game time is slowed or stopped.
    const float delta = parameters.realTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    const float weight = Weight();
    const Vector3 parentPosition = parent->GetPosition();
    Vector3 average;
    const bool hasSubject = GetAveragePosition(average);

    if (parameters.focusMethod == CameraFocusMomentParameters::FocusMethod::Rotate) {
        Quaternion targetRotation = parent->GetRotation();
        // A subject exactly at the node gives no direction to look in; the parent's rotation then
        // stands in as the target.
        if (hasSubject && (average - node->GetPosition()).SqrMagnitude() > 0.0f)
            targetRotation = Quaternion::LookRotation(average - node->GetPosition());
        const Quaternion r = Quaternion::Slerp(parent->GetRotation(), targetRotation, weight);
        if (parameters.dampCamera) {
            const Vector3 current = node->GetEulerAngles();
            const Vector3 wanted = r.EulerAngles();
            // Pitch and yaw are damped as angles, which takes the short way across 360 degrees.
            // Roll keeps its current value.
            const float x = Mathf::SmoothDampAngle(current.x, wanted.x, xVelocity, kDampTime, Mathf::Infinity, delta);
            const float y = Mathf::SmoothDampAngle(current.y, wanted.y, yVelocity, kDampTime, Mathf::Infinity, delta);
            node->SetEulerAngles({x, y, current.z});
            node->SetPosition(Mathf::SmoothDamp(node->GetPosition(), parentPosition, cameraPanVelocity, kDampTime,
                                                kDampMaxSpeed, delta));
        } else {
            node->SetPositionAndRotation(parentPosition, r);
            // Drops the leftover speed, so a later damped moment does not begin with a lurch.
            cameraPanVelocity = Vector3::Zero();
        }
        return;
    }

    // With no subject the target is the parent itself, so the node stays on it.
    Vector3 targetPosition = parentPosition;
    if (hasSubject) {
        // Backs off from the average along the node's own view direction, which panning leaves
        // unchanged. With the average at (0, 0, 100), a view along +z and a distance of 40, the
        // target is (0, 0, 60); at weight 0.5 from a parent at the origin the node sits at (0, 0,
        // 30).
        targetPosition = average - node->Forward() * parameters.distanceFromSubject;
        // Stops the pan from taking the camera below its normal height.
        if (parameters.restrictY) targetPosition.y = Mathf::Max(targetPosition.y, parentPosition.y);
    }
    const Vector3 p = Vector3::Lerp(parentPosition, targetPosition, weight);
    if (parameters.dampCamera) {
        node->SetPosition(Mathf::SmoothDamp(node->GetPosition(), p, cameraPanVelocity, kDampTime, kDampMaxSpeed, delta));
    } else {
        node->SetPosition(p);
        cameraPanVelocity = Vector3::Zero();
    }
}

void CameraFocusMoment::OnDestroy() {
    // A newer component may have taken over `instance`; its registration must survive this one's
    // end.
    if (instance == this) instance.Reset();
}

}  // namespace zorvik
