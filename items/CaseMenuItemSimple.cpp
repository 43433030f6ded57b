#include "items/CaseMenuItemSimple.h"

#include "combat/Weapon.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "items/WeaponUIMount.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<CaseMenuItemSimple> registration{"CaseMenuItemSimple"};
}  // namespace

void CaseMenuItemSimple::SetCase(RewardCase* rewardCase, const bool greyScale) {
    flashOpen = false;
    if (!rewardCase) {
        GetGameObject()->SetActive(false);
        return;
    }
    caseSet = rewardCase;
    GetGameObject()->SetActive(true);
    if (uiMount) {
        uiMount->ClearWeaponMount();
        uiMount->MountInstanceOfTemplate(rewardCase->GetGameObject(), greyScale);
    }
    greyScalar = greyScale ? 1.0f : 0.0f;
}

}  // namespace zorvik
