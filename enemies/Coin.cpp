/*
 * Pooled tokens burst out of a world point and fly into a counter on screen. SpawnCoins runs on a
 * template, maps the point from the game camera to the UI camera and hands each pooled copy its
 * timing through TweenToCounter. From then on Update moves the token by the target's clock in two
 * stages, an eased burst and a straight flight, and ends in Arrive, which pays or ticks the
 * counter and gives the token back to the pool. The UI camera and the run's coin counter are
 * shared statics, fetched on first use and dropped by the registered reset.
 */
#include "enemies/Coin.h"

#include <cmath>

#include "audiofx/EffectManager.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/StatCounter.h"
#include "core/save/StatID.h"
#include "core/startup/DebugTarloZorvik.h"
#include "enemies/CoinTweenTarget.h"
#include "engine/core/Statics.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "missions/Objective.h"
#include "screens/StatDisplay.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

// Filled by SpawnCoins and read by Update of the tokens in flight; if it goes empty, they return
// themselves to the pool.
engine::Ref<engine::Camera> Coin::uiCamera;
std::shared_ptr<StatCounter> Coin::modeRunCoins;

namespace {
const engine::ClassRegistration<Coin> registration{"Coin", [](auto& c) {
    c.Field("effectInUISpace", &Coin::effectInUISpace).Field("tweenTime", &Coin::tweenTime).Range(0, 60);
}};
// Both statics are cleared together, so the next use fetches the camera and counter afresh instead
// of holding on to old ones.
const engine::Statics::Registration reset{"Coin", [] {
    Coin::uiCamera.Reset();
    Coin::modeRunCoins.reset();
}};

// Length of the eased burst for the first token; later tokens add their own delay on top.
constexpr float kBurstSeconds = 0.333f;
constexpr float kBurstRadius = 1.3f;
}  // namespace

StatCounter& Coin::RunCoins() {
    if (!modeRunCoins) modeRunCoins = StatCounter::GetStatCounter(StatID::ModeRunCoins);
    return *modeRunCoins;
}

Coin* Coin::SpawnCoins(CoinTweenTarget* target, const engine::Vector3& position, int quantity, float delayPerCoin,
                       bool withSound, engine::Camera* fromCamera, bool bump) const {
    // Cinematic mode shows no tokens, so the whole quantity is credited at once and the caller
    // gets no token back.
    if (DebugTarloZorvik::CinematicMode()) {
        RunCoins().Add(static_cast<float>(quantity));
        return nullptr;
    }
    if (!uiCamera) uiCamera = UIMenuManager::UICamera();
    if (!fromCamera) fromCamera = engine::Camera::Main();
    const engine::Camera* ui = uiCamera.Get();
    if (!fromCamera || !ui) return nullptr;
    // The point keeps its place in the picture while changing cameras: its viewport x and y come
    // from the game camera, its depth is replaced by effectDepth, and the UI camera turns that
    // back into a world position.
    engine::Vector3 viewport = fromCamera->WorldToViewportPoint(position);
    viewport.z = effectDepth;
    const engine::Vector3 burstPoint = ui->ViewportToWorldPoint(viewport);
    if (quantity < 1) return nullptr;

    Coin* last = nullptr;
    const engine::Quaternion rotation = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    for (int i = 0; i < quantity; ++i) {
        // Normalising puts the direction on the rim, so each burst point lies 1.3 from the centre.
        // The absolute y folds the lower half upward: (0.6, -0.8) becomes the offset (0.78, 1.04).
        const engine::Vector2 circle = engine::Random::InsideUnitCircle().Normalized() * kBurstRadius;
        const engine::Vector3 offset(circle.x, std::fabs(circle.y), 0.0f);
        Coin* token = ObjectPoolManager::InstantiatePooled(this, burstPoint, rotation);
        if (!token) continue;
        // The delay is what makes the tokens leave one after another. With delayPerCoin 0.05 the
        // third token (i = 2) starts its flight after 2 * 0.05 + 0.333 = 0.433 s.
        token->TweenToCounter(burstPoint + offset, static_cast<float>(i) * delayPerCoin + kBurstSeconds, withSound, target);
        // Must be set before the token's first Update, which gives up on a token without a start
        // camera.
        token->startCamera = fromCamera;
        token->bumpCounter = bump;
        last = token;
    }
    return last;
}

void Coin::TweenToCounter(const engine::Vector3& start, float delay, bool withSound, CoinTweenTarget* target) {
    // Assigned before GetTime is called below, because the target decides which clock startTime is
    // read from.
    coinTweenTarget = target;
    // A token copied from an inactive template object comes out inactive.
    if (!GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(true);
    // Update disables the component when a camera is missing, so a reused token has to be switched
    // on again.
    SetEnabled(true);
    tweening = false;
    startPosition = GetTransform()->GetPosition();
    startTweenPosition = start;
    startTime = GetTime();
    startTweenTime = startTime + delay;
    playSound = withSound;
}

engine::Vector3 Coin::GetEndTweenPosition() {
    // The last position read is kept, so a token whose counter disappears in flight still has a
    // place to fly to.
    if (const CoinTweenTarget* target = coinTweenTarget.Get()) lastTweenTaret = target->GetTweenTarget();
    return lastTweenTaret;
}

float Coin::GetTime() const {
    const CoinTweenTarget* target = coinTweenTarget.Get();
    return target ? target->GetTime() : static_cast<float>(engine::Time::GameTime());
}

void Coin::Update() {
    const engine::Camera* ui = uiCamera.Get();
    const engine::Camera* from = startCamera.Get();
    // Without both cameras the token cannot be placed or its effect converted, so it goes back to
    // the pool without passing through Arrive.
    if (!ui || !from) {
        ObjectPoolManager::SpeedPool(GetGameObject());
        SetEnabled(false);
        return;
    }
    const float t = GetTime();
    engine::Transform* transform = GetTransform();
    if (!tweening && t < startTweenTime) {
        const float k = engine::Mathf::InverseLerp(startTime, startTweenTime, t);
        // k * (2 - k) eases out: halfway through the time (k = 0.5) the token has already covered
        // 0.75 of the way.
        transform->SetPosition(engine::Vector3::Lerp(startPosition, startTweenPosition, k * (2.0f - k)));
        return;
    }
    if (!tweening) {
        // The flight starts from where the token really is, since the last burst frame may have
        // stopped short of the planned point. This block runs once per flight, guarded by
        // tweening.
        startTweenPosition = transform->GetPosition();
        tweening = true;
        engine::Vector3 effectPoint = startTweenPosition;
        // The token lives in the UI camera's space; an effect meant for the game world is moved to
        // the same spot in the picture of the start camera.
        if (!effectInUISpace && from != ui) effectPoint = from->ViewportToWorldPoint(ui->WorldToViewportPoint(effectPoint));
        EffectManager::SpawnEffect(coinStartTweenEffect.Get(), effectPoint, engine::Quaternion::Identity(), nullptr);
        if (playSound) SoundEffectManager::Play(pickupSound.Get(), static_cast<engine::GameObject*>(nullptr), 0.0f, 0);
        // Counted from the planned start and not from t, so a late frame does not stretch the
        // flight or disturb the spacing between tokens.
        endTweenTime = startTweenTime + tweenTime;
    }
    const float k = engine::Mathf::InverseLerp(startTweenTime, endTweenTime, t);
    transform->SetPosition(engine::Vector3::Lerp(startTweenPosition, GetEndTweenPosition(), k));
    if (t >= endTweenTime) Arrive();
}

void Coin::Arrive() {
    const CoinTweenTarget* target = coinTweenTarget.Get();
    if (!target || target->target == CoinTweenTarget::TweenTarget::HudCoins) {
        // One token is worth one coin, for the counter and for the objective event alike.
        RunCoins().Add(1.0f);
        Objective::TriggerObjectiveEvent("CollectCoin", 1.0f);
    } else if (bumpCounter) {
        // Adding to the counter's target value and not to the displayed one lets several tokens
        // arriving during one count-up add up.
        if (StatDisplay* counter = target->counter.Get())
            counter->UpdateText(static_cast<StatCounter*>(nullptr), counter->displayedValue, counter->TargetValue() + 1.0f);
    }
    ObjectPoolManager::DestroyPooled(GetGameObject());
}

}  // namespace zorvik
