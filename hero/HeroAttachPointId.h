#pragma once

namespace zorvik {

// Named bones of the hero's model; the member names are the bone names searched for.
enum class HeroAttachPointId {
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
