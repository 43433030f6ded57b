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

// The projectile of lightning weapons, and a lightning effect of its own for menus: it does not fly
// but stretches a flickering ribbon from its start to the target, sets off the warhead there after
// `detonateTime`, and goes back to the pool after `lifeTime`. The jagged look is a flip book whose
// rows are frames; two alpha curves fade it along its length and over its life.
class LightningBolt : public Projectile {
public:
    enum class AlphaCurveSampleType { Simple = 0, Repeat = 1 };

    LightningBolt() = default;
    // A clone copies the tuned fields; its run-time state starts fresh.
    LightningBolt(const LightningBolt& other);

    void OnProjectileLaunched(WeaponProjectileInfo newProjectileInfo) override;
    void OnProjectileUpdate() override;

    // Starts (or restarts) the bolt toward a point; menus call it on pooled bolts without a shot.
    void StartLightningEffect(const engine::Vector3& targetPosition);
    engine::Vector3 GetStartPosition() const;
    engine::Vector3 GetEndPosition() const;
    engine::Rect GetFlipBookFrame() const;
    void SetupLineRenderer();
    void UpdateLineRenderer();
    // Glass and splash surfaces along the bolt react, then the warhead goes off at the far end.
    void Detonate();

    void Awake() override;

    // Tuned fields.
    int pointCount = 10;
    float width = 0.5f;
    bool attachToMuzzel = false;
    bool attachToTarget = false;
    int flipBookFrameCount = 1;
    float flipBookRate = 0.1f;
    bool randomiseFrames = false;
    engine::Ref<QFLineRenderer> lineRenderer;
    engine::AnimationCurve startAlpha;
    engine::AnimationCurve endAlpha;
    AlphaCurveSampleType alphaCurveSampleType = AlphaCurveSampleType::Simple;
    float detonateTime = 0.0f;
    float lifeTime = 1.0f;
    bool realtime = false;

    // Run-time state.
    float inversePointCount = 1.0f;
    engine::Vector3 target;
    engine::Vector3 startPosition;
    float inverseFrameCount = 1.0f;
    float timeAlive = 0.0f;
    float flipBookFrameTimer = 0.0f;
    int flipBookFrame = 0;
    float startAlphaCurveDuration = 0.0f;
    float endAlphaCurveDuration = 0.0f;
    bool detonated = false;

private:
    // Scratch arrays handed to the line, sized once.
    std::vector<engine::Vector3> linePoints;
    std::vector<engine::Vector2> lineUV;
    std::vector<engine::Color> lineColours;
};

}  // namespace zorvik
