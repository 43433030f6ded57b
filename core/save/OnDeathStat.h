#pragma once

#include <memory>

#include "core/save/StatID.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Health;
class StatCounter;

// Counts the deaths of a Health into a stat counter. The handler is bound to this component, so a
// pooled Health that dies after this hook is gone counts nothing.
class OnDeathStat : public engine::Behaviour {
public:
    void OnDeath();

    void Awake() override;
    void OnDestroy() override;

    StatID statId = StatID::None;
    std::shared_ptr<StatCounter> counter;
    engine::Ref<Health> health;
};

}  // namespace zorvik
