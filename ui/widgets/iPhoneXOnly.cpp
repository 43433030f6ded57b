/*
 * On each enable, switches the renderer on or off by iPhoneXHelper's answer, looking it up on the
 * object if none is set.
 */
#include "ui/widgets/iPhoneXOnly.h"

#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "ui/widgets/iPhoneXHelper.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<iPhoneXOnly> registration{"iPhoneXOnly"};
}

void iPhoneXOnly::OnEnable() {
    if (!Renderer) Renderer = GetComponent<engine::Renderer>();
    if (Renderer) Renderer->SetEnabled(iPhoneXHelper::iPhoneXModeEnabled());
}

}  // namespace zorvik
