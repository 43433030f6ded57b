/*
 * Passes its chosen sound to the shared companion; with no current companion, enabling it is
 * silent.
 */
#include "levels/CompanionSound.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<CompanionSound> registration{
    "CompanionSound", [](auto& c) { c.Field("sound", &CompanionSound::sound); }};
}  // namespace

void CompanionSound::OnEnable() {
    Companion::PlaySound(sound);
}

}  // namespace zorvik
