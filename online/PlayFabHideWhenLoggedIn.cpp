/*
 * Switches the object between its own layer and the disabled one whenever the account event fires.
 * Awake stores the original layer before OnEnable subscribes, because OnInfoChanged needs it for
 * the logged-out case.
 */
#include "online/PlayFabHideWhenLoggedIn.h"

#include "core/runtime/LayerManager.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "online/PlayFabManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<PlayFabHideWhenLoggedIn> registration{"PlayFabHideWhenLoggedIn"};
}  // namespace

void PlayFabHideWhenLoggedIn::Awake() { defaultLayer = GetGameObject()->GetLayer(); }

void PlayFabHideWhenLoggedIn::OnEnable() {
    accountToken = PlayFabManager::onAccountInfoChanged.Add(this, [this] { OnInfoChanged(); });
    // The event reports only later changes, so the state at enabling is applied here.
    OnInfoChanged();
}

void PlayFabHideWhenLoggedIn::OnDisable() { PlayFabManager::onAccountInfoChanged.Remove(accountToken); }

void PlayFabHideWhenLoggedIn::OnInfoChanged() {
    SceneObjectExtensions::SetLayerRecursively(GetGameObject(),
                                               PlayFabManager::IsLoggedIn() ? LayerManager::GetDisabledLayer() : defaultLayer);
}

}  // namespace zorvik
