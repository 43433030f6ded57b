#pragma once

#include <string>

namespace zorvik {

// One advertising network as the advertisement manager's waterfalls see it. Every operation takes
// the game's placement; a provider may map it to a placement of its own network.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    virtual bool HasRewardedVideo(const std::string& placement) = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void RequestInterstitial(const std::string& placement) = 0;
    virtual bool HasInterstitial(const std::string& placement) = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
};

}  // namespace zorvik
