#pragma once

#include <string>
#include <vector>

#include "core/save/StatID.h"
#include "economy/BillingManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/scene/GameObject.h"

// The economy's managers as the initialisation scene makes them, and a record of the currency events.
namespace economy_scene {

using zorvik::StatID;
using Source = zorvik::VirtualCurrencyManager::VirutalCurrencySourceType;

inline void MakeCurrencyManagers() {
    engine::GameObject* go = engine::GameObject::Create("Economy");
    go->AddComponent<zorvik::VirtualCurrencyManager>();
    go->AddComponent<zorvik::BillingManager>();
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
