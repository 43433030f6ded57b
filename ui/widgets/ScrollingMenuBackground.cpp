/*
 * Each frame turns the scroller's current y into a vertical texture offset, and does nothing while
 * the renderer, scroller, mesh or material is missing.
 */
#include "ui/widgets/ScrollingMenuBackground.h"

#include "engine/math/Vector2.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "ui/input/UIDragScroll.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ScrollingMenuBackground> registration{"ScrollingMenuBackground"};
}

void ScrollingMenuBackground::LateUpdate() {
    if (!backgroundRenderer || !dragScroll) return;
    const engine::MeshFilter* filter = backgroundRenderer->GetGameObject()->GetComponent<engine::MeshFilter>();
    const engine::Mesh* mesh = filter ? filter->GetSharedMesh() : nullptr;
    engine::Material* material = backgroundRenderer->GetSharedMaterial();
    if (!mesh || !material) return;
    const float height = mesh->GetBounds().Size().y;
    // A flat mesh has no height to scroll by.
    if (height <= 0.0f) return;
    const float y = dragScroll->GetCurrentScrollPosition().y;
    // With height 4 and speed 1, a scroll of 2 gives an offset of -0.5. It is written to the
    // shared material, so other renderers using that material shift too.
    material->SetMainTextureOffset({0.0f, -(y * scrollSpeed) / height});
}

}  // namespace zorvik
