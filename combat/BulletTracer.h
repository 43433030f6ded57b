#pragma once

#include <vector>

#include "combat/Projectile.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Ref.h"

namespace engine {
class Renderer;
}

namespace zorvik {

class QFLineRenderer;

// A straight-flying shot drawn as a textured streak: the head flies like a bullet at the aim point
// while a ribbon line trails behind it up to a length scaled by how far the flight runs along the
// view. On arrival it detonates the warhead but stays: the tail runs into the hit point while the
// streak drifts with the scrolling world, widens and fades, and only then goes back to the pool.
// The texture scrolls with the distance flown and can cycle flip-book rows. All on game time.
class BulletTracer : public Projectile {
public:
    BulletTracer() = default;
    // A clone copies the tuned fields; its run-time state starts fresh.
    BulletTracer(const BulletTracer& other);

    float GetInterceptionTime() override;
    void OnProjectileLaunched(WeaponProjectileInfo newProjectileInfo) override;
    void OnProjectileUpdate() override;
    void OnPooled() override;

    void SetupLineRenderer();
    void UpdateLineRenderer();
    engine::Rect GetFlipBookFrame() const;
    // The warhead at the head; the tracer stays out until its tail has run in.
    void Detonate();

    void Awake() override;

    // Tuned fields.
    float speed = 50.0f;
    bool isSeeker = false;
    int pointCount = 10;
    float length = 10.0f;
    float width = 0.5f;
    engine::Rect uvSpace{0.0f, 0.0f, 1.0f, 1.0f};
    bool worldSpaceV = false;
    engine::Ref<QFLineRenderer> lineRenderer;

    // Run-time state of the streak.
    engine::Vector3 end;
    float inversePointCount = 1.0f;
    float inverseLength = 1.0f;
    float scaledLength = 1.0f;
    float uvStartDistance = 0.0f;
    engine::Vector3 target;
    engine::Vector3 travelVector;

    // Tuned flip book.
    int flipBookFrameCount = 1;
    float flipBookRate = 0.1f;
    bool randomiseFrames = false;
    int flipBookFrame = 0;
    float inverseFrameCount = 1.0f;
    float flipBookFrameTimer = 0.0f;

    // Tuned after-hit behaviour.
    float globalMovementScalarStart = 0.0f;
    float globalMovementScalarEnd = 0.0f;
    float globalMovementBlendTime = 0.5f;
    float globalWidthGrowth = 1.0f;
    float fadeDuration = 3.0f;
    bool clampLengthAsTotalRange = false;

    engine::Ref<engine::Renderer> streakRenderer;
    engine::Color alpha;
    engine::MaterialPropertyBlock fade;
    int colourId = 0;
    bool checkFXCollisions = false;
    float remainingLength = 0.0f;
    bool detonated = false;
    float detonateTime = 0.0f;
    float lineWidth = 0.4f;
    engine::Vector3 lastPointsEndPosition;
    float lastUVStartDistance = 0.0f;
    float lastUVLength = 0.0f;

private:
    void SetStreakColour(const engine::Color& colour);
    void AfterHit(float delta);

    // Scratch arrays handed to the line, sized once.
    std::vector<engine::Vector3> linePoints;
    std::vector<engine::Vector2> lineUV;
};

}  // namespace zorvik
