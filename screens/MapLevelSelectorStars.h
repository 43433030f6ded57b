#pragma once

#include <vector>

#include "core/util/MinMaxValue.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Material;
class Mesh;
class Renderer;
class Transform;
}  // namespace engine

namespace zorvik {

class LevelDefinition;
class LevelMapController;

// A row of medal stars beside a node, fading with distance through vertex colours of its own mesh
// copies, for scenes to bind.
class MapLevelSelectorStars : public engine::Behaviour {
public:
    void Display(const LevelDefinition* level);
    void Hide();
    LevelMapController* MapController() const { return mapController.Get(); }
    void MapController(LevelMapController* map) { mapController = map; }

    void Start() override;
    void Update() override;

    std::vector<engine::Ref<engine::Renderer>> starIcons;
    std::vector<engine::Ref<engine::Mesh>> starMeshes;
    engine::Ref<engine::Material> unachieveMaterial;
    engine::Ref<engine::Material> achieveMaterial;
    engine::Ref<engine::Transform> cameraFacingNode;
    MinMaxValue fadeDistanceRange{100.0f, 200.0f};
    std::vector<engine::Color> meshColours;

private:
    engine::Ref<LevelMapController> mapController;
};

}  // namespace zorvik
