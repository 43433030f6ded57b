/*
 * Shows one reward case as a still preview. SetCase does the set-up: it mounts the model, picks
 * the caption and its gradient, and hides the whole object when given no case. Update then
 * rewrites the caption each frame, alternating it with the open text while flashOpen is set.
 */
#include "items/CaseMenuItemSimple.h"

#include <cmath>

#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "items/RaritySettings.h"
#include "items/RewardContainer.h"
#include "items/WeaponUIMount.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
using S = CaseMenuItemSimple;
const engine::ClassRegistration<CaseMenuItemSimple> registration{"CaseMenuItemSimple", [](auto& c) {
    c.Field("uiMount", &S::uiMount)
        .Field("caseTier", &S::caseTier)
        .Field("raritySettings", &S::raritySettings)
        .Field("flashOpen", &S::flashOpen)
        .Field("caseTierText", &S::caseTierText);
}};
}  // namespace

// SetCase may have run before Awake; the test keeps that case from being hidden again.
void CaseMenuItemSimple::Awake() {
    if (!caseSet) SetCase(nullptr, false);
}

// Ends any flashing, so call FlashOpenText after this, not before. With null the object is just
// switched off, and caseSet and the caption keep their former values.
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
    caseTierText = rewardCase->GetLocalisedShortName();
    if (!caseTier) return;
    caseTier->SetText(caseTierText);
    caseTier->enableVertexGradient = true;
    if (greyScale) {
        if (raritySettings) caseTier->colorGradient = raritySettings->greyScale;
    } else if (raritySettings && rewardCase->rewards) {
        // A tier without a definition leaves the gradient as it was.
        if (const RarityGraphicDefinition* look = raritySettings->GetRaritySettings(rewardCase->rewards->atLeastOneOfTeir))
            caseTier->colorGradient = look->textGradient;
    }
}

void CaseMenuItemSimple::SetGreyScalar(const float value) {
    greyScalar = value;
    for (engine::MeshFilter* filter : GetGameObject()->GetComponentsInChildren<engine::MeshFilter>()) {
        engine::Renderer* renderer = filter->GetGameObject()->GetComponent<engine::Renderer>();
        const engine::Material* shared = renderer ? renderer->GetSharedMaterial() : nullptr;
        // The shared material is asked first, so renderers without the property are passed over
        // before their own material is requested.
        if (!shared || !shared->HasProperty("_GreyScalar")) continue;
        if (engine::Material* own = renderer->GetMaterial()) own->SetFloat("_GreyScalar", value);
    }
}

void CaseMenuItemSimple::Update() {
    if (!caseTier) return;
    // Real time times 0.66 flips parity about every 1.5 seconds. At 1 s the floor is 0, even, so
    // the open text shows; at 2 s it is 1, odd, so the case name shows.
    const bool odd = static_cast<long long>(std::floor(engine::Time::RealTime() * 0.66)) % 2 != 0;
    caseTier->SetText(!flashOpen || odd ? caseTierText : LocalisationManager::GetLocalisedString("ID_OPEN"));
}

}  // namespace zorvik
