#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}  // namespace engine

namespace zorvik {

class SoundEffectDefinition;

// A set of the hero's voice lines and foley sounds. Each field holds a bare clip or a sound
// definition, except the footsteps, which are always a definition. The hero's working sets are
// built from a default set overridden by the sets of costume pieces or of the zone the hero is in.
class HeroAudio : public engine::Behaviour {
public:
    // Takes every field of the other set, empty ones included; nothing for no set.
    void CopyFrom(const HeroAudio* other);
    // Takes only the fields the other set fills; nothing for no set.
    void CopyNonNullFrom(const HeroAudio* other);

    engine::Ref<engine::Object> rest;
    engine::Ref<engine::Object> jump;
    engine::Ref<engine::Object> jumpFoley;
    engine::Ref<engine::Object> roll;
    engine::Ref<engine::Object> rollFoley;
    engine::Ref<engine::Object> hangFoley;
    engine::Ref<engine::Object> catchItemFoley;
    engine::Ref<engine::Object> grenade;
    engine::Ref<engine::Object> incomming;
    engine::Ref<engine::Object> thrown;
    engine::Ref<engine::Object> newItem;
    engine::Ref<engine::Object> surprise;
    engine::Ref<engine::Object> hurt;
    engine::Ref<engine::Object> death;
    engine::Ref<engine::Object> deathFall;
    engine::Ref<engine::Object> deathExplode;
    engine::Ref<engine::Object> landing;
    engine::Ref<engine::Object> landingHang;
    engine::Ref<engine::Object> climb;
    engine::Ref<engine::Object> reload;
    engine::Ref<engine::Object> chickens;
    engine::Ref<SoundEffectDefinition> footsteps;

private:
    template <class Copy>
    void ForEachField(const HeroAudio& other, Copy copy);
};

}  // namespace zorvik
