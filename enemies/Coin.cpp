#include "enemies/Coin.h"

#include <algorithm>

#include "enemies/CoinTweenTarget.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Coin> registration{"Coin"};
}  // namespace

Coin* Coin::SpawnCoins(CoinTweenTarget* target, const engine::Vector3& startPosition, const int quantity,
                       const float delayPerCoin, bool /*playSound*/, engine::Camera* /*startCamera*/,
                       const bool bumpCounter) const {
    Coin* last = nullptr;
    for (int i = 0; i < quantity; ++i) {
        engine::GameObject* copy =
            engine::Instantiate(GetGameObject(), startPosition, engine::Quaternion::Identity(), nullptr);
        copy->SetActive(true);
        Coin* coin = copy->GetComponent<Coin>();
        if (!coin) continue;
        coin->StartTask(coin->Fly(delayPerCoin * static_cast<float>(i), target, bumpCounter));
        last = coin;
    }
    return last;
}

engine::Task Coin::Fly(const float delay, const engine::Ref<CoinTweenTarget> target, const bool bumpCounter) {
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    const engine::Vector3 from = GetTransform()->GetPosition();
    float elapsed = 0.0f;
    while (elapsed < flightTime && target) {
        elapsed += engine::Time::DeltaTime();
        const float t = std::clamp(elapsed / flightTime, 0.0f, 1.0f);
        GetTransform()->SetPosition(from + (target->GetTransform()->GetPosition() - from) * t);
        co_await engine::NextFrame{};
    }
    if (target && bumpCounter) target->BumpCounter();
    GetGameObject()->SetActive(false);
}

}  // namespace zorvik
