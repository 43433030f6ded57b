#pragma once

namespace zorvik {

// The hero's animator states; the controller asset names its states after these members.
enum class HeroAnimationStates {
    None = 0,
    Run = 1,
    Jump = 2,
    Roll = 3,
    RunNewWeapon = 4,
    RunReload = 5,
    CoverStand = 6,
    CoverReload = 7,
    CoverNewWeapon = 8,
    CoverBored = 9,
    GrenadeReady = 10,
    GrenadeThrow = 11,
    Hang = 12,
    Climb = 13,
    IdleStand = 14,
    IdleReload = 15,
    Fall = 16,
    Death = 17,
    MotorcycleMount = 18,
    MotorcycleDismount = 19,
    Recoil = 20,
    CoverSneak = 21,
    Slide = 22,
    MotorcycleRide = 23,
    LadderClimb = 24,
    TallySequence = 25,
    TallySequenceShort = 26,
    CoverStandKinematic = 27,
    CoverIdle = 28,
    HangFromChopper = 29,
    JetSkiMount = 30,
    Podium = 31,
    TurretRide = 32,
    ZeroG = 33,
    ZeroGCover = 34,
    ZeroGTransition = 35,
    ZeroGLanding = 36,
    Revive = 37,
    JetPackFly = 38,
    JetPackCrash = 39,
    MoonEscape = 40,
    IdleStandKinematic = 41,
    DiveRoll = 42,
    LoungeChair = 43,
    VehicleDeath = 44,
    MoonCrashRecovery = 45,
    Reload = 46,
    WeaponIdle = 47,
    Aim = 48,
    FallDeath = 49,
    JetPackCrashLanding = 50,
    JeepMount = 51,
    JeepDrive = 52,
    Count = 53,
};

// The hero's animator parameters; the controller asset names its parameters after these members.
enum class HeroAnimationProperty {
    AirTime = 0,
    AimVertical = 1,
    AimHorizontal = 2,
    MoonSpeedMultiplier = 3,
    Velocity = 4,
    ShootingFloat = 5,
    WeaponTypeBlend = 6,
    AimTypeBlend = 7,
    RunBlend = 8,
    GrenadeState = 9,
    CoverSpeed = 10,
    ReloadSpeed = 11,
    Shooting = 12,
    Grounded = 13,
    Herotime = 14,
    Mirror = 15,
    BelowLastGroundedHeight = 16,
    TriggersStart = 17,
    Jump = 18,
    Roll = 19,
    Reload = 20,
    ReloadFinished = 21,
    NewWeapon = 22,
    Aim = 23,
    ZeroGLanding = 24,
    JetPackCrash = 25,
    MotorcycleDismount = 26,
    TriggersEnd = 27,
    PodiumMenuState = 28,
    Count = 29,
};

// Which arm aims, or none.
enum class WeaponAimState {
    WeaponSelected = 0,
    HangSecondaryArm = 1,
    MotorcycleSecondaryArm = 2,
    NoAim = 3,
    GrenadeAim = 4,
    HangPrimaryArm = 5,
    Count = 6,
};

enum class HeroAnimationLayers { Default = 0, Weapon = 1, AimMixer = 2 };

// How a weapon is held; fed to the animator's WeaponTypeBlend.
enum class HeroWeaponAnimationType { Gun = 0, Bow = 1, Throw = 2, Dual = 3, Large = 4, ChainGun = 5 };

// The sound a state asks the hero's audio for when it is entered.
enum class AnimationStateSound {
    None = 0,
    Roll = 1,
    Hang = 2,
    Climb = 3,
    Revive = 4,
    Death = 5,
    DeathFall = 6,
    DeathExplode = 7,
    NewItem = 8,
    Surprise = 9,
};

}  // namespace zorvik
