/*
 * Turns an animation state into its name or animator hash through static tables shared by all
 * callers.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "enemies/EnemyAnimationState.h"

namespace zorvik {

// The state names and their animator hashes, made once for every enemy.
class EnemyAnimationHelper {
public:
    // Must match EnemyAnimationState::Count; a new state also needs a name in PreHash.
    static constexpr int EnemyAnimationStateCount = 8;

    static const std::string& Name(EnemyAnimationState state);
    static uint32_t Hash(EnemyAnimationState state);
    static int Int(EnemyAnimationState state) { return static_cast<int>(state); }
    static int Int(EnemyAnimationLayer layer) { return static_cast<int>(layer); }
    static void PreHash();

    // Empty until PreHash has run. Name and Hash see to that, a direct read does not.
    static std::array<std::string, EnemyAnimationStateCount> EnemyAnimationStateNameValues;
    static std::array<uint32_t, EnemyAnimationStateCount> EnemyAnimationStateHashValues;
    static bool preHashed;
};

}  // namespace zorvik
