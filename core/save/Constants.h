#pragma once

#include <string_view>

namespace zorvik {

// Fixed names used across the game.
class Constants {
public:
    struct Layers {
        static constexpr std::string_view Default = "Default";
        static constexpr std::string_view Disabled = "Disabled";
        static constexpr std::string_view UI = "UI";
        static constexpr std::string_view TransparentFX = "TransparentFX";
        static constexpr std::string_view IgnoreRaycast = "Ignore Raycast";
        static constexpr std::string_view Hero = "Hero";
        static constexpr std::string_view EnemyDangerBullet = "EnemyDangerBullet";
        static constexpr std::string_view BulletTravel = "BulletTravel";
        static constexpr std::string_view EnemyBulletTravel = "EnemyBulletTravel";
        static constexpr std::string_view UIPopup = "UIPopup";
        static constexpr std::string_view UIOverlay = "UIOverlay";
    };
};

}  // namespace zorvik
