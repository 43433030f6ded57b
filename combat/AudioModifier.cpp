/*
 * Replaces the weapon's fire clip outright with the scene's own, keeping no copy of the old one to
 * restore.
 */
#include "combat/AudioModifier.h"

#include "combat/Weapon.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<AudioModifier> registration{"AudioModifier", [](auto& c) {
    c.Field("fire", &AudioModifier::fire);
}};
}  // namespace

void AudioModifier::ModifyInternal(Weapon& weapon) { weapon.fire = fire.Get(); }

}  // namespace zorvik
