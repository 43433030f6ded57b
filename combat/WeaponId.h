/*
 * Gives every shot source a fixed 32-bit number, which the per-shot record carries along and
 * starts out as None. The values are written out one by one, so that reordering the entries or
 * adding one at the end leaves the existing numbers as they are.
 */
#pragma once

#include <cstdint>

namespace zorvik {

// The weapon, strike or explosion source that made a shot.
enum class WeaponId : int32_t {
    // Zero, so a zero-initialised id names no weapon.
    None = 0,
    Pistol = 1,
    Knife = 2,
    Bow = 3,
    MP5 = 4,
    Shotgun = 5,
    ShotgunAutomatic = 6,
    C90 = 7,
    M4 = 8,
    SniperBoltAction = 9,
    SniperAutomatic = 10,
    Grenade = 11,
    GrenadeLauncher = 12,
    GrenadeLauncherAutomatic = 13,
    Bazooka = 14,
    BazookaQuad = 15,
    PlasmaRifle = 16,
    Zat = 17,
    LightningGun = 18,
    StaffWeapon = 19,
    ChickenCannon = 20,
    FlameThrower = 21,
    Blaster = 22,
    Magnum = 23,
    LightMachineGun = 24,
    MiniGun = 25,
    BarrelExplosion = 26,
    BikeExplosion = 27,
    AirStrike = 28,
    NapalmStrike = 29,
    ThorsHammer = 30,
    TimeBomb = 31,
    VehicleExplosion = 32,
    EnemyProjectile = 33,
    UnicycleCannon = 34,
    GenericPropExplosion = 35,
    Obsolete = 36,
    Deagle = 37,
    PiratePistol = 38,
    Dread = 39,
    CompositeBow = 40,
    M4Elite = 41,
    DualMP5 = 42,
    M4EliteGrenadeLauncher = 43,
    Obsolete2 = 44,
};

}  // namespace zorvik
