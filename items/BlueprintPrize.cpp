/*
 * Registers BlueprintPrize and its four fields by name so scene data can fill them; the component
 * has no behaviour here and leaves the refs to other code.
 */
#include "items/BlueprintPrize.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Registration.h"
#include "engine/text/RichText.h"
#include "items/WeaponUIMount.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<BlueprintPrize> registration{"BlueprintPrize", [](auto& c) {
    c.Field("mount", &BlueprintPrize::mount)
        .Field("counter", &BlueprintPrize::counter)
        .Field("itemName", &BlueprintPrize::itemName)
        .Field("Animator", &BlueprintPrize::Animator);
}};
}  // namespace

}  // namespace zorvik
