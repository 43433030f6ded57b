#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "items/RewardCase.h"

namespace engine {
class RichText;
}  // namespace engine

namespace zorvik {

class RaritySettings;
class WeaponUIMount;

// A reward-case picture used as a prize preview: in colour or grey, with its short name in the
// tier's colours and, when asked, an open caption flashing in its place. No case hides it.
class CaseMenuItemSimple : public engine::Behaviour {
public:
    void SetCase(RewardCase* rewardCase, bool greyScale);
    // 0 full colour, 1 grey; on each renderer's own material, so two previews of one case kind
    // can differ.
    void SetGreyScalar(float value);
    void FlashOpenText(bool flash) { flashOpen = flash; }

    void Awake() override;
    void Update() override;

    // Scene data.
    engine::Ref<WeaponUIMount> uiMount;
    engine::Ref<engine::RichText> caseTier;
    engine::Ref<RaritySettings> raritySettings;

    // The case shown; none until one is set.
    engine::Ref<RewardCase> caseSet;
    float greyScalar = 0.0f;
    bool flashOpen = false;
    std::string caseTierText;
};

}  // namespace zorvik
