/*
 * Keeps the registry of named counters and the rules for changing and reading them. Changes,
 * resets and loads each raise their own event, so a listener to onChanged is not told of a reset
 * or a load. The infinity flag sits beside the raw value and overrides it on reading, without
 * altering it.
 */
#include "core/save/StatCounter.h"

#include <climits>
#include <cmath>
#include <limits>
#include <map>

#include "core/save/StatIdHelper.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"

namespace zorvik {

namespace {
std::map<std::string, std::shared_ptr<StatCounter>>& StatCounterMap() {
    static std::map<std::string, std::shared_ptr<StatCounter>> map;
    return map;
}

const engine::Statics::Registration reset{"StatCounter", [] { StatCounter::Reset(); }};
}  // namespace

std::shared_ptr<StatCounter> StatCounter::GetStatCounter(const std::string& id) {
    // Unnamed counters are not registered, so two such callers never share a value.
    if (id.empty()) return std::make_shared<StatCounter>();
    auto& map = StatCounterMap();
    const auto it = map.find(id);
    if (it != map.end()) return it->second;
    auto counter = std::make_shared<StatCounter>(id);
    map.emplace(id, counter);
    return counter;
}

std::shared_ptr<StatCounter> StatCounter::GetStatCounter(StatID id) { return GetStatCounter(StatIdHelper::Name(id)); }

std::vector<std::string> StatCounter::StatCounterIds() {
    std::vector<std::string> ids;
    for (const auto& [name, counter] : StatCounterMap()) ids.push_back(name);
    return ids;
}

void StatCounter::ClearAllStatData() {
    // A reset handler may ask for new counters; walk a copy.
    std::vector<std::shared_ptr<StatCounter>> counters;
    for (const auto& [name, counter] : StatCounterMap()) counters.push_back(counter);
    for (const auto& counter : counters) counter->ResetValue();
}

void StatCounter::Load(const StatCounter* loadCounter) {
    if (loadCounter == nullptr) {
        engine::Log::Warning("Cannot load null stat counter.");
        return;
    }
    if (loadCounter->StatIdName().empty()) {
        engine::Log::Warning("Cannot load stat counter with empty ID string.");
        return;
    }
    const auto counter = GetStatCounter(loadCounter->StatIdName());
    // Set before LoadValue raises onLoad, so handlers already see the loaded flag.
    counter->infinity = loadCounter->infinity;
    counter->LoadValue(loadCounter->FloatValue());
}

void StatCounter::ChangeValue(float newValue) {
    // Events carry raw values, so their difference stays finite for finite values even while the
    // infinity flag is set. The new value is stored first, so a handler that reads the counter
    // sees it. Setting an equal value still raises both events.
    const float old = rawValue;
    rawValue = newValue;
    onChanged.Raise(*this, old, newValue);
    onChanged2.Raise(*this, old, newValue);
}

void StatCounter::SetBoolValue(bool value) {
    if (!value)
        ChangeValue(0.0f);
    else if (!BoolValue())
        ChangeValue(1.0f);
}

float StatCounter::GetFloatValue(float value) const {
    return infinity ? std::numeric_limits<float>::infinity() : value;
}

int StatCounter::GetIntValue(float value) const {
    if (infinity) return INT_MAX;
    // NaN would fail both range checks below and reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // 2.7 gives 2 and -2.5 gives -3. Double holds INT_MAX exactly, which float cannot, so the
    // limits compare correctly.
    const double floored = std::floor(static_cast<double>(value));
    if (floored >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (floored <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(floored);
}

bool StatCounter::GetBoolValue(float value) const { return infinity || value != 0.0f; }

void StatCounter::ResetValue() {
    const float old = rawValue;
    rawValue = 0.0f;
    onReset.Raise(*this, old, 0.0f);
}

void StatCounter::LoadValue(float newValue) {
    const float old = FloatValue();
    rawValue = newValue;
    onLoad.Raise(*this, old, newValue);
}

void StatCounter::LoadValue(float newValue, bool infinityValue) {
    const float old = FloatValue();
    rawValue = newValue;
    infinity = infinityValue;
    onLoad.Raise(*this, old, newValue);
}

// Counters still held elsewhere live on, but the next request for their name creates a different
// one.
void StatCounter::Reset() { StatCounterMap().clear(); }

}  // namespace zorvik
