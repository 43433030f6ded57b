#pragma once

namespace zorvik {

// Which point of a rectangle sits on its anchor, row by row from the top.
enum class NineWayAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

inline bool IsLeft(NineWayAnchor a) { return static_cast<int>(a) % 3 == 0; }
inline bool IsRight(NineWayAnchor a) { return static_cast<int>(a) % 3 == 2; }
inline bool IsUpper(NineWayAnchor a) { return static_cast<int>(a) / 3 == 0; }
inline bool IsLower(NineWayAnchor a) { return static_cast<int>(a) / 3 == 2; }

}  // namespace zorvik
