#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class RichText;
}  // namespace engine

namespace zorvik {

// The badge on a store button: the count of daily blueprints on sale until the daily store has
// been viewed, then the count of live offers while there is one. Never both.
class StoreBadge : public engine::Behaviour {
public:
    void UpdateBagde();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Scene data.
    engine::Ref<engine::RichText> counter;
    engine::Ref<engine::GameObject> activation;
    engine::Ref<engine::RichText> specialCounter;
    engine::Ref<engine::GameObject> specialActivation;

    // Runtime.
    bool lastViewed = false;
};

}  // namespace zorvik
