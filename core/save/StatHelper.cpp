/*
 * Looks a counter up by id or name and changes it in one call, with None and the empty name turned
 * away before the look-up.
 */
#include "core/save/StatHelper.h"

#include "core/save/StatCounter.h"

namespace zorvik {

void StatHelper::IncrementStat(StatID id) {
    if (id != StatID::None) StatCounter::GetStatCounter(id)->Increment();
}

void StatHelper::IncrementStat(const std::string& id) {
    if (!id.empty()) StatCounter::GetStatCounter(id)->Increment();
}

void StatHelper::AddStatValue(StatID id, float value) {
    if (id == StatID::None) return;
    const auto counter = StatCounter::GetStatCounter(id);
    // ChangeValue takes the new total, not a difference: adding 3 to a counter that reads 5 passes
    // 8.
    counter->ChangeValue(counter->FloatValue() + value);
}

void StatHelper::AddStatValue(const std::string& id, float value) {
    if (id.empty()) return;
    const auto counter = StatCounter::GetStatCounter(id);
    counter->ChangeValue(counter->FloatValue() + value);
}

void StatHelper::SetStatValue(StatID id, float value) {
    if (id != StatID::None) StatCounter::GetStatCounter(id)->ChangeValue(value);
}

void StatHelper::SetStatValue(const std::string& id, float value) {
    if (!id.empty()) StatCounter::GetStatCounter(id)->ChangeValue(value);
}

}  // namespace zorvik
