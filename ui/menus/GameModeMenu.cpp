/*
 * Mirrors two outside states on the mode buttons: the selected game mode and the objective the map
 * hints at. Awake subscribes to both and then calls both handlers itself, so the menu is right
 * before the first event arrives.
 */
#include "ui/menus/GameModeMenu.h"

#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "levels/GameMode.h"
#include "levels/GameModeController.h"
#include "missions/Objective.h"
#include "screens/MapObjectives.h"
#include "ui/input/UIElement.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<GameModeMenu> registration{"GameModeMenu", [](auto& c) {
    c.Field("storyModeButton", &GameModeMenu::storyModeButton)
        .Field("survivalModeButton", &GameModeMenu::survivalModeButton)
        .Field("survivalObjectiveHint", &GameModeMenu::survivalObjectiveHint);
}};

void Switch(UIElement* button, bool on) {
    // Either button may be unset in the scene, and is then skipped.
    if (!button) return;
    if (on)
        button->Enable(true);
    else
        button->Disable(true);
}
}  // namespace

void GameModeMenu::Awake() {
    GameModeController::onGameModeChanged.Add(this, &GameModeMenu::OnGameModeChanged);
    MapObjectives::onHintObjectiveChanged.Add(this, &GameModeMenu::OnHintObjectiveChanged);
    OnGameModeChanged();
    OnHintObjectiveChanged(MapObjectives::hintObjective.Get());
}

void GameModeMenu::OnDestroy() {
    GameModeController::onGameModeChanged.Remove(this, &GameModeMenu::OnGameModeChanged);
    MapObjectives::onHintObjectiveChanged.Remove(this, &GameModeMenu::OnHintObjectiveChanged);
}

void GameModeMenu::OnGameModeChanged() {
    const GameMode mode = GameModeController::SelectedMode();
    // Each button is on exactly when its mode is not the selected one: in Story the story button
    // goes off and the survival button on.
    Switch(storyModeButton.Get(), mode != GameMode::Story);
    Switch(survivalModeButton.Get(), mode != GameMode::Survival);
}

void GameModeMenu::OnHintObjectiveChanged(Objective* hint) {
    // A null hint means no objective, which hides the marker.
    if (engine::GameObject* marker = survivalObjectiveHint.Get())
        marker->SetActive(hint && hint->RequiresMode(GameMode::Survival));
}

}  // namespace zorvik
