#pragma once

namespace zorvik {

// The rules of one game mode. For now the hostage armour-drop rules.
class GameModeDefinition {
public:
    // Chance per hostage drop that it is the armour pickup, and how many per level at most.
    float hostageArmourDropChance = 0.5f;
    float maxHostageArmourPerLevel = 1.0f;
};

}  // namespace zorvik
