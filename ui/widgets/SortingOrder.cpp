#include "ui/widgets/SortingOrder.h"

#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SortingOrder> registration{"SortingOrder", [](auto& c) {
    c.Method("SetRenderOrder", &SortingOrder::SetRenderOrder);
}};
}  // namespace

void SortingOrder::Start() {
    if (Renderer) return;
    engine::Log::Warning(GetGameObject()->GetName() + " " + GetClassName(), GetGameObject());
    Renderer = GetComponent<engine::Renderer>();
}

// Enabling comes before the start-time look-up, so a renderer left unset gets its order only at
// the next enable or call.
void SortingOrder::OnEnable() { SetRenderOrder(); }

void SortingOrder::SetRenderOrder() {
    if (Renderer) Renderer->sortingOrder = enableSortingOrder ? sortingOrder : 0;
}

}  // namespace zorvik
