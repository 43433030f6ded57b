/*
 * Registers CurrencyGraphicDefinition under its name, with no methods or fields listed.
 */
#include "economy/CurrencyGraphicDefinition.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<CurrencyGraphicDefinition> registration{"CurrencyGraphicDefinition"};
}  // namespace

}  // namespace zorvik
