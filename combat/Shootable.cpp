#include "combat/Shootable.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

std::vector<engine::Ref<Shootable>> Shootable::targets;
std::vector<engine::Ref<Shootable>> Shootable::movingTargets;

namespace {
const engine::ClassRegistration<Shootable> registration{"Shootable"};
const engine::Statics::Registration reset{"Shootable", [] {
    Shootable::targets.clear();
    Shootable::movingTargets.clear();
}};
}  // namespace

void Shootable::ClearAllTargets() {
    for (const auto& ref : targets)
        if (Shootable* target = ref.Get()) target->targetAdded = false;
    targets.clear();
    for (const auto& ref : movingTargets)
        if (Shootable* target = ref.Get()) target->movingTargetAdded = false;
    movingTargets.clear();
}

}  // namespace zorvik
