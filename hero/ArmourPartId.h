#pragma once

namespace zorvik {

// The slots of the hero's look, innermost first: the costume's two body pieces, the two armour
// layers a hit removes (helmet first), then the invincibility suit.
enum class ArmourPieceId : int { Naked = 0, Pants = 1, Kevlar = 2, Helmet = 3, RoboZorvik = 4, Count = 5 };

// Which wig shows under the outermost piece.
enum class WigId : int { FullWig = 0, HatWig = 1, HelmetWig = 2, HatWigAlt = 3, Count = 4 };

class HeroArmourHelper {
public:
    static constexpr int Int(ArmourPieceId id) { return static_cast<int>(id); }
    static constexpr int Int(WigId id) { return static_cast<int>(id); }
};

}  // namespace zorvik
