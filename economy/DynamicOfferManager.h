#pragma once

namespace zorvik {

// Special deals offered between levels. For now the level-end turn, which counts the levels ended.
class DynamicOfferManager {
public:
    // Shows expiring offers, else counts the level and now and then offers a deal; no offers exist
    // yet, so only the count moves.
    static void OnLevelEnd(bool force);
    static int LevelsEnded() { return levelsEnded; }

    static void Reset();

private:
    static int levelsEnded;
};

}  // namespace zorvik
