// The advertisement manager with its providers on one object, both waterfalls [the vendor's
// network, the provider that never serves], and the interstitial placements of the local
// advertising service, which serves rewarded videos unless told otherwise.
#include "economy/AdManager.h"
#include "economy/EngineVendorAdProvider.h"
#include "economy/IronSourceAdProvider.h"
#include "engine/core/Statics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/services/LocalAdService.h"
#include "engine/services/Services.h"

namespace {

constexpr const char* kInterstitialPlacements[] = {"video", "testing", "interstitialStartLevel",
                                                   "interstitialRestartLevel"};

const engine::Statics::Registration templates{"Content.AdTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("AdManager", [](engine::GameObject& root) {
        auto* vendor = root.AddComponent<zorvik::EngineVendorAdProvider>();
        auto* none = root.AddComponent<zorvik::IronSourceAdProvider>();
        auto* manager = root.AddComponent<zorvik::AdManager>();
        manager->rewardedVideoWaterfall = {vendor, none};
        manager->interstitialWaterfall = {vendor, none};
    });
}, -100};

// After the services' own reset, which replaces the local service.
const engine::Statics::Registration placements{"Content.AdPlacements", [] {
    if (auto* local = dynamic_cast<engine::LocalAdService*>(&engine::Services::Ads()))
        for (const char* placement : kInterstitialPlacements) local->SetPlacementKind(placement, engine::AdKind::Interstitial);
}, 10};

}  // namespace
