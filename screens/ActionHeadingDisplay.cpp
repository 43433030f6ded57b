/*
 * Level step that writes the name of its heading to the log and ends at once. The heading is
 * registered as a field and its values by name, and each constructor hooks OnStart to the start
 * event.
 */
#include "screens/ActionHeadingDisplay.h"

#include "engine/io/Log.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ActionHeadingDisplay> registration{"ActionHeadingDisplay", [](auto& c) {
    c.Field("heading", &ActionHeadingDisplay::heading);
}};
// HeadingName keeps a second list of the same names. A new heading needs an entry in both, or the
// log shows it as ID_ACTION.
const engine::EnumRegistration<ActionHeadingDisplay::Headings> headingNames{
    "ActionHeadingDisplay.Headings",
    {{"ID_ACTION", ActionHeadingDisplay::Headings::ID_ACTION},
     {"ID_RESCUE", ActionHeadingDisplay::Headings::ID_RESCUE},
     {"ID_RUN_N_GUN", ActionHeadingDisplay::Headings::ID_RUN_N_GUN}}};

const char* HeadingName(ActionHeadingDisplay::Headings heading) {
    switch (heading) {
        case ActionHeadingDisplay::Headings::ID_ACTION: return "ID_ACTION";
        case ActionHeadingDisplay::Headings::ID_RESCUE: return "ID_RESCUE";
        case ActionHeadingDisplay::Headings::ID_RUN_N_GUN: return "ID_RUN_N_GUN";
    }
    // Reached only by a number outside the enum.
    return "ID_ACTION";
}
}  // namespace

ActionHeadingDisplay::ActionHeadingDisplay() { onSequenceStart.Add(this, &ActionHeadingDisplay::OnStart); }

ActionHeadingDisplay::ActionHeadingDisplay(const ActionHeadingDisplay& other) : LevelSequence(other), heading(other.heading) {
    onSequenceStart.Add(this, &ActionHeadingDisplay::OnStart);
}

void ActionHeadingDisplay::OnStart(LevelSequence* /*sequence*/) {
    engine::Log::Info(HeadingName(heading), GetGameObject());
    EndSequence();
}

}  // namespace zorvik
