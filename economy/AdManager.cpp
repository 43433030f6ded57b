#include "economy/AdManager.h"

#include "engine/core/Statics.h"
#include "engine/io/Device.h"
#include "engine/services/AdService.h"
#include "engine/services/Services.h"

namespace zorvik {

engine::Event<const std::string&> AdManager::onAdAttempt;

namespace {
const engine::Statics::Registration reset{"AdManager", [] { AdManager::onAdAttempt.Clear(); }};
}  // namespace

bool AdManager::InterstitialAllowed() { return false; }

void AdManager::ShowInterstitial(const std::string& placement) {
    if (engine::Device::Reachability() == engine::InternetReachability::NotReachable) return;
    if (!InterstitialAllowed()) return;
    onAdAttempt.Raise(placement);
    engine::Services::Ads().Show(placement, [](engine::AdShowResult) {});
}

bool AdManager::ShowingAd() { return engine::Services::Ads().IsShowing(); }

}  // namespace zorvik
