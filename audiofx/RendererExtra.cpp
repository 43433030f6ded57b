#include "audiofx/RendererExtra.h"

#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<RendererExtra> registration{"RendererExtra"};
}  // namespace

void RendererExtra::Awake() {
    if (!mainRenderer) {
        engine::Log::Warning(GetGameObject()->GetName() + " RendererExtra has no renderer set; taking its own",
                             GetGameObject());
        mainRenderer = GetGameObject()->GetComponent<engine::Renderer>();
    }
}

void RendererExtra::SetVisible(bool visible) {
    visibilityCounter += visible ? 1 : -1;
    if (visibilityCounter > 0) engine::Log::Error("visibilityCounter > 0", GetGameObject());
    if (!mainRenderer) {
        for (const auto& extra : extraRenderers)
            if (extra) {
                mainRenderer = extra;
                break;
            }
    }
    Apply();
}

void RendererExtra::Apply() {
    engine::Renderer* main = mainRenderer.Get();
    const bool wanted = visibilityCounter >= 0;
    if (!main || main->IsEnabled() == wanted) return;
    main->SetEnabled(wanted);
    for (size_t i = extraRenderers.size(); i-- > 0;) {
        if (engine::Renderer* extra = extraRenderers[i].Get())
            extra->SetEnabled(wanted);
        else
            extraRenderers.erase(extraRenderers.begin() + static_cast<std::ptrdiff_t>(i));
    }
    onVisibilityChanged.Raise();
}

}  // namespace zorvik
