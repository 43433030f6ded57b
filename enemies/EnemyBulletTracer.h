#pragma once

#include "enemies/EnemyBullet.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class QFLineRenderer;

// An enemy bullet drawn as a streak: a head that flies straight at its aim point, moved each frame,
// and a line tail that grows behind it up to a fixed length, scrolls a flip-book texture and, once
// the head has reached the target and detonated, runs into the target until nothing is left. It
// keeps the straight bullet's danger-bullet hit test, contacts and deflection (which detonates it).
class EnemyBulletTracer : public EnemyBullet {
public:
    EnemyBulletTracer() = default;
    // A clone copies the tuned fields; its run-time state starts fresh.
    EnemyBulletTracer(const EnemyBulletTracer& other);

    void Awake() override;

    float GetInterceptionTime() override;
    void OnIntercepted() override;
    void OnProjectileFixedUpdate() override;
    void OnProjectileUpdate() override;
    void OnProjectileLaunched(WeaponProjectileInfo newProjectileInfo) override;
    // The tracer stays after detonating: its tail still has to run in.
    void OnDetonate() override {}

    void SetupLineRenderer();
    void UpdateLineRenderer();
    engine::Rect GetFlipBookFrame() const;

    engine::Vector3 End() const { return end; }
    float RemainingLength() const { return remainingLength; }

    // Tuned fields.
    bool isSeeker = false;
    int pointCount = 10;
    float length = 10.0f;
    float width = 0.5f;
    engine::Rect uvSpace{0.0f, 0.0f, 1.0f, 1.0f};
    bool worldSpaceV = false;
    engine::Ref<QFLineRenderer> lineRenderer;
    int flipBookFrameCount = 1;
    float flipBookRate = 0.1f;
    bool randomiseFrames = false;

    // Run-time state.
    engine::Vector3 end;
    float inversePointCount = 1.0f;
    float inverseLength = 1.0f;
    float inverseFrameCount = 1.0f;
    float uvStartDistance = 0.0f;
    engine::Vector3 target;
    engine::Vector3 travelVector;
    int flipBookFrame = 0;
    float flipBookFrameTimer = 0.0f;
    float remainingLength = 0.0f;

private:
    // The tuned values this tracer cannot fly with, or none.
    const char* Fault() const;

    bool warnedFault = false;
};

}  // namespace zorvik
