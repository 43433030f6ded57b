#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace zorvik {

class GenericPopup;

// Guards actions that need trusted time: they go ahead at once when the server-corrected clock is
// verified or offline mode is on; otherwise the time service is probed behind a please-wait popup
// for up to 5 s of real time. The probe lives on the popup: cancelling it ends the probe unanswered.
class InternetConnectionCheckHelper {
public:
    using Callback = std::function<void(bool)>;

    static constexpr float probeSeconds = 5.0f;
    static constexpr size_t enoughBytes = 11;

    static void CheckInternetConnectionOrOfflineEnabled(Callback callback);
    static void CheckInternetConnection(Callback callback);
    static engine::Task CheckConnectionPopup(engine::Ref<GenericPopup> popup, Callback callback);
    // Without popup or time limit: true when the time request ends without an error.
    static engine::Task CheckConnection(Callback callback);
};

}  // namespace zorvik
