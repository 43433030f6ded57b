#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/RandomGenerator.h"
#include "engine/particles/ParticleSystemModules.h"
#include "engine/render/detail/NotCopied.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
// Keeps every particle system (and every clone of one) in the simulation list.
class ParticleSystemEntry : public Component {
protected:
    ParticleSystemEntry();
    ParticleSystemEntry(const ParticleSystemEntry& other);
};
}  // namespace detail

// A particle system simulated headless on game time: it emits by rate and bursts while playing,
// moves its particles and ends their lives, so counts and ages are true every frame. Draws come
// from a generator of its own, seeded by randomSeed, so runs repeat exactly.
class ParticleSystem : public detail::ParticleSystemEntry {
public:
    MainModule main;
    ShapeModule shape;
    EmissionModule emission;
    VelocityOverLifetimeModule velocityOverLifetime;
    ForceOverLifetimeModule forceOverLifetime;
    TrailModule trails;

    // Starts (or resumes) playing; a stopped system starts its duration over.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Playing and still to emit, or particles alive.
    bool IsAlive(bool withChildren = true) const;
    bool IsPlaying() const { return playing && !paused; }
    bool IsPaused() const { return paused; }
    bool IsStopped() const { return !playing && LiveCount() == 0; }
    bool IsEmitting() const;
    int ParticleCount() const { return static_cast<int>(LiveCount()); }
    // Playback position within the duration.
    float GetTime() const { return time; }

    // Emits `count` particles as the system would, from its transform and shape as they are now.
    void Emit(int count);
    // Emits with overrides; what is not overridden comes from the system.
    void Emit(const EmitParams& params, int count);

    // Copies live particles into the caller's buffer; returns how many were written.
    int GetParticles(Particle* buffer, int size) const;
    int GetParticles(std::vector<Particle>& buffer) const;
    // Replaces the live particles (those without remaining life are dropped).
    void SetParticles(const Particle* buffer, int count);
    void SetParticles(const std::vector<Particle>& buffer) { SetParticles(buffer.data(), static_cast<int>(buffer.size())); }
    // A particle's position in world space.
    Vector3 WorldPosition(const Particle& particle) const;

    // Advances by `t` seconds at once, playing if it was not and leaving automatic stepping paused.
    // `restart` never resets the system: repeated calls keep advancing it.
    void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);

    uint32_t GetRandomSeed() const { return randomSeed; }
    void SetRandomSeed(uint32_t seed);

    void OnEnable() override;
    void OnDisable() override;

    // Engine side: one step of the automatic simulation (the frame's particle delta).
    void StepFrame(float deltaTime);
    static void SimulateAll(float deltaTime);

private:
    std::vector<ParticleSystem*> Family(bool withChildren) const;
    void Step(float dt);
    void Advance(float dt);
    void EmitOver(float dt);
    // The transform's world pose, read once per emission call rather than per particle.
    struct EmitFrame {
        bool world = false;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::One();
    };
    EmitFrame CurrentEmitFrame() const;
    void EmitOne(float age, const EmitParams* overrides, const EmitFrame& frame);
    Vector3 ShapeScale() const;
    size_t LiveCount() const { return motions.size() - firstLive; }
    void ClearParticles();
    void PushParticle(const Particle& particle);
    Particle ParticleAt(size_t index) const;

    // A particle is kept in two parallel lists: what the step reads and writes every frame, and what
    // only readers ask for, so the step streams half the memory. The particles before `firstLive`
    // are dead ones not yet dropped: the oldest die first, and moving the start past them is cheaper
    // than moving every particle after them each frame.
    struct Motion {
        Vector3 position;
        Vector3 velocity;
        float remainingLifetime;
    };
    struct Look {
        float startLifetime;
        float startSize;
        Color startColor;
        uint32_t randomSeed;
    };
    std::vector<Motion> motions;
    std::vector<Look> looks;
    size_t firstLive = 0;
    RandomGenerator random;
    uint32_t randomSeed = 0;
    std::vector<int> burstCycles;
    float time = 0.0f;
    float rateCarry = 0.0f;
    bool playing = false;
    bool paused = false;
    bool finishedEmitting = false;
    detail::NotCopied<bool> pendingAutoPlay;
};

}  // namespace engine
