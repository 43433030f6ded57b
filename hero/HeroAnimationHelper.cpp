/*
 * Maps the hero's animation enums to the names the animator knows and to their hashes. Three name
 * tables, indexed by enum value, are the single source: the hash arrays are built from them once,
 * and the Hash and Name overloads look up by index through two shared templates with a range
 * check.
 */
#include "hero/HeroAnimationHelper.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorHash.h"

namespace zorvik {

namespace {

// Position is the link to the enum: Roll stands at index 3, so value 3 gives "Roll". A new member
// needs its name at the same place here.
constexpr const char* stateNames[] = {
    "None", "Run", "Jump", "Roll", "RunNewWeapon", "RunReload", "CoverStand", "CoverReload", "CoverNewWeapon",
    "CoverBored", "GrenadeReady", "GrenadeThrow", "Hang", "Climb", "IdleStand", "IdleReload", "Fall", "Death",
    "MotorcycleMount", "MotorcycleDismount", "Recoil", "CoverSneak", "Slide", "MotorcycleRide", "LadderClimb",
    "TallySequence", "TallySequenceShort", "CoverStandKinematic", "CoverIdle", "HangFromChopper", "JetSkiMount",
    "Podium", "TurretRide", "ZeroG", "ZeroGCover", "ZeroGTransition", "ZeroGLanding", "Revive", "JetPackFly",
    "JetPackCrash", "MoonEscape", "IdleStandKinematic", "DiveRoll", "LoungeChair", "VehicleDeath",
    "MoonCrashRecovery", "Reload", "WeaponIdle", "Aim", "FallDeath", "JetPackCrashLanding", "JeepMount", "JeepDrive",
};
// TriggersStart and TriggersEnd hold places in the enum's numbering; dropping them would shift the
// names that follow.
constexpr const char* propertyNames[] = {
    "AirTime", "AimVertical", "AimHorizontal", "MoonSpeedMultiplier", "Velocity", "ShootingFloat",
    "WeaponTypeBlend", "AimTypeBlend", "RunBlend", "GrenadeState", "CoverSpeed", "ReloadSpeed", "Shooting",
    "Grounded", "Herotime", "Mirror", "BelowLastGroundedHeight", "TriggersStart", "Jump", "Roll", "Reload",
    "ReloadFinished", "NewWeapon", "Aim", "ZeroGLanding", "JetPackCrash", "MotorcycleDismount", "TriggersEnd",
    "PodiumMenuState",
};
constexpr const char* aimStateNames[] = {
    "WeaponSelected", "HangSecondaryArm", "MotorcycleSecondaryArm", "NoAim", "GrenadeAim", "HangPrimaryArm",
};
// These catch a missing or extra name at compile time, but not two names in swapped order.
static_assert(std::size(stateNames) == HeroAnimationHelper::HeroAnimationStatesCount);
static_assert(std::size(propertyNames) == HeroAnimationHelper::HeroAnimationPropertiesCount);
static_assert(std::size(aimStateNames) == HeroAnimationHelper::WeaponAimStateCount);

template <size_t N>
constexpr std::array<uint32_t, N> Hashes(const char* const (&names)[N]) {
    std::array<uint32_t, N> hashes{};
    for (size_t i = 0; i < N; ++i) hashes[i] = engine::AnimatorHash(names[i]);
    return hashes;
}

template <size_t N, class E>
const char* NameOf(const char* const (&names)[N], E value) {
    // A negative value turns into a huge index in this cast, so the single comparison rejects both
    // ends of the range.
    const auto i = static_cast<size_t>(value);
    return i < N ? names[i] : "";
}

template <size_t N, class E>
uint32_t HashOf(const std::array<uint32_t, N>& hashes, E value) {
    const auto i = static_cast<size_t>(value);
    // Out of range gives 0 instead of an error, so a caller can't tell a bad value from a name
    // that hashes to 0.
    return i < N ? hashes[i] : 0u;
}

}  // namespace

// The array sizes come from the enum counts and the template's from the table, so a mismatch would
// not compile here either.
const std::array<uint32_t, HeroAnimationHelper::HeroAnimationStatesCount> HeroAnimationHelper::HeroAnimationStateHashValues =
    Hashes(stateNames);
const std::array<uint32_t, HeroAnimationHelper::HeroAnimationPropertiesCount>
    HeroAnimationHelper::HeroAnimationPropertyHashValues = Hashes(propertyNames);
const std::array<uint32_t, HeroAnimationHelper::WeaponAimStateCount> HeroAnimationHelper::HeroWeaponAimStateHashValues =
    Hashes(aimStateNames);

uint32_t HeroAnimationHelper::Hash(HeroAnimationStates state) { return HashOf(HeroAnimationStateHashValues, state); }

uint32_t HeroAnimationHelper::Hash(HeroAnimationProperty property) {
    return HashOf(HeroAnimationPropertyHashValues, property);
}

uint32_t HeroAnimationHelper::Hash(WeaponAimState state) { return HashOf(HeroWeaponAimStateHashValues, state); }

void HeroAnimationHelper::ResetTriggers(engine::Animator& animator) {
    // Relies on the triggers being consecutive in the enum. A trigger added outside this span
    // would not be reset, and a bool or float placed inside it would be treated as a trigger.
    for (int p = static_cast<int>(HeroAnimationProperty::Jump); p <= static_cast<int>(HeroAnimationProperty::MotorcycleDismount);
         ++p)
        animator.ResetTrigger(HeroAnimationPropertyHashValues[static_cast<size_t>(p)]);
}

// Reads the current value from the animator itself, so it stays right when other code has set the
// parameter in between.
bool HeroAnimationHelper::ToggleBool(engine::Animator& animator, uint32_t parameterHash) {
    const bool value = !animator.GetBool(parameterHash);
    animator.SetBool(parameterHash, value);
    return value;
}

const char* HeroAnimationHelper::Name(HeroAnimationStates state) { return NameOf(stateNames, state); }

const char* HeroAnimationHelper::Name(HeroAnimationProperty property) { return NameOf(propertyNames, property); }

const char* HeroAnimationHelper::Name(WeaponAimState state) { return NameOf(aimStateNames, state); }

}  // namespace zorvik
