#pragma once

namespace zorvik {

// The named bones of the hero model that weapons, armour, the jetpack and effects hang on; the
// member names are the bone names.
enum class HeroAttachPointId : int {
    Helmet = 0,
    Head = 1,
    Chest = 2,
    Hip = 3,
    WeaponAttachLeft = 4,
    WeaponAttachRight = 5,
    Shoulder_Left = 6,
    Shoulder_Right = 7,
    Count = 8,
};

}  // namespace zorvik
