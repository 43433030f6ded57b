#include "combat/WarheadModifier.h"

#include "combat/Warhead.h"
#include "combat/Weapon.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<WarheadModifier> registration{"WarheadModifier", [](auto& c) {
    c.Field("newWarhead", &WarheadModifier::newWarhead).Field("newWarheadImpactEffect", &WarheadModifier::newWarheadImpactEffect);
}};
}  // namespace

void WarheadModifier::ModifyInternal(Weapon& weapon) {
    if (newWarhead) weapon.warhead = newWarhead;
    if (newWarheadImpactEffect) weapon.warheadImpactEffect = newWarheadImpactEffect;
}

}  // namespace zorvik
