#pragma once

#include <vector>

#include "combat/Projectile.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class QFLineRenderer;

// A hit-scan shot drawn as a beam: it turns toward the aim point at launch but never moves, sets off
// the warhead at the aim point after `detonateTime`, draws a straight ribbon from the muzzle to the
// aim point fading along two alpha curves, and goes back to the pool after `lifeTime`. The beam's
// ends may follow the moving muzzle and the moving target. Game time.
class InstantRay : public Projectile {
public:
    InstantRay() = default;
    // A clone copies the tuned fields; its run-time state starts fresh.
    InstantRay(const InstantRay& other);

    void OnProjectileLaunched(WeaponProjectileInfo newProjectileInfo) override;
    void OnProjectileUpdate() override;

    engine::Vector3 GetStartPosition() const;
    engine::Vector3 GetEndPosition() const;
    void SetupLineRenderer();
    void UpdateLineRenderer();
    // The warhead at the end point, once per flight; the ray stays until its life is over.
    void Detonate();

    void Awake() override;

    // Tuned fields.
    int pointCount = 10;
    float width = 0.5f;
    bool attachToMuzzel = false;
    bool attachToTarget = false;
    engine::Rect uvSpace{0.0f, 0.0f, 1.0f, 1.0f};
    engine::Ref<QFLineRenderer> lineRenderer;
    engine::AnimationCurve startAlpha;
    engine::AnimationCurve endAlpha;
    float detonateTime = 0.0f;
    float lifeTime = 1.0f;

    // Run-time state.
    float inversePointCount = 1.0f;
    engine::Vector3 target;
    engine::Vector3 startPosition;
    float timeAlive = 0.0f;
    bool detonated = false;

private:
    // Scratch arrays handed to the line, sized once.
    std::vector<engine::Vector3> linePoints;
    std::vector<engine::Vector2> lineUV;
    std::vector<engine::Color> lineColours;
};

}  // namespace zorvik
