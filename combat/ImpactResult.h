#pragma once

#include "combat/ImpactInfo.h"
#include "combat/ImpactType.h"

namespace zorvik {

// The outcome of one hit on its target. A plain value; `victomType` None marks the empty result,
// which callers treat as a miss.
struct ImpactResult {
    // The damage handed to the target's Health (after its multiplier and head bonus), not the
    // amount finally removed.
    float damage = 0.0f;
    float force = 0.0f;
    ImpactInfo impactInfo;
    bool wasKilled = false;
    bool isAlive = false;
    VictomType victomType = VictomType::None;

    // The empty result of an all-zero hit.
    ImpactResult() = default;
    // The empty result of `impactInfo`.
    explicit ImpactResult(const ImpactInfo& impactInfo_) : impactInfo(impactInfo_) {}

    bool IsValid() const { return victomType != VictomType::None; }
};

}  // namespace zorvik
