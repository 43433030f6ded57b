/*
 * Registers the push-messaging behaviour under its class name and exposes RegisterForPush as a
 * method callable by name.
 */
#include "online/PlayFabFirebaseMessaging.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<PlayFabFirebaseMessaging> registration{"PlayFabFirebaseMessaging", [](auto& c) {
    c.Method("RegisterForPush", &PlayFabFirebaseMessaging::RegisterForPush);
}};
}  // namespace

}  // namespace zorvik
