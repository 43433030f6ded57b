/*
 * One check picks which of two objects is shown; enabling, a finished save load and the debug
 * click all run it, so the display follows the stored flag.
 */
#include "core/prompts/LockedContentUI.h"

#include <vector>

#include "core/save/LoadSaveManager.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "engine/input/Input.h"
#include "engine/reflect/Registration.h"
#include "levels/LevelController.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<LockedContentUI> registration{"LockedContentUI", [](auto& c) {
    c.Method("OnLockedClick", &LockedContentUI::OnLockedClick).Method("CheckUnlock", &LockedContentUI::CheckUnlock);
}};
}  // namespace

void LockedContentUI::OnEnable() {
    LoadSaveManager::onPostLoad.Add(this, &LockedContentUI::CheckUnlock);
    // The event only reports later loads, so the current state is checked here as well.
    CheckUnlock();
}

void LockedContentUI::OnDisable() { LoadSaveManager::onPostLoad.Remove(this, &LockedContentUI::CheckUnlock); }

void LockedContentUI::CheckUnlock() {
    // The flag is tested first, so content once unlocked stays open even if requiredStars is
    // raised.
    if (UnlockablesManager::IsUnlocked(unlockId)) {
        SetActiveObjects(true);
    } else if (LevelController::GetMedalEarnedCount() >= requiredStars) {
        // With requiredStars at 10, 9 medals stay locked and 10 set the flag; at the default 0, a
        // count of zero is enough.
        UnlockablesManager::Unlock(unlockId);
        SetActiveObjects(true);
    } else {
        SetActiveObjects(false);
    }
}

void LockedContentUI::SetActiveObjects(const bool isUnlocked) {
    if (unlocked) unlocked->SetActive(isUnlocked);
    if (locked) locked->SetActive(!isUnlocked);
}

void LockedContentUI::OnLockedClick() {
    if (DebugTarloZorvik::IsDebugBuild() && engine::Input::GetKey(engine::KeyCode::LeftAlt)) {
        UnlockablesManager::Unlock(unlockId);
        // Finds the flag just set and swaps the objects, whatever the medal count.
        CheckUnlock();
        return;
    }
    const std::string message =
        LocalisationManager::GetLocalisedString(lockedPopupMessageId, std::vector<std::string>{std::to_string(requiredStars)});
    // Without a popup instance the click shows nothing.
    if (GenericPopup* popup = GenericPopup::GetInstance(GenericPopup::StackOptions::Pop))
        popup->ShowLocalisedWithNoOptions(message, true, lockedPopupHeadingId);
}

}  // namespace zorvik
