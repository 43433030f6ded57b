#pragma once

namespace zorvik {

// The sections of the store list.
enum class StoreSection { DailyBlueprints = 0, SpecialOffers = 1, Gems = 2, Coins = 3, Energy = 4 };

}  // namespace zorvik
