/*
 * Maps each MotorbikeAnimationState to its animator name and name hash by using the enum value as
 * an array index. The hashes are computed from the names on first use and then reused.
 */
#include "hero/MotobikeAnimationHelper.h"

#include <array>

#include "engine/animation/AnimatorHash.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
constexpr int kCount = static_cast<int>(MotorbikeAnimationState::Count);
// Order must follow the enum values: Wheelie is 3 and so is its index here. A state added before
// Count without a name would leave a null entry to be hashed.
constexpr std::array<const char*, kCount> kNames{"Idle", "Ride", "Jump", "Wheelie", "RampDismount"};

const engine::EnumRegistration<MotorbikeAnimationState> names{
    "MotorbikeAnimationState",
    {{"Idle", MotorbikeAnimationState::Idle},
     {"Ride", MotorbikeAnimationState::Ride},
     {"Jump", MotorbikeAnimationState::Jump},
     {"Wheelie", MotorbikeAnimationState::Wheelie},
     {"RampDismount", MotorbikeAnimationState::RampDismount}}};

const std::array<uint32_t, kCount>& Hashes() {
    static const std::array<uint32_t, kCount> hashes = [] {
        std::array<uint32_t, kCount> made{};
        for (int i = 0; i < kCount; ++i)
            made[static_cast<size_t>(i)] = engine::AnimatorHash(kNames[static_cast<size_t>(i)]);
        return made;
    }();
    return hashes;
}
}  // namespace

uint32_t MotobikeAnimationHelper::Hash(const MotorbikeAnimationState state) {
    const int index = static_cast<int>(state);
    // Count and other out-of-range values give 0 instead of reading past the array.
    return index >= 0 && index < kCount ? Hashes()[static_cast<size_t>(index)] : 0u;
}

const char* MotobikeAnimationHelper::Name(const MotorbikeAnimationState state) {
    const int index = static_cast<int>(state);
    return index >= 0 && index < kCount ? kNames[static_cast<size_t>(index)] : "";
}

}  // namespace zorvik
