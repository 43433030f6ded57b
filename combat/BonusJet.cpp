/*
 * Registers an empty marker component, which adds no behaviour.
 */
#include "combat/BonusJet.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<BonusJet> registration{"BonusJet"};
}  // namespace

}  // namespace zorvik
