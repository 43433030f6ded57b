#pragma once

#include <string>

#include "economy/IAdProvider.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// A provider that never has an advertisement, so that a waterfall can hold it without serving.
class IronSourceAdProvider : public engine::Behaviour, public IAdProvider {
public:
    bool HasRewardedVideo(const std::string& placement) override;
    void ShowRewardedVideo(const std::string& placement) override;
    void RequestInterstitial(const std::string& placement) override;
    bool HasInterstitial(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement) override;
    bool IsPlacementCapped(const std::string& placement);
};

}  // namespace zorvik
