#include "engine/services/Services.h"

#include "engine/core/Statics.h"
#include "engine/services/LocalAdService.h"
#include "engine/services/LocalAnalyticsService.h"
#include "engine/services/LocalBackendService.h"
#include "engine/services/LocalLinkService.h"
#include "engine/services/LocalNotificationService.h"
#include "engine/services/LocalRemoteSettingsService.h"
#include "engine/services/LocalSocialLoginService.h"

namespace engine {

namespace {
struct Current {
    std::shared_ptr<BackendService> backend;
    std::shared_ptr<SocialLoginService> social;
    std::shared_ptr<AdService> ads;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<RemoteSettingsService> remoteSettings;
    std::shared_ptr<NotificationService> notifications;
    std::shared_ptr<LinkService> links;
};

Current& C() {
    static Current current;
    return current;
}

template <class Local, class Interface>
Interface& Use(std::shared_ptr<Interface>& slot) {
    if (!slot) slot = std::make_shared<Local>();
    return *slot;
}

const Statics::Registration reset{"Services", [] { Services::Reset(); }};
}  // namespace

BackendService& Services::Backend() { return Use<LocalBackendService>(C().backend); }
void Services::SetBackend(std::shared_ptr<BackendService> service) { C().backend = std::move(service); }
SocialLoginService& Services::Social() { return Use<LocalSocialLoginService>(C().social); }
void Services::SetSocial(std::shared_ptr<SocialLoginService> service) { C().social = std::move(service); }
AdService& Services::Ads() { return Use<LocalAdService>(C().ads); }
void Services::SetAds(std::shared_ptr<AdService> service) { C().ads = std::move(service); }
AnalyticsService& Services::Analytics() { return Use<LocalAnalyticsService>(C().analytics); }
void Services::SetAnalytics(std::shared_ptr<AnalyticsService> service) { C().analytics = std::move(service); }
RemoteSettingsService& Services::RemoteSettings() { return Use<LocalRemoteSettingsService>(C().remoteSettings); }
void Services::SetRemoteSettings(std::shared_ptr<RemoteSettingsService> service) { C().remoteSettings = std::move(service); }
NotificationService& Services::Notifications() { return Use<LocalNotificationService>(C().notifications); }
void Services::SetNotifications(std::shared_ptr<NotificationService> service) { C().notifications = std::move(service); }
LinkService& Services::Links() { return Use<LocalLinkService>(C().links); }
void Services::SetLinks(std::shared_ptr<LinkService> service) { C().links = std::move(service); }

void Services::Reset() { C() = Current{}; }

}  // namespace engine
