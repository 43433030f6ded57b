#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace zorvik {

// The scene's registry of kill-award callout templates, ordered by count from the smallest up. The
// accessors hand out the registered manager's templates, nothing while no manager exists.
class CalloutManager : public engine::Behaviour {
public:
    using Templates = std::vector<engine::Ref<engine::GameObject>>;

    static constexpr int preAllocateCount = 3;

    void Awake() override;
    void OnDestroy() override;

    static const Templates& MultiKillCallouts();
    static const Templates& HeadshotStreakCallouts();
    static const Templates& PowerShotCallouts();
    static const Templates& ChainKillCallouts();
    static const Templates& RapidKillCallouts();
    static engine::GameObject* QuickDrawCallout();
    static engine::GameObject* JuggleCallout();
    static engine::GameObject* PinnedCallout();
    static const Templates& ChickenMultiKillCallouts();
    static const Templates& ChickenChainKillCallouts();
    static engine::GameObject* ChickenBarrelKillCallout();
    static engine::GameObject* ChickenFlameCallout();

    static CalloutManager* instance;

    // Scene data.
    Templates preAllocate;
    Templates multiKill;
    Templates headshotStreak;
    Templates powerShot;
    Templates chainKill;
    Templates rapidKill;
    engine::Ref<engine::GameObject> quickDraw;
    engine::Ref<engine::GameObject> juggle;
    engine::Ref<engine::GameObject> pinned;
    Templates chickenMultiKillCallouts;
    Templates chickenChainKillCallouts;
    engine::Ref<engine::GameObject> chickenBarrelKillCallout;
    engine::Ref<engine::GameObject> chickenFlameCallout;
    // Held but not handed out.
    engine::Ref<engine::GameObject> criticalHit;
};

}  // namespace zorvik
