#pragma once

#include "core/util/MinMaxValue.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class RichText;
}  // namespace engine

namespace zorvik {

class LevelMapController;
class MapLevelSelector;

// A label of the medals a level requires, facing away from the map camera and fading out with
// distance, for scenes to bind.
class MapLevelRequiredRankDisplay : public engine::Behaviour {
public:
    void Initialise(MapLevelSelector* node);
    void Update() override;

    engine::Ref<engine::RichText> text;
    MinMaxValue fadeDistanceRange{15.0f, 20.0f};
    engine::Ref<LevelMapController> mapController;
};

}  // namespace zorvik
