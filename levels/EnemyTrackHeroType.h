#pragma once

#include <cstdint>

namespace zorvik {

// How an enemy's tracking node turns toward the hero.
enum class EnemyTrackHeroType : int32_t {
    Default = 0,
    Track = 1,
    TrackFlat = 2,
    Face = 3,
    FaceFlat = 4,
    None = 5,
    TrackFlatLocalSpace = 6,
};

}  // namespace zorvik
