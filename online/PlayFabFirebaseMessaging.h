#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// The push-messaging hook of the back-end account; registering does nothing on this platform.
class PlayFabFirebaseMessaging : public engine::Behaviour {
public:
    void RegisterForPush() {}
};

}  // namespace zorvik
