#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Camera;
}  // namespace engine

namespace zorvik {

class CoinTweenTarget;

// A flying reward token. For now a burst is made of plain copies of the template that fly in a
// straight line on game time, one after another, and deactivate themselves on arrival.
class Coin : public engine::Behaviour {
public:
    // Called on a token template; the last token of the burst, none for a quantity below 1.
    Coin* SpawnCoins(CoinTweenTarget* target, const engine::Vector3& startPosition, int quantity, float delayPerCoin,
                     bool playSound, engine::Camera* startCamera, bool bumpCounter) const;

    // Seconds from leaving to arriving.
    float flightTime = 0.5f;

private:
    engine::Task Fly(float delay, engine::Ref<CoinTweenTarget> target, bool bumpCounter);
};

}  // namespace zorvik
