// The back-end account and the social-network wrapper, with their settings: the title on the back
// end, the social picture endpoint and the social network's application id.
#include "engine/core/Statics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "online/FacebookManager.h"
#include "online/PlayFabManager.h"

namespace {

constexpr const char* kTitleId = "5A0C";
constexpr const char* kPictureEndpoint = "https://graph.social.invalid/";
constexpr const char* kSocialApplicationId = "382916640571";

const engine::Statics::Registration templates{"Content.OnlineTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("PlayFabManager", [](engine::GameObject& root) {
        auto* manager = root.AddComponent<zorvik::PlayFabManager>();
        manager->titleId = kTitleId;
        manager->pictureEndpoint = kPictureEndpoint;
    });
    engine::Templates::Register("FacebookManager", [](engine::GameObject& root) {
        root.AddComponent<zorvik::FacebookManager>()->applicationId = kSocialApplicationId;
    });
}, -100};

}  // namespace
