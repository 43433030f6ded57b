#pragma once

#include <memory>

namespace engine {

class AdService;
class AnalyticsService;
class BackendService;
class LinkService;
class NotificationService;
class RemoteSettingsService;
class SocialLoginService;

// The service locator: the current implementation of each outside service. Each starts as the local
// one (made on first use, in the data folder current then); tests may replace any of them. Reset
// returns all to the local defaults.
class Services {
public:
    static BackendService& Backend();
    static void SetBackend(std::shared_ptr<BackendService> service);
    static SocialLoginService& Social();
    static void SetSocial(std::shared_ptr<SocialLoginService> service);
    static AdService& Ads();
    static void SetAds(std::shared_ptr<AdService> service);
    static AnalyticsService& Analytics();
    static void SetAnalytics(std::shared_ptr<AnalyticsService> service);
    static RemoteSettingsService& RemoteSettings();
    static void SetRemoteSettings(std::shared_ptr<RemoteSettingsService> service);
    static NotificationService& Notifications();
    static void SetNotifications(std::shared_ptr<NotificationService> service);
    static LinkService& Links();
    static void SetLinks(std::shared_ptr<LinkService> service);

    static void Reset();
};

}  // namespace engine
