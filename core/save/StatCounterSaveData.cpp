/*
 * Copies a live counter's name and raw value into a record, and on load pushes that value back
 * into the counter found by the stored name.
 */
#include "core/save/StatCounterSaveData.h"

#include "core/save/StatCounter.h"

namespace zorvik {

StatCounterSaveData::StatCounterSaveData(const StatCounter& counter)
    : StatID(counter.StatIdName()), Value(counter.RawValue()) {}

StatCounterSaveData StatCounterSaveData::GetStatCounterSaveData(const std::string& statID) {
    return StatCounterSaveData(*StatCounter::GetStatCounter(statID));
}

std::shared_ptr<StatCounter> StatCounterSaveData::Load() const {
    auto counter = StatCounter::GetStatCounter(StatID);
    counter->LoadValue(Value, false);
    return counter;
}

}  // namespace zorvik
