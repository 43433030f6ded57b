#pragma once

namespace zorvik {

// The hero's rank and experience. For now the run score handed over at each level end, kept as
// pending experience for the rank screens to count up.
class HeroRatingManager {
public:
    // A run score above 0 adds score / 1000 pending experience.
    static void AddPendingZorvikRating(int score);
    static int PendingExperience() { return pendingExperience; }

    static void Reset();

private:
    static int pendingExperience;
};

}  // namespace zorvik
