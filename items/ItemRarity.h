#pragma once

#include <string>

namespace zorvik {

// An item's tier. Count and All are not tiers: All is the filter meaning every tier.
enum class ItemRarity : int { Standard = 0, Heroic = 1, Epic = 2, Elite = 3, Count = 4, All = 5 };

// The tier's name as reports carry it; the value's digits for a value that is no member.
std::string ItemRarityName(ItemRarity rarity);

}  // namespace zorvik
