#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/save/StatID.h"
#include "engine/events/Event.h"

namespace zorvik {

// A named floating-point counter reachable from anywhere by its name: level and run statistics,
// currency balances, tally values, item levels. The registry hands out one shared counter per name,
// created on first request, so subscriptions survive level and scene changes.
class StatCounter {
public:
    using StatEvent = engine::Event<StatCounter&, float, float>;  // counter, old value, new value

    StatCounter() = default;
    explicit StatCounter(std::string statIdName) : statIdName(std::move(statIdName)) {}

    // The empty text gives a fresh counter outside the registry on every call.
    static std::shared_ptr<StatCounter> GetStatCounter(const std::string& id);
    static std::shared_ptr<StatCounter> GetStatCounter(StatID id);
    static std::vector<std::string> StatCounterIds();
    static void ClearAllStatData();
    // Copies another counter's infinity flag and value into the registered counter of its name.
    static void Load(const StatCounter* loadCounter);

    void ChangeValue(float newValue);
    float FloatValue() const { return GetFloatValue(rawValue); }
    void SetFloatValue(float value) { ChangeValue(value); }
    int IntValue() const { return GetIntValue(rawValue); }
    void SetIntValue(int value) { ChangeValue(static_cast<float>(value)); }
    bool BoolValue() const { return GetBoolValue(rawValue); }
    void SetBoolValue(bool value);
    float GetFloatValue(float value) const;
    // Floor of the value, held inside the int range.
    int GetIntValue(float value) const;
    bool GetBoolValue(float value) const;

    void Increment() { ChangeValue(rawValue + 1.0f); }
    void Decrement() { ChangeValue(rawValue - 1.0f); }
    void Add(float addition) { ChangeValue(rawValue + addition); }
    void Add(int addition) { ChangeValue(rawValue + static_cast<float>(addition)); }
    void ResetValue();
    void LoadValue(float newValue);
    void LoadValue(float newValue, bool infinity);

    const std::string& StatIdName() const { return statIdName; }
    void SetStatIdName(std::string name) { statIdName = std::move(name); }
    float RawValue() const { return rawValue; }
    void SetRawValue(float value) { rawValue = value; }
    bool Infinity() const { return infinity; }
    void SetInfinity(bool value) { infinity = value; }

    StatEvent onChanged;
    StatEvent onChanged2;
    StatEvent onReset;
    StatEvent onLoad;

    static void Reset();

private:
    std::string statIdName;
    float rawValue = 0.0f;
    bool infinity = false;
};

}  // namespace zorvik
