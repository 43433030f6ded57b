/*
 * Emits particle bursts by borrowing a system that other emitters may use too. Initialise fetches
 * the shared instance for the template from SharedParticleManager, either through the post-load
 * callback or on the first Emit. Emit saves the system's transform and start values, places and
 * scales it, emits through EmitCircular or EmitBatch, and restores what it saved. Enable, start,
 * the interval check in Update and outside callers all end in Emit.
 */
#include "audiofx/SharedParticleEmitter.h"

#include "audiofx/SharedParticleManager.h"
#include "core/runtime/GlobalSettings.h"
#include "core/runtime/LayerManager.h"
#include "core/startup/InitialisationController.h"
#include "core/time/TimeController.h"
#include "engine/io/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
// A pooled emitter hears of its reuse by these messages.
const engine::ClassRegistration<SharedParticleEmitter> registration{"SharedParticleEmitter", [](auto& c) {
    c.Method("Emit", &SharedParticleEmitter::Emit)
        .Method("OnEnable", &SharedParticleEmitter::OnEnable)
        .Method("Start", &SharedParticleEmitter::Start);
}};

// A range scaled at both ends, so a two-constant start value keeps its spread.
engine::MinMaxCurve Scaled(const engine::MinMaxCurve& curve, float scale) {
    // Works on a copy, so the caller's saved curve stays usable for the restore. A range of 2 to 4
    // at scale 1.5 becomes 3 to 6.
    engine::MinMaxCurve scaled = curve;
    scaled.constantMin *= scale;
    scaled.constantMax *= scale;
    return scaled;
}
}  // namespace

void SharedParticleEmitter::Awake() {
    // After start-up the lookup waits for the first burst.
    if (InitialisationController::PostLoadingCalled()) return;
    registered = true;
    InitialisationController::RegisterPostLoadMessageObject(this, &SharedParticleEmitter::Initialise);
}

void SharedParticleEmitter::OnDestroy() {
    if (!registered) return;
    registered = false;
    InitialisationController::UnregisterPostLoadMessageObject(this, &SharedParticleEmitter::Initialise);
}

void SharedParticleEmitter::Initialise() {
    // An early burst can get here before the post-load callback. Unregistering now keeps that
    // callback from arriving later, and leaves OnDestroy nothing to remove.
    if (registered) {
        registered = false;
        InitialisationController::UnregisterPostLoadMessageObject(this, &SharedParticleEmitter::Initialise);
    }
    if (intialised) return;
    // Set before the template check, so a missing template is logged once and later bursts stop
    // quietly at the null system in Emit.
    intialised = true;
    if (!particleSystemTemplate) {
        engine::Log::Error(GetGameObject()->GetName() + " SharedParticleEmitter has no particle system template set",
                           GetGameObject());
        return;
    }
    engine::ParticleSystem* system = SharedParticleManager::GetSharedParticleEffect(particleSystemTemplate.Get());
    particleSystemInstance = system;
    if (system) batchParticles.resize(static_cast<size_t>(system->main.maxParticles));
    systemTransform = system ? system->GetTransform() : GetTransform();
}

void SharedParticleEmitter::OnEnable() {
    if (emitOnEnable) Emit();
}

void SharedParticleEmitter::Start() {
    // Gives the velocity measurement a starting point; otherwise the first update would count the
    // distance from the default position as movement.
    lastPosition = GetTransform()->GetPosition();
    // The enable burst already covers the first appearance.
    if (emitOnStart && !emitOnEnable) Emit();
}

void SharedParticleEmitter::Update() {
    if (emitOnUpdate) UpdateEmissionInterval(static_cast<float>(engine::Time::GameTime()));
}

void SharedParticleEmitter::UpdateEmissionInterval(float time) {
    float interval = emissionInterval;
    if (velocityEmittion) {
        const engine::Vector3 position = GetTransform()->GetPosition();
        // Displacement times the inverse frame time gives units per second: 0.1 units in a 0.02
        // second frame is 0.1 * 50 = 5. The inherited share of the global movement is then taken
        // off.
        const engine::Vector3 velocity = (position - lastPosition) * TimeController::inverseDeltaRealtime -
                                         GlobalSettings::GlobalMovement * inheritGlobalMovementVelocity;
        // The curve maps speed to a factor on the interval: a value of 0.5 at the current speed
        // turns an interval of 1 into 0.5, which doubles the burst rate.
        interval *= speedFactor.Evaluate(velocity.Magnitude());
        lastPosition = position;
    }
    // The offset brings the first burst forward and leaves later gaps alone. With interval 1 and
    // offset 0.5, the first burst comes once time passes 0.5; at 0.51 lastEmission becomes 1.01,
    // so the next needs time above 1.51. A long frame gives one burst, with no catching up.
    if (lastEmission + interval < time + emissionStartOffset) {
        Emit();
        lastEmission = time + emissionStartOffset;
    }
}

void SharedParticleEmitter::Emit() {
    if (!intialised) Initialise();
    engine::ParticleSystem* system = particleSystemInstance.Get();
    engine::Transform* target = systemTransform.Get();
    if (!system || !target || GetGameObject()->GetLayer() == LayerManager::disabledLayer) return;
    const int count = burst.RandomRangeInt(engine::Random::Cosmetic());
    if (count <= 0) return;  // the shared system is left untouched

    // From here to the restoring lines at the end there must be no early return, or the next
    // emitter to borrow the system would inherit this one's scale and placement.
    const engine::MinMaxCurve startSpeed = system->main.startSpeed;
    const engine::MinMaxCurve startSize = system->main.startSize;
    // Saved in local terms, so the restore puts the system back relative to its parent.
    const engine::Vector3 localPosition = target->GetLocalPosition();
    const engine::Quaternion localRotation = target->GetLocalRotation();
    const engine::Vector3 localScale = target->GetLocalScale();

    const engine::Vector3 position = GetTransform()->GetPosition();
    const engine::Camera* camera = engine::Camera::Main();
    engine::Quaternion rotation = engine::Quaternion::Identity();
    switch (orientation) {
        case Orientation::Standard: break;
        case Orientation::InheritRotation: rotation = GetTransform()->GetRotation(); break;
        case Orientation::InheritCameraRotation:
            if (camera) rotation = camera->GetTransform()->GetRotation();
            break;
        case Orientation::FaceGlobalMovement:
            // The squared length is compared, so 0.1 means a speed of about 0.32. Below that the
            // movement gives no dependable direction and the camera's forward is used instead.
            if (GlobalSettings::GlobalMovement.SqrMagnitude() > 0.1f)
                rotation = engine::Quaternion::LookRotation(GlobalSettings::GlobalMovement);
            else if (camera)
                rotation = engine::Quaternion::LookRotation(camera->GetTransform()->Forward());
            break;
    }
    target->SetPositionAndRotation(position, rotation);

    float scale = particleSystemScale;
    // Replaces particleSystemScale and grows with distance to hold the apparent size: 20 units
    // away with a base distance of 10 gives scale 2.
    if (uniformScreenSize && camera)
        scale = engine::Vector3::Distance(position, camera->GetTransform()->GetPosition()) / uniformScreenSizeBaseDistance;
    target->SetLocalScale({scale, scale, scale});
    system->main.startSpeed = Scaled(startSpeed, scale);
    system->main.startSize = Scaled(startSize, scale);

    if (uniformCircularDistribution)
        EmitCircular(*system, count, startSpeed.Constant() * scale, startSize.Constant() * scale, scale);
    else
        EmitBatch(*system, count);

    system->main.startSize = startSize;
    system->main.startSpeed = startSpeed;
    target->SetLocalPosition(localPosition);
    target->SetLocalRotation(localRotation);
    target->SetLocalScale(localScale);
}

void SharedParticleEmitter::EmitCircular(engine::ParticleSystem& system, int count, float startSpeed, float startSize,
                                         float scale) {
    const engine::Transform* t = system.GetTransform();
    const bool local = system.main.simulationSpace == engine::ParticleSystemSimulationSpace::Local;
    const float radius = system.shape.radius * scale;
    // Emit returns early for a count of zero or less, so the division holds. Eight particles are
    // 45 degrees apart.
    const engine::Quaternion step = engine::Quaternion::AngleAxis(360.0f / static_cast<float>(count), engine::Vector3::Forward());
    engine::Vector3 direction = engine::Vector3::Up();
    for (int i = 0; i < count; ++i) {
        const engine::Vector3 offset = t->TransformDirection(direction).Normalized() * radius;
        engine::Vector3 at = t->GetPosition() + offset;
        engine::Vector3 velocity = offset.Normalized() * startSpeed;
        if (inheritGlobalMovementVelocity > 0.0f) velocity += GlobalSettings::GlobalMovement * inheritGlobalMovementVelocity;
        // Position and velocity were worked out in world space, and a system simulating locally
        // needs both in its own space.
        if (local) {
            at = t->InverseTransformPoint(at);
            velocity = t->InverseTransformDirection(velocity);
        }
        parameters.position = at;
        parameters.velocity = velocity;
        parameters.startSize = startSize;
        parameters.startLifetime = system.main.startLifetime.Constant();
        parameters.startColor = system.main.startColor;
        system.Emit(parameters, 1);
        direction = step * direction;
    }
}

void SharedParticleEmitter::EmitBatch(engine::ParticleSystem& system, int count) {
    const int points = static_cast<int>(batchEmitPoints.size());
    // The burst count applies per batch point: a burst of 2 with 3 points asks for 6 particles.
    system.Emit(points > 0 ? count * points : count);
    if (points == 0) return;
    // The buffer can be too small if the system was set through the setter, or its particle limit
    // was raised, after Initialise sized it.
    if (batchParticles.size() < static_cast<size_t>(system.main.maxParticles))
        batchParticles.resize(static_cast<size_t>(system.main.maxParticles));
    const int live = system.GetParticles(batchParticles.data(), static_cast<int>(batchParticles.size()));
    // Newest particles last: each batch point, from the last, takes the next block of new ones.
    int particle = live - 1;
    // With 10 live particles, a count of 2 and 3 points, point 2 takes indices 9 and 8, point 1
    // takes 7 and 6, and point 0 takes 5 and 4.
    for (int point = points - 1; point >= 0 && particle >= 0; --point) {
        const engine::Particle& newest = batchParticles[static_cast<size_t>(particle)];
        // A particle that has already lost lifetime is from an earlier burst and must not be
        // moved. This happens when the system emitted fewer than asked.
        if (newest.remainingLifetime < newest.startLifetime) continue;
        const engine::Transform* emitPoint = batchEmitPoints[static_cast<size_t>(point)].Get();
        // An empty point still uses up its block, with no offset, so the other points keep theirs.
        const engine::Vector3 offset = emitPoint ? emitPoint->GetLocalPosition() : engine::Vector3::Zero();
        for (int k = 0; k < count && particle >= 0; ++k, --particle)
            batchParticles[static_cast<size_t>(particle)].position += offset;
    }
    // The offsets were added to a copy, so they take effect only once written back.
    system.SetParticles(batchParticles.data(), live);
}

}  // namespace zorvik
