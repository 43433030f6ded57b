#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Keeps a piece of the interface behind a locked appearance until its unlock flag is set or enough
// medals are earned; reaching the medals sets the flag for good. Re-checked on every enable and
// after every save load, so a flag or medal count from a cloud merge opens it at once.
class LockedContentUI : public engine::Behaviour {
public:
    void CheckUnlock();
    void SetActiveObjects(bool isUnlocked);
    // Bound to the locked appearance's button.
    void OnLockedClick();

    void OnEnable() override;
    void OnDisable() override;

    // Scene data.
    engine::Ref<engine::GameObject> locked;
    engine::Ref<engine::GameObject> unlocked;
    std::string unlockId;
    int requiredStars = 0;
    std::string lockedPopupHeadingId;
    std::string lockedPopupMessageId;
};

}  // namespace zorvik
