#pragma once

#include "levels/LevelSequence.h"
#include "screens/ActionCalloutText.h"

namespace zorvik {

// A sequence step that shows one fixed prompt on the action callout (auto-off) and ends; its parent
// goes on after the end delay, 0.8 s unless set.
class ActionCalloutSequence : public LevelSequence {
public:
    ActionCalloutSequence();
    ActionCalloutSequence(const ActionCalloutSequence& other);

    ActionCalloutText calloutTextId = ActionCalloutText::Action;

private:
    void OnStart(LevelSequence* sequence);
};

}  // namespace zorvik
