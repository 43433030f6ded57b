/*
 * Runs a boss fight as timed tasks that a level sequence awaits one after another, with the
 * reactor's health deciding what still happens. Awake stores the real hit points and swaps in the
 * armoured amount; FinalReactor swaps the real ones back and opens a window in which a kill pays
 * coins and starts Explode. Once the reactor is dead, launchers and animations stay idle, yet the
 * tasks still take their time so the sequence keeps its pace. The exploding flag is shared:
 * Explode sets it and loops on it, and StopExploding clears it.
 */
#include "enemies/TrainBoss.h"

#include <algorithm>

#include "audiofx/EffectManager.h"
#include "audiofx/Rotate.h"
#include "combat/Health.h"
#include "core/util/ListExtensions.h"
#include "enemies/Coin.h"
#include "enemies/CoinTweenTarget.h"
#include "enemies/EnemyBulletLauncher.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/io/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "levels/LevelController.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<TrainBoss> registration{"TrainBoss", [](auto& c) {
    c.Method("OnPrepareShot", &TrainBoss::OnPrepareShot)
        .Method("OnDeath", &TrainBoss::OnDeath)
        .Method("StopExploding", &TrainBoss::StopExploding)
        .Field("trainBossAnimator", &TrainBoss::trainBossAnimator)
        .Field("reactorOpenClip", &TrainBoss::reactorOpenClip)
        .Field("missileShootClip", &TrainBoss::missileShootClip)
        .Field("reactorHealth", &TrainBoss::reactorHealth)
        .Field("explosionPositions", &TrainBoss::explosionPositions)
        .Field("explosionEffect", &TrainBoss::explosionEffect)
        .Field("launcher1", &TrainBoss::launcher1)
        .Field("launcher2", &TrainBoss::launcher2)
        .Field("coinSpawn", &TrainBoss::coinSpawn)
        .Field("coinQuantity", &TrainBoss::coinQuantity).Count(500)
        .Field("coinTemplate", &TrainBoss::coinTemplate)
        .Field("coreSpin", &TrainBoss::coreSpin);
}};

// A clip that is not set counts as zero seconds, so the tasks waiting on it go on without a pause
// of their own.
float Length(const engine::AnimationClip* clip) { return clip ? clip->GetLength() : 0.0f; }
}  // namespace

void TrainBoss::Awake() {
    if (Health* reactor = reactorHealth.Get()) {
        // The real amount has to be read before the next two lines overwrite both maximum and
        // current health.
        reactorFinalHealth = reactor->CurrentHealth();
        reactor->MaxHealth(ArmouredReactorHealth);
        reactor->ResetHealth();
        // A hit that scales with what it strikes (the screen-wide blast) must not beat the armour
        // either: one impact takes at most the real hit points, which still kills an opened reactor.
        const float cap = reactorFinalHealth / Health::GlobalHealthScalar;
        // A lower limit already enabled on the reactor is kept: with a cap of 15, an enabled limit
        // of 10 stays 10, while a disabled one is ignored and becomes 15.
        reactor->maxDamagePerImpact =
            reactor->enableMaxDamage ? std::min(reactor->maxDamagePerImpact, cap) : cap;
        reactor->enableMaxDamage = true;
    } else {
        engine::Log::Error(GetGameObject()->GetName() + " has no reactor health", GetGameObject());
    }
    if (!launcher1 || !launcher2)
        engine::Log::Error(GetGameObject()->GetName() + " is missing a missile launcher; it fires only what it has",
                           GetGameObject());
    LevelController::onLevelReset.Add(this, &TrainBoss::StopExploding);
}

// The reset event is static and outlives this boss, so the handler must not stay registered.
void TrainBoss::OnDestroy() { LevelController::onLevelReset.Remove(this, &TrainBoss::StopExploding); }

void TrainBoss::Play(const char* state) {
    if (engine::Animator* animator = trainBossAnimator.Get()) animator->Play(state, 0, 0.0f);
}

// A boss without a reactor counts as not destroyed, so it goes on shooting and animating.
bool TrainBoss::IsDestroyed() const {
    const Health* reactor = reactorHealth.Get();
    return reactor && !reactor->IsAlive();
}

void TrainBoss::OnPrepareShot(int index) {
    // A wrecked train fires nothing, whatever its body's clip still asks.
    if (IsDestroyed()) return;
    for (EnemyBulletLauncher* launcher : {launcher1.Get(), launcher2.Get()})
        if (launcher) launcher->OnPrepareShot(index, false);
}

// Leaves the reactor's health and Invincible alone, unlike FinalReactor. The wait runs even for a
// wrecked train, so the awaiting sequence keeps its timing.
engine::Task TrainBoss::OpenReactor() {
    if (!IsDestroyed()) Play("OpenReactor");
    co_await engine::WaitSeconds{Length(reactorOpenClip.Get())};
}

// The state name is taken by value so the coroutine holds its own copy and cannot be left with a
// dangling reference.
engine::Task TrainBoss::ShootMissiles(std::string animationState) {
    if (!IsDestroyed()) Play(animationState.c_str());
    co_await engine::WaitSeconds{Length(missileShootClip.Get())};
}

engine::Task TrainBoss::FinalReactor() {
    Health* reactor = reactorHealth.Get();
    if (!reactor || !reactor->IsAlive()) {
        // Destroyed, it has paid out: the phase only holds its time, so that a sequence repeating
        // it until the fight ends does not spin within one frame.
        co_await engine::NextFrame{};
        co_await engine::WaitSeconds{Length(reactorOpenClip.Get())};
        co_return;
    }
    // Only the first final phase heals: damage of one opening carries over to the next.
    if (reactor->MaxHealth() > reactorFinalHealth) {
        // On the first opening the maximum of 1,000,000 exceeds, say, 15, so it drops to 15 and is
        // filled. On the next one 15 is not above 15, so a reactor left at 6 stays at 6.
        reactor->MaxHealth(reactorFinalHealth);
        reactor->ResetHealth();
    }
    // Its death pays only during an opening, so the reactor takes hurt only while one is on.
    reactor->Invincible = false;
    Play("OpenReactor");
    float remaining = Length(reactorOpenClip.Get());
    while (remaining > 0.0f) {
        remaining -= engine::Time::DeltaTime();
        // Looked up again on each pass because the reactor may have gone while the task was
        // suspended.
        reactor = reactorHealth.Get();
        if (!reactor) co_return;
        // Death is tested before the time limit, so a kill in the very frame the opening runs out
        // still pays.
        if (reactor->IsAlive()) {
            if (remaining <= 0.0f) break;
            co_await engine::NextFrame{};
            continue;
        }
        if (const Coin* coin = coinTemplate.Get()) {
            const engine::Vector3 from = coinSpawn ? coinSpawn->GetPosition() : GetTransform()->GetPosition();
            coin->SpawnCoins(CoinTweenTarget::HudCoinTweenTarget(), from, coinQuantity, 0.05f, true, nullptr, false);
        }
        // Started without being awaited, so the phase ends now while the explosions go on.
        StartTask(Explode());
        co_return;
    }
    // Reached when the time ran out with the reactor alive; it is shielded again until the next
    // final opening.
    if (Health* closed = reactorHealth.Get(); closed && closed->IsAlive()) closed->Invincible = true;
}

void TrainBoss::OnDeath() { StartTask(Explode()); }

// The loop sees the flag when its current wait ends, and then stops before spawning another
// effect.
void TrainBoss::StopExploding() { exploding = false; }

engine::Task TrainBoss::Explode() {
    exploding = true;
    while (exploding) {
        if (const engine::Transform* at = ListExtensions::GetRandomElement(explosionPositions).Get())
            EffectManager::SpawnEffect(explosionEffect.Get(), at->GetPosition(),
                                       engine::Quaternion::LookRotation(engine::Vector3::Up()), nullptr);
        // The pause varies around 0.2 seconds: a random value of 0.5 gives exactly 0.2, and 0
        // gives 0.1.
        co_await engine::WaitSeconds{0.1f + 0.2f * engine::Random::Value()};
    }
}

void TrainBoss::Update() {
    const Health* reactor = reactorHealth.Get();
    Rotate* core = coreSpin.Get();
    // After the reactor's death the core slows by 2 per second, so a spin of 10 takes 5 seconds to
    // stop.
    if (reactor && core && !reactor->IsAlive())
        core->anglePerSecond = engine::Mathf::MoveTowards(core->anglePerSecond, 0.0f, 2.0f * engine::Time::DeltaTime());
}

}  // namespace zorvik
