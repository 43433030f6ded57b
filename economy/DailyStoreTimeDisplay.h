#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/time/TimeSpan.h"

namespace engine {
class RichText;
}  // namespace engine

namespace zorvik {

// The countdown to the daily blueprint store's next refresh, rewritten once a second at most.
class DailyStoreTimeDisplay : public engine::Behaviour {
public:
    void Update() override;

    // Scene data.
    engine::Ref<engine::RichText> timer;

    // Runtime.
    engine::TimeSpan lastTimeLeft;
};

}  // namespace zorvik
