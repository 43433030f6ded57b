#pragma once

namespace zorvik {

// The sound a hero state asks the hero's audio to play when it is entered.
enum class AnimationStateSound : int {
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
