/*
 * Copies one set of hero sounds into another by running a single field list with two rules: take
 * everything, or take just what the source fills.
 */
#include "hero/HeroAudio.h"

#include "audiofx/SoundEffectDefinition.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroAudio> registration{"HeroAudio"};
}  // namespace

// A field added to the class must be listed here too, or both copies leave it at its old value.
// The callback is generic because footsteps has another type.
template <class Copy>
void HeroAudio::ForEachField(const HeroAudio& other, Copy copy) {
    copy(rest, other.rest);
    copy(jump, other.jump);
    copy(jumpFoley, other.jumpFoley);
    copy(roll, other.roll);
    copy(rollFoley, other.rollFoley);
    copy(hangFoley, other.hangFoley);
    copy(catchItemFoley, other.catchItemFoley);
    copy(grenade, other.grenade);
    copy(incomming, other.incomming);
    copy(thrown, other.thrown);
    copy(newItem, other.newItem);
    copy(surprise, other.surprise);
    copy(hurt, other.hurt);
    copy(death, other.death);
    copy(deathFall, other.deathFall);
    copy(deathExplode, other.deathExplode);
    copy(landing, other.landing);
    copy(landingHang, other.landingHang);
    copy(climb, other.climb);
    copy(reload, other.reload);
    copy(chickens, other.chickens);
    copy(footsteps, other.footsteps);
}

void HeroAudio::CopyFrom(const HeroAudio* other) {
    if (!other) return;
    ForEachField(*other, [](auto& field, const auto& value) { field = value; });
}

void HeroAudio::CopyNonNullFrom(const HeroAudio* other) {
    if (!other) return;
    // An empty source field keeps the present value, so when several sets are applied in turn, the
    // later one wins.
    ForEachField(*other, [](auto& field, const auto& value) {
        if (value) field = value;
    });
}

}  // namespace zorvik
