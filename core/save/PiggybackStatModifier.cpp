/*
 * Gives the modified weapon's game object a new PiggybackStat with this modifier's ids.
 */
#include "core/save/PiggybackStatModifier.h"

#include "combat/Weapon.h"
#include "core/save/PiggybackStat.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<PiggybackStatModifier> registration{"PiggybackStatModifier"};
}  // namespace

void PiggybackStatModifier::ModifyInternal(Weapon& weapon) {
    PiggybackStat* stat = weapon.GetGameObject()->AddComponent<PiggybackStat>();
    stat->baseStatId = baseStatId;
    stat->piggybackStatId = piggybackStatId;
    // The ids were still None when the component was created, so the counters must be looked up
    // now.
    stat->Initialise();
}

}  // namespace zorvik
