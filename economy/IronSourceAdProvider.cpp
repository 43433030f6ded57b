/*
 * Answers each availability query with false and does nothing on a show or request, so a caller
 * that asks first moves on.
 */
#include "economy/IronSourceAdProvider.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<IronSourceAdProvider> registration{"IronSourceAdProvider"};
}  // namespace

bool IronSourceAdProvider::HasRewardedVideo(const std::string&) { return false; }
void IronSourceAdProvider::ShowRewardedVideo(const std::string&) {}
void IronSourceAdProvider::RequestInterstitial(const std::string&) {}
bool IronSourceAdProvider::HasInterstitial(const std::string&) { return false; }
void IronSourceAdProvider::ShowInterstitial(const std::string&) {}
// Not part of IAdProvider: false says only that no cap applies, not that something can be shown.
bool IronSourceAdProvider::IsPlacementCapped(const std::string&) { return false; }

}  // namespace zorvik
