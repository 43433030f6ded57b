/*
 * Each button method passes a fixed amount of one currency to VirtualCurrencyManager, marked with
 * the debug source.
 */
#include "debug/DebugBoostCoins.h"

#include "core/save/StatID.h"
#include "core/startup/DebugTarloZorvik.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Object.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DebugBoostCoins> registration{"DebugBoostCoins", [](auto& c) {
    // The strings are the registered names; renaming a method in C++ does not change them.
    c.Method("BoostCoins", &DebugBoostCoins::BoostCoins);
    c.Method("BoostRevives", &DebugBoostCoins::BoostRevives);
    c.Method("BoostEagles", &DebugBoostCoins::BoostEagles);
}};

constexpr auto kDebugSource = VirtualCurrencyManager::VirutalCurrencySourceType::Debug;
}  // namespace

void DebugBoostCoins::Awake() {
    // Removes the whole object, not just this component.
    if (!DebugTarloZorvik::IsDebugBuild()) engine::Object::Destroy(GetGameObject());
}

void DebugBoostCoins::BoostCoins() { VirtualCurrencyManager::SourceCurrency(StatID::CurrencyCoins, 990, kDebugSource); }

// Credits the CurrencyEnergy stat, 10 per call.
void DebugBoostCoins::BoostRevives() { VirtualCurrencyManager::SourceCurrency(StatID::CurrencyEnergy, 10, kDebugSource); }

// Credits the CurrencyGems stat, 90 per call.
void DebugBoostCoins::BoostEagles() { VirtualCurrencyManager::SourceCurrency(StatID::CurrencyGems, 90, kDebugSource); }

}  // namespace zorvik
