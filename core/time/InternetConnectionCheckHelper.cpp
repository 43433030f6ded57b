#include "core/time/InternetConnectionCheckHelper.h"

#include <memory>
#include <utility>

#include "core/time/UnbiasedTime.h"
#include "engine/io/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/time/Time.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

void InternetConnectionCheckHelper::CheckInternetConnectionOrOfflineEnabled(Callback callback) {
    if (UnbiasedTime::VerifiedOnlineOrOfflineModeEnabled()) {
        if (callback) callback(true);
        return;
    }
    CheckInternetConnection(std::move(callback));
}

void InternetConnectionCheckHelper::CheckInternetConnection(Callback callback) {
    GenericPopup* popup = GenericPopup::GetInstance(GenericPopup::StackOptions::Push);
    if (!popup) {
        engine::Log::Warning("InternetConnectionCheckHelper: no popup to wait under; the connection counts as missing");
        if (callback) callback(false);
        return;
    }
    popup->ShowLocalisedWithNoOptions("ID_PLAYFAB_PLEASE_WAIT", true, "");
    // The probe runs on the popup layer: a popup pushed over this one would stop this one's tasks,
    // and the answer would never come.
    engine::Behaviour* runner = UIPopupMananger::GetInstance();
    (runner ? runner : popup)->StartTask(CheckConnectionPopup(popup, std::move(callback)));
}

engine::Task InternetConnectionCheckHelper::CheckConnectionPopup(engine::Ref<GenericPopup> popup, Callback callback) {
    std::shared_ptr<engine::HttpRequest> request = UnbiasedTime::GetServerTimeRequest();
    float timer = probeSeconds;
    while (!request->IsDone() && request->BytesReceived() < enoughBytes && timer > 0.0f) {
        // Cancelled: the player closed the popup, or it went with the popup stack.
        if (!popup || popup->Dismissed()) co_return;
        timer -= engine::Time::UnscaledDeltaTime();
        co_await engine::NextFrame{};
    }
    if (!popup || popup->Dismissed()) co_return;
    // Dismissing may take the popup at once; only locals are used after.
    const bool connected = request->BytesReceived() >= 1 && !(request->IsDone() && !request->Error().empty());
    request.reset();
    const Callback answer = std::move(callback);
    if (popup && !popup->Dismissed()) popup->Dismiss();
    if (answer) answer(connected);
}

engine::Task InternetConnectionCheckHelper::CheckConnection(Callback callback) {
    std::shared_ptr<engine::HttpRequest> request = UnbiasedTime::GetServerTimeRequest();
    while (!request->IsDone()) co_await engine::NextFrame{};
    const bool connected = request->Error().empty();
    request.reset();
    if (callback) callback(connected);
}

}  // namespace zorvik
