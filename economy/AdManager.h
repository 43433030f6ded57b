#pragma once

#include <string>

#include "engine/events/Event.h"

namespace zorvik {

// Advertisements. For now only the interstitial entry point of the loading road, whose caps allow
// none yet, and the showing flag it waits on.
class AdManager {
public:
    // Shows an interstitial for the placement when the device is online and the caps allow one now.
    static void ShowInterstitial(const std::string& placement);
    // True while advertisement content is on screen.
    static bool ShowingAd();
    // Whether the caps allow an interstitial now; none is allowed yet.
    static bool InterstitialAllowed();

    // Raised with the placement when an interstitial is attempted.
    static engine::Event<const std::string&> onAdAttempt;
};

}  // namespace zorvik
