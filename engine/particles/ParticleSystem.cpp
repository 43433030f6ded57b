/*
 * Steps the registered particle systems once per frame from a simulation hook. A step first ages
 * and moves the particles already there, then emits new ones that are born with their share of the
 * step behind them. Play, Pause and Stop mostly set flags that the next step reads, while Simulate
 * runs steps itself and leaves the system paused. Particle data sits in two parallel lists sharing
 * one index and one start offset, so whatever changes one list must change the other. Random
 * values come from one generator per system, so the order of draws is part of the result.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameHooks.h"
#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/render/detail/LiveList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
detail::LiveList& Systems() {
    static detail::LiveList list;
    return list;
}
const Statics::Registration reset{"ParticleSystems", [] { Systems().Clear(); }};
const FrameHooks::Registration step{FramePhase::Simulation, "Particles", [] {
                                        float dt = Time::DeltaTime();
                                        const float cap = Time::MaximumParticleDeltaTime();
                                        // Time above the cap is dropped, not caught up later: with
                                        // a cap of 0.03, a frame of 0.5 advances particles by
                                        // 0.03. A cap of zero or less means no limit.
                                        if (cap > 0.0f && dt > cap) dt = cap;
                                        ParticleSystem::SimulateAll(dt);
                                    }};
const ClassRegistration<ParticleSystem> registration{"ParticleSystem", [](auto& c) {
                                                         c.Method("Play", &ParticleSystem::Play)
                                                             .Method("Clear", &ParticleSystem::Clear)
                                                             .Method("Emit", static_cast<void (ParticleSystem::*)(int)>(&ParticleSystem::Emit));
                                                     }};

// Remaining lifetimes this small count as ended, so float steps that sum to the lifetime end it.
constexpr float kLifeEpsilon = 1e-4f;
constexpr float kGravity = -9.81f;
constexpr float kDegreesToRadians = 0.017453292f;
}  // namespace

namespace detail {
ParticleSystemEntry::ParticleSystemEntry() { Systems().Add(GetInstanceId()); }
// A clone is not built through the default constructor, so the copy has to register itself too.
ParticleSystemEntry::ParticleSystemEntry(const ParticleSystemEntry& other) : Component(other) {
    Systems().Add(GetInstanceId());
}
}  // namespace detail

void ParticleSystem::SimulateAll(float deltaTime) {
    std::vector<ParticleSystem*> all;
    Systems().Collect(all);
    // Handles are made before the first step and tested just before each turn, so a system that
    // goes away during another's step is skipped.
    const std::vector<Ref<ParticleSystem>> handles(all.begin(), all.end());
    for (const Ref<ParticleSystem>& system : handles)
        if (system && system->IsLive()) system->StepFrame(deltaTime);
}

// Only marks the wish to play; StepFrame acts on it, so a playOnAwake changed between enabling and
// the next step still counts.
void ParticleSystem::OnEnable() { pendingAutoPlay.value = true; }
void ParticleSystem::OnDisable() { pendingAutoPlay.value = false; }

void ParticleSystem::StepFrame(float deltaTime) {
    if (pendingAutoPlay.value) {
        pendingAutoPlay.value = false;
        // Only this system is started, as every other one carries its own pending flag. It happens
        // before the step, so emission begins in the same frame.
        if (main.playOnAwake && !playing) Play(false);
    }
    if (paused) return;
    Step(deltaTime * main.simulationSpeed);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    if (!withChildren || !GetGameObject()) return {const_cast<ParticleSystem*>(this)};
    std::vector<ParticleSystem*> family = GetGameObject()->GetComponentsInChildren<ParticleSystem>(true);
    // The caller's own system is put in front if the search did not return it, so an operation on
    // the family always reaches this one. The const_cast lets const queries share the list with
    // methods that change it.
    if (std::find(family.begin(), family.end(), this) == family.end()) family.insert(family.begin(), const_cast<ParticleSystem*>(this));
    return family;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren)) {
        s->pendingAutoPlay.value = false;
        // Resuming keeps the time, the rate carry and the burst counts, so emission goes on where
        // it was paused.
        if (s->paused) {
            s->paused = false;
            s->playing = true;
            continue;
        }
        // Still true for a single run that has finished emitting but has particles left, so Play
        // changes nothing until they are gone or Stop is called.
        if (s->playing) continue;
        s->playing = true;
        s->time = 0.0f;
        s->rateCarry = 0.0f;
        s->finishedEmitting = false;
        s->burstCycles.assign(s->emission.bursts.size(), 0);
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren))
        if (s->playing) s->paused = true;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    for (ParticleSystem* s : Family(withChildren)) {
        s->pendingAutoPlay.value = false;
        s->playing = false;
        // StepFrame returns early for a paused system, so this must be cleared for the remaining
        // particles to go on moving and dying after the stop.
        s->paused = false;
        s->finishedEmitting = true;
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) s->ClearParticles();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren)) s->ClearParticles();
}

void ParticleSystem::ClearParticles() {
    motions.clear();
    looks.clear();
    // Must go back to 0 with the lists: LiveCount subtracts it from an unsigned size and would
    // wrap round.
    firstLive = 0;
}

void ParticleSystem::PushParticle(const Particle& particle) {
    motions.push_back({particle.position, particle.velocity, particle.remainingLifetime});
    looks.push_back({particle.startLifetime, particle.startSize, particle.startColor, particle.randomSeed});
}

// The index counts live particles only and must be below LiveCount; nothing is checked here.
Particle ParticleSystem::ParticleAt(size_t index) const {
    const Motion& motion = motions[firstLive + index];
    const Look& look = looks[firstLive + index];
    Particle p;
    p.position = motion.position;
    p.velocity = motion.velocity;
    p.startLifetime = look.startLifetime;
    p.remainingLifetime = motion.remainingLifetime;
    p.startSize = look.startSize;
    p.startColor = look.startColor;
    p.randomSeed = look.randomSeed;
    return p;
}

bool ParticleSystem::IsEmitting() const { return playing && !finishedEmitting; }

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const ParticleSystem* s : Family(withChildren))
        if (s->IsEmitting() || s->LiveCount() > 0) return true;
    return false;
}

void ParticleSystem::SetRandomSeed(uint32_t seed) {
    randomSeed = seed;
    random.InitState(static_cast<int>(seed));
}

void ParticleSystem::Simulate(float t, bool withChildren, bool /*restart*/, bool fixedTimeStep) {
    for (ParticleSystem* s : Family(withChildren)) {
        if (!s->playing || s->paused) {
            s->Play(false);
        }
        // Set before the test of t, so a call with t of zero still starts the system and leaves it
        // paused. The steps below run in spite of the flag, which only StepFrame looks at, and
        // without simulationSpeed.
        s->paused = true;
        if (t <= 0.0f) continue;
        // With a fixed step of 0.02, a t of 0.05 runs as 0.02, 0.02 and 0.01; without fixed steps
        // it is one step of 0.05.
        const float stepLength = fixedTimeStep ? Time::FixedDeltaTime() : t;
        float left = t;
        // A whole number of steps is taken as such, so no sliver step follows.
        while (left > stepLength * 1e-3f) {
            const float dt = left < stepLength ? left : stepLength;
            s->Step(dt);
            left -= dt;
        }
    }
}

void ParticleSystem::Step(float dt) {
    if (dt <= 0.0f) return;
    // Must come before emission, because EmitOne already ages new particles by their part of dt
    // and they would otherwise be aged twice. It also frees places under maxParticles, and it runs
    // for stopped systems so that their particles die out.
    Advance(dt);
    if (playing && !finishedEmitting) EmitOver(dt);
    // A finished system stops by itself once its last particle is gone.
    if (playing && finishedEmitting && LiveCount() == 0) playing = false;
}

void ParticleSystem::Advance(float dt) {
    const Transform* t = GetTransform();
    const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    // Forces and velocities into simulation space.
    const auto toSimulation = [&](const Vector3& v, ParticleSystemSimulationSpace space) {
        // A vector already in the simulation's space, or a system without a transform, needs no
        // turning.
        if (!t || space == main.simulationSpace) return v;
        return world ? t->TransformDirection(v) : t->InverseTransformDirection(v);
    };
    Vector3 acceleration;
    if (main.gravityModifier != 0.0f)
        acceleration += toSimulation({0.0f, kGravity * main.gravityModifier, 0.0f}, ParticleSystemSimulationSpace::World);
    if (forceOverLifetime.enabled)
        acceleration += toSimulation({forceOverLifetime.x, forceOverLifetime.y, forceOverLifetime.z}, forceOverLifetime.space);
    // Added to the movement only and never stored in a particle's velocity, so its effect ends
    // when the module is switched off, while acceleration builds up in the velocity.
    Vector3 extraVelocity;
    if (velocityOverLifetime.enabled)
        extraVelocity = toSimulation({velocityOverLifetime.x, velocityOverLifetime.y, velocityOverLifetime.z},
                                     velocityOverLifetime.space);
    const Vector3 deltaVelocity = acceleration * dt;

    const size_t count = motions.size();
    Motion* motion = motions.data();
    // The particles that die first lie first: they only move the start.
    size_t i = firstLive;
    while (i < count && motion[i].remainingLifetime - dt <= kLifeEpsilon) ++i;
    firstLive = i;
    // Survivors slide down over the dead in their old order. With lifetimes 0.05, 0.5, 0.05, 0.5
    // and a dt of 0.1, firstLive becomes 1, the fourth particle moves into the third place and the
    // lists shrink to 3, two of them live.
    size_t kept = i;
    for (; i < count; ++i) {
        Motion m = motion[i];
        m.remainingLifetime -= dt;
        if (m.remainingLifetime <= kLifeEpsilon) continue;
        // Velocity is updated first, so the move already uses the new one: from rest, an
        // acceleration of -10 over 0.1 gives -1 and a move of -0.1.
        m.velocity += deltaVelocity;
        m.position += (m.velocity + extraVelocity) * dt;
        if (kept != i) looks[kept] = looks[i];
        motion[kept++] = m;
    }
    motions.resize(kept);
    looks.resize(kept);
    // Dropped once they are as many as the live ones, so each particle is moved about once.
    if (firstLive > 0 && firstLive >= kept - firstLive) {
        // With 60 dead before 50 live, the 50 are moved down; with 40 dead before 50, nothing
        // moves yet. When none are live, both lists end up empty.
        motions.erase(motions.begin(), motions.begin() + static_cast<std::ptrdiff_t>(firstLive));
        looks.erase(looks.begin(), looks.begin() + static_cast<std::ptrdiff_t>(firstLive));
        firstLive = 0;
    }
}

void ParticleSystem::EmitOver(float dt) {
    if (!emission.enabled) {
        // The clock runs on without emission, so a single run still ends and a loop still wraps:
        // with a duration of 5, time 4.9 and dt 0.3 lead to 0.2.
        time += dt;
        if (time >= main.duration) {
            if (main.loop)
                time = std::fmod(time, main.duration > 0.0f ? main.duration : 1.0f);
            else
                finishedEmitting = true;
        }
        return;
    }
    // The lower bound keeps every span below above zero, so the loop always gets through dt even
    // with a duration of 0.
    const float duration = main.duration > 1e-4f ? main.duration : 1e-4f;
    // The number of bursts can change during play; the counts then start again, and firings that
    // lie before the current span are counted below without emitting.
    if (burstCycles.size() != emission.bursts.size()) burstCycles.assign(emission.bursts.size(), 0);
    // At the end of the duration a loop starts over and a single run stops emitting.
    const auto atEnd = [&] {
        // The slack keeps float rounding from leaving a tiny last span. True is returned only when
        // emission is over; a loop rewinds and carries on.
        if (time < duration - 1e-6f) return false;
        if (!main.loop) {
            time = duration;
            finishedEmitting = true;
            return true;
        }
        time = 0.0f;
        std::fill(burstCycles.begin(), burstCycles.end(), 0);
        return false;
    };
    float done = 0.0f;  // of dt, spent
    const EmitFrame frame = CurrentEmitFrame();
    while (done < dt) {
        if (atEnd()) return;
        // A step that crosses the end is split there: with a duration of 1, time 0.9 and dt 0.3
        // give spans of 0.1 and 0.2.
        const float span = std::min(dt - done, duration - time);
        const float t0 = time, t1 = time + span;
        // Each particle is aged by the part of the step after its emission time.
        const float rate = emission.rateOverTime.Evaluate(random);
        // The fraction is carried over, so low rates still emit: at rate 10 and spans of 0.016,
        // each adds 0.16, and the seventh reaches 1.12, emitting one and keeping 0.12.
        rateCarry += rate * span;
        const int byRate = static_cast<int>(rateCarry);
        rateCarry -= static_cast<float>(byRate);
        for (int i = 0; i < byRate; ++i) {
            // Spreads the particles evenly inside the span: three in 0.04 are born at 0.01, 0.02
            // and 0.03.
            const float at = span * static_cast<float>(i + 1) / static_cast<float>(byRate + 1);
            EmitOne(dt - done - at, nullptr, frame);
        }
        for (size_t b = 0; b < emission.bursts.size(); ++b) {
            const ParticleBurst& burst = emission.bursts[b];
            const float interval = burst.repeatInterval > 1e-4f ? burst.repeatInterval : 1e-4f;
            // A cycleCount of 0 repeats until the duration ends. The minimum interval above makes
            // fireAt grow, which is what ends this loop.
            while (burst.cycleCount == 0 || burstCycles[b] < burst.cycleCount) {
                const float fireAt = burst.time + interval * static_cast<float>(burstCycles[b]);
                // The span includes its start but not its end, so a burst due exactly at t1 is
                // left to the next span, and one at or after the duration does not fire.
                if (fireAt >= t1 || fireAt >= duration) break;
                ++burstCycles[b];
                if (fireAt < t0) continue;  // passed before this step (a time set by hand)
                // The two counts may be given in either order; equal ones take no random draw.
                const int lo = std::min(burst.minCount, burst.maxCount), hi = std::max(burst.minCount, burst.maxCount);
                const int n = lo == hi ? lo : random.Range(lo, hi + 1);
                for (int i = 0; i < n; ++i) EmitOne(dt - done - (fireAt - t0), nullptr, frame);
            }
        }
        done += span;
        time = t1;
    }
    // Catches an end reached by the last span, so that Step can see finishedEmitting within this
    // same step.
    atEnd();
}

Vector3 ParticleSystem::ShapeScale() const {
    const Transform* t = GetTransform();
    if (!t) return Vector3::One();
    return main.scalingMode == ParticleSystemScalingMode::Local ? t->GetLocalScale() : t->GetLossyScale();
}

ParticleSystem::EmitFrame ParticleSystem::CurrentEmitFrame() const {
    EmitFrame frame;
    const Transform* t = GetTransform();
    // Without a transform or in local space the default frame is enough, since EmitOne reads the
    // pose only when world is set.
    frame.world = main.simulationSpace == ParticleSystemSimulationSpace::World && t;
    if (!frame.world) return frame;
    frame.position = t->GetPosition();
    frame.rotation = t->GetRotation();
    frame.scale = ShapeScale();
    return frame;
}

void ParticleSystem::EmitOne(float age, const EmitParams* overrides, const EmitFrame& frame) {
    // A full system returns before any draw, so refused particles do not advance the generator.
    if (static_cast<int>(LiveCount()) >= main.maxParticles) return;
    Vector3 position, direction = Vector3::Forward();
    if (shape.enabled) {
        switch (shape.shapeType) {
            case ParticleSystemShapeType::Sphere:
            case ParticleSystemShapeType::Hemisphere: {
                position = random.InsideUnitSphere() * shape.radius;
                if (shape.shapeType == ParticleSystemShapeType::Hemisphere) position.z = std::fabs(position.z);
                // Particles fly outwards from the centre; one almost at the centre has no usable
                // direction and gets a random one.
                direction = position.SqrMagnitude() > 1e-12f ? position.Normalized() : random.OnUnitSphere();
                break;
            }
            case ParticleSystemShapeType::Cone: {
                const Vector2 disc = random.InsideUnitCircle();
                position = Vector3(disc.x * shape.radius, disc.y * shape.radius, 0.0f);
                // The tilt grows from none at the centre to the full angle at the rim: at 45
                // degrees, a rim point (1, 0) gives (1, 0, 1) before normalising. Using disc
                // instead of position keeps the spread when the radius is 0.
                const float spread = std::tan(shape.angle * kDegreesToRadians);
                direction = Vector3(disc.x * spread, disc.y * spread, 1.0f).Normalized();
                break;
            }
            case ParticleSystemShapeType::Box:
                position = Vector3((random.Value() - 0.5f) * shape.scale.x, (random.Value() - 0.5f) * shape.scale.y,
                                   (random.Value() - 0.5f) * shape.scale.z);
                break;
            case ParticleSystemShapeType::Circle: {
                const Vector2 disc = random.InsideUnitCircle();
                position = Vector3(disc.x * shape.radius, disc.y * shape.radius, 0.0f);
                direction = position.SqrMagnitude() > 1e-12f ? position.Normalized() : Vector3::Right();
                break;
            }
        }
        // Added after the direction is worked out, so moving the shape does not bend the flight.
        position += shape.position;
    }

    Particle p;
    p.startLifetime = main.startLifetime.Evaluate(random);
    const float speed = main.startSpeed.Evaluate(random);
    p.startSize = main.startSize.Evaluate(random);
    p.startColor = main.startColor;
    p.randomSeed = random.NextUInt();
    if (frame.world) {
        // Scale, rotation and position apply in that order; the velocity below is rotated but not
        // scaled.
        p.position = frame.position + frame.rotation * Vector3::Scale(frame.scale, position);
        p.velocity = frame.rotation * direction * speed;
    } else {
        // The transform (its scale included) places local particles when they are read.
        p.position = position;
        p.velocity = direction * speed;
    }
    // Applied after all draws, so overriding a value does not shift the random sequence. An
    // overriding position or velocity is taken as given, in simulation space.
    if (overrides) {
        if (overrides->position) p.position = *overrides->position;
        if (overrides->velocity) p.velocity = *overrides->velocity;
        if (overrides->startSize) p.startSize = *overrides->startSize;
        if (overrides->startLifetime) p.startLifetime = *overrides->startLifetime;
        if (overrides->startColor) p.startColor = *overrides->startColor;
    }
    // A particle born 0.03 before the end of the step starts with 0.03 less to live and is moved
    // that far along its velocity; one whose life would already be over is not stored.
    p.remainingLifetime = p.startLifetime - age;
    if (p.remainingLifetime <= kLifeEpsilon) return;
    p.position += p.velocity * age;
    PushParticle(p);
}

// Works whether or not the system is playing; the particles get an age of 0 and first move in the
// next step.
void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    const EmitFrame frame = CurrentEmitFrame();
    for (int i = 0; i < count; ++i) EmitOne(0.0f, nullptr, frame);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    if (count <= 0) return;
    const EmitFrame frame = CurrentEmitFrame();
    for (int i = 0; i < count; ++i) EmitOne(0.0f, &params, frame);
}

int ParticleSystem::GetParticles(Particle* buffer, int size) const {
    if (!buffer || size <= 0) return 0;
    const int n = std::min(size, ParticleCount());
    for (int i = 0; i < n; ++i) buffer[i] = ParticleAt(static_cast<size_t>(i));
    return n;
}

int ParticleSystem::GetParticles(std::vector<Particle>& buffer) const {
    const size_t n = LiveCount();
    // The buffer takes exactly the live count, so longer earlier contents are cut off.
    buffer.resize(n);
    for (size_t i = 0; i < n; ++i) buffer[i] = ParticleAt(i);
    return ParticleCount();
}

void ParticleSystem::SetParticles(const Particle* buffer, int count) {
    // Comes before the null test, so a null buffer leaves the system empty. Entries without
    // remaining life do not use up room under maxParticles.
    ClearParticles();
    if (!buffer) return;
    for (int i = 0; i < count && static_cast<int>(LiveCount()) < main.maxParticles; ++i)
        if (buffer[i].remainingLifetime > kLifeEpsilon) PushParticle(buffer[i]);
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    const Transform* t = GetTransform();
    if (main.simulationSpace == ParticleSystemSimulationSpace::World || !t) return particle.position;
    // Uses the transform as it is now, so local particles follow their object when it moves.
    return t->TransformPoint(particle.position);
}

}  // namespace engine
