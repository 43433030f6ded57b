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
    for (const engine::Ref<Shootable>& target : targets)
        if (target) target->isTarget = false;
    for (const engine::Ref<Shootable>& target : movingTargets)
        if (target) target->isMovingTarget = false;
    targets.clear();
    movingTargets.clear();
}

}  // namespace zorvik
