/*
 * Shows which of a mission's three target scores are met and fades the stars by camera distance.
 * Start prepares what the other methods use: the material for a met target, a mesh entry per star
 * and a shared colour array. Display then chooses materials, while Update handles facing and
 * fading and needs a map controller with a camera.
 */
#include "screens/MapLevelSelectorStars.h"

#include <algorithm>

#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "levels/LevelDefinition.h"
#include "levels/LevelType.h"
#include "screens/LevelMapController.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<MapLevelSelectorStars> registration{"MapLevelSelectorStars"};
}  // namespace

void MapLevelSelectorStars::Start() {
    // The first star's material at start stands for a met target, so it has to be read before
    // Display swaps materials.
    if (!starIcons.empty() && starIcons.front()) achieveMaterial = starIcons.front()->GetSharedMaterial();
    starMeshes.clear();
    for (const auto& star : starIcons) {
        auto* filter = star ? star->GetGameObject()->GetComponent<engine::MeshFilter>() : nullptr;
        // A star without a mesh filter still gets an entry, so indexes match starIcons.
        starMeshes.emplace_back(filter ? filter->GetMesh() : nullptr);
    }
    const engine::Mesh* first = starMeshes.empty() ? nullptr : starMeshes.front().Get();
    // One colour array serves all the meshes, so its length, taken from the first, has to fit the
    // others too.
    meshColours.assign(first ? static_cast<size_t>(first->VertexCount()) : 0u, engine::Color::White());
}

void MapLevelSelectorStars::Display(const LevelDefinition* level) {
    if (!level || level->levelType != LevelType::Mission || starIcons.size() < 3) {
        Hide();
        return;
    }
    const bool met[3] = {level->TargetScore1Complete(), level->TargetScore2Complete(), level->TargetScore3Complete()};
    for (size_t i = 0; i < starIcons.size(); ++i) {
        if (!starIcons[i]) continue;
        starIcons[i]->SetEnabled(true);
        // Stars past the third are switched on but keep their own material, because there are only
        // three targets.
        if (i < 3) starIcons[i]->SetSharedMaterial(met[i] ? achieveMaterial.Get() : unachieveMaterial.Get());
    }
}

void MapLevelSelectorStars::Hide() {
    for (const auto& star : starIcons)
        if (star) star->SetEnabled(false);
}

void MapLevelSelectorStars::Update() {
    const engine::Camera* camera = mapController ? mapController->mapCamera.Get() : nullptr;
    if (!camera) return;
    const engine::Vector3 from = camera->GetTransform()->GetPosition();
    if (cameraFacingNode)
        cameraFacingNode->LookAt(cameraFacingNode->GetPosition() + (cameraFacingNode->GetPosition() - from),
                                 camera->GetTransform()->Up());
    const float alpha =
        1.0f - std::clamp(fadeDistanceRange.GetT((GetTransform()->GetPosition() - from).Magnitude()), 0.0f, 1.0f);
    for (engine::Color& colour : meshColours) colour.a = alpha;
    for (const auto& mesh : starMeshes)
        if (mesh) mesh->SetColors(meshColours);
}

}  // namespace zorvik
