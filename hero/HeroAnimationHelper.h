#pragma once

#include <array>
#include <cstdint>

#include "hero/HeroAnimationStates.h"

namespace engine {
class Animator;
}  // namespace engine

namespace zorvik {

// The animator's name hashes of the hero's states, parameters and aim states, and small helpers on
// the hero's animator.
class HeroAnimationHelper {
public:
    static constexpr int HeroAnimationStatesCount = static_cast<int>(HeroAnimationStates::Count);
    static constexpr int HeroAnimationPropertiesCount = static_cast<int>(HeroAnimationProperty::Count);
    static constexpr int WeaponAimStateCount = static_cast<int>(WeaponAimState::Count);

    static const std::array<uint32_t, HeroAnimationStatesCount> HeroAnimationStateHashValues;
    static const std::array<uint32_t, HeroAnimationPropertiesCount> HeroAnimationPropertyHashValues;
    static const std::array<uint32_t, WeaponAimStateCount> HeroWeaponAimStateHashValues;

    static uint32_t Hash(HeroAnimationStates state);
    static uint32_t Hash(HeroAnimationProperty property);
    static uint32_t Hash(WeaponAimState state);
    static int Int(WeaponAimState state) { return static_cast<int>(state); }
    static int Int(HeroAnimationLayers layer) { return static_cast<int>(layer); }
    static int Int(HeroWeaponAnimationType type) { return static_cast<int>(type); }

    // Resets every trigger from Jump through MotorcycleDismount.
    static void ResetTriggers(engine::Animator& animator);
    // Inverts a bool parameter and returns the new value.
    static bool ToggleBool(engine::Animator& animator, uint32_t parameterHash);

    // The member name of a value; empty out of range.
    static const char* Name(HeroAnimationStates state);
    static const char* Name(HeroAnimationProperty property);
    static const char* Name(WeaponAimState state);
};

}  // namespace zorvik
