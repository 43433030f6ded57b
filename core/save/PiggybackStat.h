#pragma once

#include <memory>

#include "core/save/StatID.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

class StatCounter;

// Moves one counter by every change of another while enabled. Attached to at most one base
// counter at a time, so Initialise may run any number of times.
class PiggybackStat : public engine::Behaviour {
public:
    void Initialise();
    void OnChanged(StatCounter& changed, float oldValue, float newValue);

    void OnEnable() override;
    void OnDisable() override;

    StatID baseStatId = StatID::None;
    StatID piggybackStatId = StatID::None;
    std::shared_ptr<StatCounter> baseCounter;
    std::shared_ptr<StatCounter> piggybackCounter;

private:
    void Detach();
};

}  // namespace zorvik
