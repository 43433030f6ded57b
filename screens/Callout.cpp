/*
 * Runs a pooled award label. Awake does the one-time work: it hooks the language change and fills
 * the counter. Start does the work of each appearance: it pays out score, hits and combo, places
 * the label in front of the camera and reports the objective events. Pay-out, counter text and
 * size all come from the fields set on the template.
 */
#include "screens/Callout.h"

#include "core/runtime/LayerManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "hero/HeroCamera.h"
#include "missions/ComboCounter.h"
#include "missions/Objective.h"
#include "missions/ScoreCounter.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
constexpr float kInstantBonusShare = 0.7f;

// The pool sends "Start" to a reused instance, so each appearance pays out.
const engine::ClassRegistration<Callout> registration{"Callout", [](auto& c) { c.Method("Start", &Callout::Start); }};
}  // namespace

void Callout::Awake() {
    // Cinematics are filmed without awards on screen.
    if (DebugTarloZorvik::CinematicMode())
        SceneObjectExtensions::SetLayerRecursively(GetGameObject(), LayerManager::GetDisabledLayer());
    LocalisationManager::onLanguageChanged.Add(this, &Callout::OnLanguageChanged);
    // Start does not refresh the counter, so code that changes the amounts later has to call
    // UpdateCounterText itself.
    UpdateCounterText();
}

void Callout::OnDestroy() { LocalisationManager::onLanguageChanged.Remove(this, &Callout::OnLanguageChanged); }

void Callout::OnLanguageChanged(const std::string& /*languageCode*/) { UpdateCounterText(); }

void Callout::Start() {
    PayOut();
    Place();
    if (!objectiveEvent.empty()) Objective::TriggerObjectiveEvent(objectiveEvent, 1.0f);
    if (!objectiveEventSpecific.empty()) Objective::TriggerObjectiveEvent(objectiveEventSpecific, 1.0f);
}

void Callout::PayOut() {
    if (scoreAddition > 0) ScoreCounter::AddBonusScore(static_cast<float>(scoreAddition), kInstantBonusShare);
    // forceExtendCombo counts only when the callout adds neither hits nor multiplier; with
    // damageAddition 1 the branch below is skipped.
    const bool addedHits = damageAddition >= 1;
    if (addedHits) ComboCounter::AddHit(static_cast<float>(damageAddition));
    if (multiplierAddition > 0)
        ComboCounter::AddMultiplier(static_cast<float>(multiplierAddition), comboExtensionScalar);
    else if (!addedHits && forceExtendCombo)
        ComboCounter::ExtendCombo(comboExtensionScalar);
    // Losing or tallying the combo comes last, so this callout's own hits and multiplier are
    // already part of it.
    if (cancelCombo) ComboCounter::ComboLost();
    if (forceTallyCombo) ComboCounter::ComboTally();
}

void Callout::Place() {
    // The camera is cached, and looked up again only when the reference is empty. cameraNode goes
    // before aimCamera.
    if (!cam) {
        HeroCamera* rig = HeroCamera::Instance();
        if (rig) cam = rig->cameraNode ? rig->cameraNode : rig->aimCamera;
    }
    // Without a camera the label stays where it was spawned, unscaled.
    if (!cam) return;
    engine::Transform* root = GetTransform();
    const engine::Vector3 cameraPosition = cam->GetTransform()->GetPosition();
    // Has to be read before the root moves to the camera, since both direction and distance come
    // from it.
    const engine::Vector3 offset = root->GetPosition() - cameraPosition;
    const float distance = offset.Magnitude() * globalDistanceScalar;
    // Root at the camera facing the callout; the parts sit back out at its distance, scaled so the
    // on-screen size does not change with distance or field of view.
    if (offset.SqrMagnitude() > 0.0f) root->SetForward(offset.Normalized());
    root->SetPosition(cameraPosition);
    // The default factors are 1/40 and 1/28: at distance 40 and a field of view of 28 the scale is
    // globalScalar, 1.3. At distance 80 it is 2.6, which cancels the perspective shrink.
    const float scale = globalScalar * (distance * inverseDefaultDistance) * (cam->fieldOfView * inverseDefaultFOV);
    for (const auto& part : distanceScaleTransforms) {
        if (!part) continue;
        part->SetLocalPosition(engine::Vector3(0.0f, 0.0f, distance));
        part->SetLocalScale(engine::Vector3(scale, scale, scale));
    }
}

void Callout::UpdateCounterText() {
    if (!counterText) return;
    // Only one amount is shown, in the order multiplier, score, damage: multiplier 2 with score
    // 500 shows just the 2.
    if (multiplierAddition >= 1)
        counterText->SetText(LocalisationManager::GetLocalisedString("ID_CALLOUT_MULTI", {std::to_string(multiplierAddition)}));
    else if (scoreAddition >= 1)
        counterText->SetText(LocalisationManager::GetLocalisedString("ID_CALLOUT_BONUSPLUS", {std::to_string(scoreAddition)}));
    else if (damageAddition >= 1)
        counterText->SetText(LocalisationManager::GetLocalisedString("ID_CALLOUT_BONUSPLUS", {std::to_string(damageAddition)}));
    else
        counterText->SetText("");
}

}  // namespace zorvik
