#pragma once

#include <array>
#include <cstdint>

#include "combat/Warhead.h"
#include "engine/physics/Physics.h"

namespace zorvik {

class Shootable;

// The hitscan warhead: resolves the hit along the shot ray from just behind the arrival point,
// with the always-hit rule, aim assist, pass-through by `shotPower` and one hit per body.
// Allocates nothing: the hits and the body table live in shared static arrays.
class CameraRayWarhead : public Warhead {
public:
    static constexpr int kMaxHits = 32;

    struct ShootableHitInfo {
        engine::Ref<Shootable> shootable;
        int32_t hitDepth = 0;
        engine::Vector3 hitNormal;
        engine::Vector3 hitPoint;
    };

    CameraRayWarhead();
    CameraRayWarhead(const CameraRayWarhead& other);

    // Scene data.
    float radius = 0.1f;
    float maxDistance = 10.0f;
    float bias = -0.5f;
    bool debugWarhead = false;

    static int32_t hitInfoCount;
    static std::array<engine::RaycastHit, kMaxHits> hitInfos;
    static int32_t shootablesHitCount;
    static std::array<ShootableHitInfo, kMaxHits> shootableHitInfo;

private:
    void OnDetonate(const WeaponProjectileInfo& projectileInfo, const engine::Vector3& position,
                    const engine::Quaternion& rotation);
};

}  // namespace zorvik
