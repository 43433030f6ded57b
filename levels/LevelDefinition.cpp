#include "levels/LevelDefinition.h"

#include "core/save/UnlockablesManager.h"

namespace zorvik {

bool LevelDefinition::IsComplete() const { return !completeId.empty() && UnlockablesManager::IsUnlocked(completeId); }

void LevelDefinition::Unlock() const {
    if (!unlockId.empty()) UnlockablesManager::Unlock(unlockId);
}

}  // namespace zorvik
