#include "levels/SequencedStartLevel.h"

#include "core/save/Constants.h"
#include "core/startup/LoadingController.h"
#include "engine/reflect/Registration.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedStartLevel> registration{"SequencedStartLevel"};
}  // namespace

SequencedStartLevel::SequencedStartLevel() { onSequenceStart.Add(this, &SequencedStartLevel::OnStart); }

SequencedStartLevel::SequencedStartLevel(const SequencedStartLevel& other) : LevelSequence(other) {
    onSequenceStart.Add(this, &SequencedStartLevel::OnStart);
}

void SequencedStartLevel::OnStart(LevelSequence* /*sequence*/) {
    if (LoadingController::IsLoading()) return;
    const LevelDefinition* level = LevelController::CurrentLevel();
    if (level && level->levelType == LevelType::Mission)
        if (UIMenuManager* manager = UIMenuManager::GetInstance()) {
            const auto type = manager->IsCurrentMenu(Constants::Menus::HUDSimpleMenu)
                                  ? UIMenuManager::TransitionType::ForwardAlternative
                                  : UIMenuManager::TransitionType::Forward;
            manager->TransitionToMenu(Constants::Menus::HUDMenu, type, UIMenuManager::StackOptions::Pop);
        }
    EndSequence();
}

}  // namespace zorvik
