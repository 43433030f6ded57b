/*
 * Runs a boss whose guns are separate enemies, keeping a list of the turrets now live and driving
 * them as a group. Awake subscribes to the enemy steps, whose spawn events feed AddTurret; each
 * turret's destroyed event then leads to RemoveTurret. turretEnemyInstances and destroyedTokens
 * are parallel lists, so any change to one must be made to the other at the same index. Enabling,
 * disabling and shooting go through that list, while OnDeath goes through the steps. OnDestroy
 * undoes every subscription.
 */
#include "enemies/Tankasaurus.h"

#include <cstddef>

#include "audiofx/EffectManager.h"
#include "combat/Health.h"
#include "core/util/ListExtensions.h"
#include "enemies/Enemy.h"
#include "engine/math/Random.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/SequencedEnemy.h"

namespace zorvik {

namespace {
// The quoted names are what animation events look up, so renaming one here breaks the clips that
// call it. turretEnemyInstances is not registered, since AddTurret fills it at run time.
const engine::ClassRegistration<Tankasaurus> registration{"Tankasaurus", [](auto& c) {
    c.Method("PrepareShot", &Tankasaurus::PrepareShot)
        .Method("Bite", &Tankasaurus::Bite)
        .Method("Explosion", &Tankasaurus::Explosion)
        .Field("turrets", &Tankasaurus::turrets)
        .Field("destroyTurretsOnDeath", &Tankasaurus::destroyTurretsOnDeath)
        .Field("health", &Tankasaurus::health)
        .Field("biteEffect", &Tankasaurus::biteEffect)
        .Field("biteTransform", &Tankasaurus::biteTransform)
        .Field("explosionNodes", &Tankasaurus::explosionNodes)
        .Field("randomOffset", &Tankasaurus::randomOffset).Range(0, 100)
        .Field("explosionTemplate", &Tankasaurus::explosionTemplate);
}};
}  // namespace

void Tankasaurus::Awake() {
    for (const engine::Ref<SequencedEnemy>& step : turrets)
        if (SequencedEnemy* turret = step.Get()) turret->onEnemySpawned.Add(this, &Tankasaurus::AddTurret);
    if (Health* own = health.Get()) own->onDeath.Add(this, &Tankasaurus::OnDeath);
}

void Tankasaurus::OnDestroy() {
    for (const engine::Ref<SequencedEnemy>& step : turrets)
        if (SequencedEnemy* turret = step.Get()) turret->onEnemySpawned.Remove(this, &Tankasaurus::AddTurret);
    if (Health* own = health.Get()) own->onDeath.Remove(this, &Tankasaurus::OnDeath);
    // The handlers capture this boss, and a turret can outlive it, so each is removed by its token
    // before the tokens are cleared.
    for (size_t i = 0; i < turretEnemyInstances.size(); ++i)
        if (Enemy* turret = turretEnemyInstances[i].Get()) turret->onDestroyed.Remove(destroyedTokens[i]);
    turretEnemyInstances.clear();
    destroyedTokens.clear();
}

void Tankasaurus::AddTurret(Enemy* enemy) {
    if (!enemy) return;
    // A turret listed twice would be subscribed twice and told to shoot twice per event.
    for (const engine::Ref<Enemy>& entry : turretEnemyInstances)
        if (entry.Get() == enemy) return;
    // The handler keeps the instance id rather than the pointer, so it can be matched without
    // touching the enemy it was made for.
    const uint64_t id = enemy->GetInstanceId();
    turretEnemyInstances.emplace_back(enemy);
    destroyedTokens.push_back(enemy->onDestroyed.Add(this, [this, id] { RemoveTurret(id); }));
}

void Tankasaurus::RemoveTurret(uint64_t enemyId) {
    // Walking backwards keeps the lower indexes valid after an erase.
    for (size_t i = turretEnemyInstances.size(); i-- > 0;) {
        Enemy* turret = turretEnemyInstances[i].Get();
        // Entries whose enemy no longer resolves are dropped too: removing B from [A, gone, B]
        // leaves [A].
        if (turret && turret->GetInstanceId() != enemyId) continue;
        if (turret) turret->onDestroyed.Remove(destroyedTokens[i]);
        turretEnemyInstances.erase(turretEnemyInstances.begin() + static_cast<std::ptrdiff_t>(i));
        destroyedTokens.erase(destroyedTokens.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void Tankasaurus::OnEnable() {
    for (const engine::Ref<Enemy>& entry : turretEnemyInstances)
        if (Enemy* turret = entry.Get()) turret->GetGameObject()->SetActive(true);
}

void Tankasaurus::OnDisable() {
    for (const engine::Ref<Enemy>& entry : turretEnemyInstances)
        if (Enemy* turret = entry.Get()) turret->GetGameObject()->SetActive(false);
}

void Tankasaurus::PrepareShot(int index) {
    // A turret's shot may end its life; go over a copy.
    const std::vector<engine::Ref<Enemy>> live = turretEnemyInstances;
    for (const engine::Ref<Enemy>& entry : live)
        if (Enemy* turret = entry.Get(); turret && turret->IsAlive()) turret->PrepareShot(index);
}

void Tankasaurus::Bite() {
    // The stride loops on after the fall; a fallen machine bites nobody.
    if (const Health* own = health.Get(); own && !own->IsAlive()) return;
    // Cover or a missing armour controller spares the hero the damage, but the bite effect below
    // still plays.
    if (Hero* hero = Hero::GetHero(); hero && !hero->InCover)
        if (HeroArmourController* armour = hero->ArmourController.Get()) armour->Damage();
    const engine::Transform* at = biteTransform ? biteTransform.Get() : GetTransform();
    EffectManager::SpawnEffect(biteEffect.Get(), at->GetPosition(), at->GetRotation(), nullptr);
}

void Tankasaurus::Explosion() {
    const engine::Transform* node = ListExtensions::GetRandomElement(explosionNodes).Get();
    if (!node) return;
    // With randomOffset 2 the effect lands at most 2 units from the chosen node.
    EffectManager::SpawnEffect(explosionTemplate.Get(), node->GetPosition() + engine::Random::InsideUnitSphere() * randomOffset,
                               engine::Quaternion::Identity(), nullptr);
}

void Tankasaurus::OnDeath() {
    if (!destroyTurretsOnDeath) return;
    // Going over the steps lets RemoveTurret shrink turretEnemyInstances during the kills without
    // upsetting this loop.
    for (const engine::Ref<SequencedEnemy>& step : turrets) {
        SequencedEnemy* turret = step.Get();
        if (!turret) continue;
        if (const Enemy* enemy = turret->EnemyInstance(); enemy && enemy->IsAlive()) turret->ForceKill();
    }
}

}  // namespace zorvik
