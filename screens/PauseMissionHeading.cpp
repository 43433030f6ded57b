/*
 * Fills the heading from the selected game mode when the object is enabled and again each time
 * onLevelStart2 fires. The listener stays from Awake to OnDestroy, so a level start refreshes the
 * texts even while the heading is disabled.
 */
#include "screens/PauseMissionHeading.h"

#include <string>

#include "engine/reflect/Registration.h"
#include "engine/text/RichText.h"
#include "levels/GameMode.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<PauseMissionHeading> registration{"PauseMissionHeading", [](auto& c) {
    c.Field("richText", &PauseMissionHeading::richText).Field("subtitleText", &PauseMissionHeading::subtitleText);
}};
}  // namespace

void PauseMissionHeading::Awake() { LevelController::onLevelStart2.Add(this, &PauseMissionHeading::ShowLevelTitle); }

void PauseMissionHeading::OnDestroy() { LevelController::onLevelStart2.Remove(this, &PauseMissionHeading::ShowLevelTitle); }

void PauseMissionHeading::OnEnable() { ShowLevelTitle(); }

void PauseMissionHeading::ShowLevelTitle() {
    std::string title;
    std::string subtitle;
    if (GameModeController::SelectedMode() == GameMode::Survival) {
        // The level index counts from 0, so index 0 of 5 levels passes "1" and "5" to the text.
        title = LocalisationManager::GetLocalisedString(
            "ID_SURVIVAL_MISSION_TEXT", {std::to_string(GameModeController::GetSurvivalLevelIndex() + 1),
                                         std::to_string(GameModeController::GetSurvivalLevelCount())});
        subtitle = LocalisationManager::GetLocalisedString("ID_SURVIVAL_MISSION_MODE_NAME");
    } else if (const LevelDefinition* level = LevelController::CurrentLevel()) {
        title = level->GetLocalisedLevelName();
        subtitle = level->GetLocalisedSubText();
    }
    // With neither a survival run nor a current level both strings are still empty, which clears
    // the texts instead of leaving the last mission's.
    if (engine::RichText* text = richText.Get()) text->SetText(title);
    if (engine::RichText* text = subtitleText.Get()) text->SetText(subtitle);
}

}  // namespace zorvik
