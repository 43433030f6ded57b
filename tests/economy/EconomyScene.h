#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audiofx/SoundEffectManager.h"
#include "core/save/StatID.h"
#include "economy/BillingManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/services/Services.h"
#include "tests/core/save/FakeRemoteSettings.h"
#include "tests/ui/UiScene.h"
#include "ui/localisation/LocalisationManager.h"

// The economy's managers as the initialisation scene makes them, the scene the shop and item popups
// stand on, a way to set a balance, and a record of the currency events.
namespace economy_scene {

using zorvik::StatID;
using Source = zorvik::VirtualCurrencyManager::VirutalCurrencySourceType;

inline void MakeCurrencyManagers() {
    engine::GameObject* go = engine::GameObject::Create("Economy");
    go->AddComponent<zorvik::VirtualCurrencyManager>();
    go->AddComponent<zorvik::BillingManager>();
}

// What the store and item popups stand on: default remote settings, English texts, the frame
// services, sounds, the game's layer and UI manager templates (the popup layer) and the wallet.
// The frame that wakes them is the caller's, after its own additions.
inline void MakeShopScene() {
    engine::Services::SetRemoteSettings(std::make_shared<testing_support::FakeRemoteSettings>());
    zorvik::LocalisationManager::ChangeLanguage("Languages/en");
    ui_scene::MakeFrameServices();
    engine::GameObject::Create("Sounds")->AddComponent<zorvik::SoundEffectManager>();
    engine::Instantiate(engine::Templates::Get("LayerManager"));
    engine::Instantiate(engine::Templates::Get("UIManagers"));
    MakeCurrencyManagers();
}

// Sources or sinks the difference so that the currency's total reads `total`: a debug source, or a
// sink spent on "setup".
inline void SetTotal(StatID id, int total) {
    const int now = zorvik::VirtualCurrencyManager::GetTotal(id);
    if (total > now) zorvik::VirtualCurrencyManager::SourceCurrency(id, total - now, Source::Debug);
    if (total < now) zorvik::VirtualCurrencyManager::SinkCurrency(id, now - total, "setup");
}

struct SourceEvent {
    StatID currency;
    int value;
    Source source;
    bool operator==(const SourceEvent&) const = default;
};

struct SinkEvent {
    StatID currency;
    int value;
    std::string spentOn;
    bool operator==(const SinkEvent&) const = default;
};

// Every source, sink and change event, in order.
struct CurrencyEvents {
    std::vector<SourceEvent> sources;
    std::vector<SinkEvent> sinks;
    int changes = 0;

    void Clear() {
        sources.clear();
        sinks.clear();
        changes = 0;
    }

    void Listen() {
        using M = zorvik::VirtualCurrencyManager;
        M::onVirtualCurrencySource.Add(nullptr, [this](StatID c, int v, Source s) { sources.push_back({c, v, s}); });
        M::onVirtualCurrencySink.Add(nullptr, [this](StatID c, int v, const std::string& on) { sinks.push_back({c, v, on}); });
        M::onVirtualCurrencyChanged.Add(nullptr, [this] { ++changes; });
    }
};

}  // namespace economy_scene
