#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class GrenadeProjectile;
class QFLineRenderer;
class Weapon;
struct TargetingInfo;

// The throwing arc of the grenade weapon it belongs to: while the trigger is held, a pooled line
// draws the ballistic path from the hand to the aimed point. It sweeps on at the press and fades
// back into its pool at the release or a cancel; each press takes a fresh line. A line the pool
// took back by itself (the end-of-level reclaim) is no longer this arc's to draw or return.
class GrenadeTrajectoryLine : public engine::Behaviour {
public:
    static constexpr int kPointCount = 10;

    // The launch point: the weapon's primary attachment.
    engine::Vector3 GetPosition() const;
    void StartTrajectoryLine(const engine::Ray& aimRay, const TargetingInfo& targetingInfo);
    void UpdateTrajectoryLine(const engine::Ray& aimRay, const TargetingInfo& targetingInfo);
    void EndTrajectoryLine(const engine::Ray& aimRay, const TargetingInfo& targetingInfo);
    void CancelTrajectoryLine();
    void KillLine();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Tuned fields.
    engine::Ref<Weapon> grenade;
    engine::Ref<GrenadeProjectile> grenadeProjectile;
    engine::Ref<QFLineRenderer> lineRendererTemplate;
    float transitionOnTime = 0.3f;
    float fadeOffTime = 0.3f;
    engine::Ref<QFLineRenderer> lineRenderer;

private:
    // The line in use while it is still the hand-out this arc was given; forgets it otherwise.
    QFLineRenderer* OwnLine();

    uint64_t lineHandOut = 0;
    std::vector<engine::Vector3> arc = std::vector<engine::Vector3>(kPointCount);
};

}  // namespace zorvik
