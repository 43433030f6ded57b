#include "online/AnalyticsManager.h"

#include "core/save/GlobalDataManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/time/DateTime.h"

namespace zorvik {

namespace {
struct State {
    engine::Ref<AnalyticsManager> instance;
    bool initialised = false;
};

State& S() {
    static State s;
    return s;
}

const engine::Statics::Registration reset{"AnalyticsManager", [] { AnalyticsManager::Reset(); }};
const engine::ClassRegistration<AnalyticsManager> registration{"AnalyticsManager", [](auto&) {}};
}  // namespace

int AnalyticsManager::AppBuildDate() {
    if (engine::Application::IsEditor()) return engine::DateTime::Now().DigitsYyyymmddhh();
    const AnalyticsManager* manager = S().instance.Get();
    return manager ? manager->buildDateInt : 0;
}

std::string AnalyticsManager::GetTestGroup() { return GlobalDataManager::GetString("TEST_GROUP", "None"); }

AnalyticsManager* AnalyticsManager::Instance() { return S().instance.Get(); }

void AnalyticsManager::Awake() {
    State& s = S();
    if (s.initialised) {
        engine::Log::Error("Multiple analytics managers", GetGameObject());
        return;
    }
    s.instance = this;
    s.initialised = true;
}

void AnalyticsManager::Reset() { S() = State{}; }

}  // namespace zorvik
