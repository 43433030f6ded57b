#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/RandomGenerator.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
// Which scale shapes the emission: the whole hierarchy's, the object's own, or the shape only.
enum class ParticleSystemScalingMode { Hierarchy = 0, Local = 1, Shape = 2 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemShapeType { Sphere = 0, Hemisphere = 1, Cone = 4, Box = 5, Circle = 10 };

// A value that is one constant or drawn between two.
struct MinMaxCurve {
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    bool twoConstants = false;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}
    MinMaxCurve(float min, float max) : constantMin(min), constantMax(max), twoConstants(true) {}

    // The single constant (the upper one when two are set).
    float Constant() const { return constantMax; }
    void SetConstant(float value) { *this = MinMaxCurve(value); }
    float Evaluate(RandomGenerator& random) const {
        return twoConstants ? random.Range(constantMin, constantMax) : constantMax;
    }
};

// One live particle, its position and velocity in the system's simulation space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    uint32_t randomSeed = 0;

    float Age() const { return startLifetime - remainingLifetime; }
};

// Overrides for one emission; what is not set comes from the system.
struct EmitParams {
    std::optional<Vector3> position;  // in simulation space
    std::optional<Vector3> velocity;
    std::optional<float> startSize;
    std::optional<float> startLifetime;
    std::optional<Color> startColor;
};

struct ParticleBurst {
    float time = 0.0f;
    int minCount = 30;
    int maxCount = 30;
    int cycleCount = 1;  // 0 repeats for the whole duration
    float repeatInterval = 0.01f;

    ParticleBurst() = default;
    ParticleBurst(float time_, int count) : time(time_), minCount(count), maxCount(count) {}
    ParticleBurst(float time_, int min, int max) : time(time_), minCount(min), maxCount(max) {}
};

struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    MinMaxCurve startLifetime = 5.0f;
    MinMaxCurve startSpeed = 5.0f;
    MinMaxCurve startSize = 1.0f;
    Color startColor = Color::White();
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;
    bool playOnAwake = true;
    float gravityModifier = 0.0f;
    float simulationSpeed = 1.0f;
};

struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1.0f;
    float angle = 25.0f;             // cone spread in degrees
    Vector3 scale = Vector3::One();  // box size
    Vector3 position;                // offset of the shape from the system
};

struct EmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;

    int BurstCount() const { return static_cast<int>(bursts.size()); }
    ParticleBurst GetBurst(int index) const {
        return index >= 0 && index < BurstCount() ? bursts[static_cast<size_t>(index)] : ParticleBurst();
    }
    void SetBurst(int index, const ParticleBurst& burst) {
        if (index >= 0 && index < BurstCount()) bursts[static_cast<size_t>(index)] = burst;
    }
};

// Added to each particle's own velocity while it lives.
struct VelocityOverLifetimeModule {
    bool enabled = false;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    ParticleSystemSimulationSpace space = ParticleSystemSimulationSpace::Local;
};

// An acceleration on every particle.
struct ForceOverLifetimeModule {
    bool enabled = false;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    ParticleSystemSimulationSpace space = ParticleSystemSimulationSpace::Local;
};

// Trails behind particles, as data.
struct TrailModule {
    bool enabled = false;
    float lifetime = 1.0f;  // share of the particle's lifetime
    float minVertexDistance = 0.2f;
    bool worldSpace = false;
    float widthOverTrail = 1.0f;
};

}  // namespace engine
