#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class RichText;
class Transform;
}  // namespace engine

namespace zorvik {

class Coin;
class SoundEffectDefinition;

// The result of a finished survival round without a prize: a few coins, paid by the collect button
// only; closing the popup otherwise pays nothing.
class LeaderboardConsolationPopup : public engine::Behaviour {
public:
    using DismissedCallback = std::function<void()>;
    static constexpr int DefaultConsolationPrize = 100;

    // Opens "LeaderboardConsolationPopup" on top of the popup stack; none when it cannot be shown.
    // `dismissed` runs when the popup closes, in the same step as the collect's payment; a popup
    // taken off the stack by something else does not run it.
    static LeaderboardConsolationPopup* ShowPopup(int position, int round, DismissedCallback dismissed = {});
    void Show(int position, int round);
    // Flying coins for show, then the coins credited at once, once.
    void OnCollect();
    void Dismiss();
    bool Dismissed() const { return dismissed; }
    void Dismissed(bool value) { dismissed = value; }

    // Scene data.
    engine::Ref<engine::RichText> modeRound;
    engine::Ref<engine::RichText> positionText;
    engine::Ref<engine::RichText> speechText;
    engine::Ref<engine::Transform> coinSpawn;
    engine::Ref<Coin> coinTemplate;
    engine::Ref<SoundEffectDefinition> popOnSound;
    int consolationPrize = DefaultConsolationPrize;

private:
    DismissedCallback dismissedAction;
    bool dismissed = false;
};

}  // namespace zorvik
