/*
 * Keeps two scene objects in step with the battery saver setting, which is read afresh from
 * QualitySettingsManager and not stored here.
 */
#include "ui/input/UIBatterySaverToggle.h"

#include "core/runtime/QualitySettingsManager.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<UIBatterySaverToggle> registration{"UIBatterySaverToggle", [](auto& c) {
    c.Method("ToggleBatterySaver", &UIBatterySaverToggle::ToggleBatterySaver).Method("SetState", &UIBatterySaverToggle::SetState);
}};
}  // namespace

void UIBatterySaverToggle::Start() {
    started = true;
    SetState();
}

// An enable that comes before Start does nothing, as Start sets the state itself; later enables
// pick up changes made elsewhere.
void UIBatterySaverToggle::OnEnable() {
    if (started) SetState();
}

void UIBatterySaverToggle::SetState() {
    const bool on = QualitySettingsManager::BatterySaver();
    if (saverOn) saverOn->SetActive(on);
    if (saverOff) saverOff->SetActive(!on);
}

void UIBatterySaverToggle::ToggleBatterySaver() {
    QualitySettingsManager::ToggleBatterySaver();
    SetState();
}

}  // namespace zorvik
