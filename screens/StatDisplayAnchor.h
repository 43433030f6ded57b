#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class AnchorToObject;
class StatDisplayBase;

// Re-anchors a neighbouring object whenever a display shows a new value, so an icon stays beside a
// number whose width changes.
class StatDisplayAnchor : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<StatDisplayBase> statCounter;
    engine::Ref<AnchorToObject> anchoredObject;

private:
    void OnDisplayChanged(float newValue, float previous, float target);
    engine::Ref<StatDisplayBase> subscribed;
};

}  // namespace zorvik
