/*
 * Starts the hero camera's flash when the component starts, and registers Flash by name so that it
 * can be triggered again.
 */
#include "hero/ScreenFlashEffect.h"

#include "engine/reflect/Registration.h"
#include "hero/HeroCamera.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ScreenFlashEffect> registration{"ScreenFlashEffect", [](auto& c) {
    c.Method("Flash", &ScreenFlashEffect::Flash);
}};
}  // namespace

void ScreenFlashEffect::Flash() { HeroCamera::StartFlashScreenEffect(); }

void ScreenFlashEffect::Start() { Flash(); }

}  // namespace zorvik
