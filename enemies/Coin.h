#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
}  // namespace engine

namespace zorvik {

class CoinTweenTarget;
class SoundEffectDefinition;
class StatCounter;

// A coin, gem or experience token: a burst of pooled tokens eases out of a point and then flies, one
// after another, into a counter on screen on that counter's clock. Tokens reaching the HUD coin
// counter (or with no counter) pay the run's coins; the others only tick their counter when asked.
class Coin : public engine::Behaviour {
public:
    static constexpr float effectDepth = 20.0f;

    // Called on a token template. The last token of the burst, or none when nothing was spawned.
    Coin* SpawnCoins(CoinTweenTarget* target, const engine::Vector3& position, int quantity, float delayPerCoin,
                     bool playSound, engine::Camera* startCamera, bool bumpCounter) const;
    void TweenToCounter(const engine::Vector3& start, float delay, bool playSound, CoinTweenTarget* target);
    engine::Vector3 GetEndTweenPosition();
    // The target's clock, or game time without one.
    float GetTime() const;

    void Update() override;

    // Scene data.
    engine::Ref<engine::Object> coinStartTweenEffect;
    engine::Ref<SoundEffectDefinition> pickupSound;
    bool effectInUISpace = true;
    float tweenTime = 0.2f;

    engine::Vector3 startPosition;
    engine::Vector3 startTweenPosition;
    float startTime = 0.0f;
    float startTweenTime = 0.0f;
    float endTweenTime = 0.0f;
    bool tweening = false;
    bool playSound = true;
    engine::Ref<engine::Camera> startCamera;
    engine::Vector3 lastTweenTaret;
    engine::Ref<CoinTweenTarget> coinTweenTarget;
    bool bumpCounter = false;

    static engine::Ref<engine::Camera> uiCamera;
    static std::shared_ptr<StatCounter> modeRunCoins;

private:
    void Arrive();
    static StatCounter& RunCoins();
};

}  // namespace zorvik
