/*
 * Writes the medal requirement once in Initialise, then turns and fades the label in Update.
 * Update needs the map controller, which Initialise copies from the node, and does nothing until
 * there is one with a camera.
 */
#include "screens/MapLevelRequiredRankDisplay.h"

#include <algorithm>
#include <string>

#include "engine/math/Color.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "levels/LevelDefinition.h"
#include "screens/LevelMapController.h"
#include "screens/MapLevelSelector.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<MapLevelRequiredRankDisplay> registration{"MapLevelRequiredRankDisplay"};
}  // namespace

void MapLevelRequiredRankDisplay::Initialise(MapLevelSelector* node) {
    if (!node) return;
    mapController = node->mapController.Get();
    if (text && node->levelDefinition)
        text->SetText(LocalisationManager::GetLocalisedString("[ID_MEDAL_REQUIRED_UNLOCK]",
                                                              {std::to_string(node->levelDefinition->requiredMedals)}));
}

void MapLevelRequiredRankDisplay::Update() {
    const engine::Camera* camera = mapController ? mapController->mapCamera.Get() : nullptr;
    if (!camera) return;
    const engine::Vector3 from = camera->GetTransform()->GetPosition();
    engine::Transform* transform = GetTransform();
    // The target is the camera's position mirrored through the label: a label at 5 and a camera at
    // 2 on one axis give 5 + (5 - 2) = 8, so the label looks away from the viewer.
    transform->LookAt(transform->GetPosition() + (transform->GetPosition() - from), camera->GetTransform()->Up());
    if (!text) return;
    engine::Color colour = text->GetColor();
    // The clamp keeps alpha between 0 and 1 for distances outside the range.
    colour.a = 1.0f - std::clamp(fadeDistanceRange.GetT((transform->GetPosition() - from).Magnitude()), 0.0f, 1.0f);
    text->SetColor(colour);
}

}  // namespace zorvik
