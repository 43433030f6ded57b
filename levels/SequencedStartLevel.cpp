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

// A level loaded behind the loading menu starts its script while the load still runs (every way in
// but the first run's tutorial); the step then does its work once the load has ended, instead of
// never, which left a level without a start delay standing still for good.
void SequencedStartLevel::OnStart(LevelSequence* /*sequence*/) {
    if (LoadingController::IsLoading()) {
        StartTask(StartAfterLoad());
        return;
    }
    ShowHudAndEnd();
}

engine::Task SequencedStartLevel::StartAfterLoad() {
    co_await engine::WaitWhile([] { return LoadingController::IsLoading(); });
    ShowHudAndEnd();
}

void SequencedStartLevel::ShowHudAndEnd() {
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
