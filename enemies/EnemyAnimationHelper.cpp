/*
 * Keeps two tables indexed by animation state, one of names and one of the animator's hashes of
 * those names. Both lookups call PreHash first, so callers need no set-up step and the hashing is
 * done once.
 */
#include "enemies/EnemyAnimationHelper.h"

#include "engine/animation/Animator.h"

namespace zorvik {

std::array<std::string, EnemyAnimationHelper::EnemyAnimationStateCount> EnemyAnimationHelper::EnemyAnimationStateNameValues;
std::array<uint32_t, EnemyAnimationHelper::EnemyAnimationStateCount> EnemyAnimationHelper::EnemyAnimationStateHashValues{};
bool EnemyAnimationHelper::preHashed = false;

void EnemyAnimationHelper::PreHash() {
    if (preHashed) return;
    preHashed = true;
    // The order must follow the enum's values, because the state's number is the index: Attack is
    // 2, so its name stands third.
    static const char* const names[EnemyAnimationStateCount] = {"Default", "Spawn", "Attack", "Idle",
                                                                "Shoot",   "Static", "Death", "Despawn"};
    for (int i = 0; i < EnemyAnimationStateCount; ++i) {
        EnemyAnimationStateNameValues[i] = names[i];
        EnemyAnimationStateHashValues[i] = engine::Animator::StringToHash(names[i]);
    }
}

const std::string& EnemyAnimationHelper::Name(EnemyAnimationState state) {
    PreHash();
    static const std::string none;
    const int index = Int(state);
    // Negative values and Count (8) fall outside the table and get the shared empty string, so the
    // returned reference stays valid.
    return index >= 0 && index < EnemyAnimationStateCount ? EnemyAnimationStateNameValues[index] : none;
}

uint32_t EnemyAnimationHelper::Hash(EnemyAnimationState state) {
    PreHash();
    const int index = Int(state);
    return index >= 0 && index < EnemyAnimationStateCount ? EnemyAnimationStateHashValues[index] : 0u;
}

}  // namespace zorvik
