/*
 * Maps each hostage state to the animator hash of its name, through a table built on the first
 * call.
 */
#include "enemies/HostageAnimationHelper.h"

#include <array>

#include "engine/animation/Animator.h"

namespace zorvik {

uint32_t HostageAnimationHelper::Hash(HostageAnimationState state) {
    // Entries follow the enum's numbering, since the state is used as the index.
    static const std::array<uint32_t, static_cast<size_t>(HostageAnimationState::Count)> hashes = {
        engine::Animator::StringToHash("Spawn"), engine::Animator::StringToHash("Idle"),
        engine::Animator::StringToHash("Rescued"), engine::Animator::StringToHash("DefaultState")};
    const auto index = static_cast<size_t>(state);
    // Count or a negative value, which the cast makes huge, gives 0.
    return index < hashes.size() ? hashes[index] : 0u;
}

}  // namespace zorvik
