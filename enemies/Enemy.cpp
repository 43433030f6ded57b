#include "enemies/Enemy.h"

#include "combat/Shootable.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Enemy> registration{"Enemy"};
}  // namespace

void Enemy::Awake() {
    if (shootables.empty())
        for (Shootable* shootable : GetGameObject()->GetComponentsInChildren<Shootable>(true)) shootables.emplace_back(shootable);
    for (const auto& ref : shootables) {
        Shootable* shootable = ref.Get();
        if (!shootable) continue;
        shootable->enemy = this;
        shootable->onImpact.Add(this, &Enemy::OnImpact);
    }
}

void Enemy::OnImpact(const ImpactResult& impactResult) { onImpact.Raise(impactResult); }

}  // namespace zorvik
