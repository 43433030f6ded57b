/*
 * Hands a tile set to the background controller when the step starts, then asks the step to end in
 * the same call. Both constructors subscribe ChangeTileSet to onSequenceStart, so the start event
 * drives the work and nothing here runs per frame. EditorLabel reads the same two references for
 * display and changes nothing.
 */
#include "levels/SequencedBackgroundTileSetChange.h"

#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "levels/EnvironmentTileSet.h"
#include "levels/EvironmentTileController.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequencedBackgroundTileSetChange> registration{
    "SequencedBackgroundTileSetChange", [](auto& c) {
        c.Field("tileSetController", &SequencedBackgroundTileSetChange::tileSetController)
            .Field("tileSet", &SequencedBackgroundTileSetChange::tileSet);
    }};
}  // namespace

SequencedBackgroundTileSetChange::SequencedBackgroundTileSetChange() {
    onSequenceStart.Add(this, &SequencedBackgroundTileSetChange::ChangeTileSet);
}

SequencedBackgroundTileSetChange::SequencedBackgroundTileSetChange(
    const SequencedBackgroundTileSetChange& other)
    : LevelSequence(other), tileSetController(other.tileSetController), tileSet(other.tileSet) {
    // The handler is bound to one object, so the copy has to subscribe itself.
    onSequenceStart.Add(this, &SequencedBackgroundTileSetChange::ChangeTileSet);
}

void SequencedBackgroundTileSetChange::ChangeTileSet(LevelSequence* /*sequence*/) {
    if (EvironmentTileController* controller = tileSetController.Get())
        controller->ChangeTileSet(tileSet.Get());
    else
        engine::Log::Error("tileSetController == null", GetGameObject());
    // Reached with or without a controller: a missing one costs a log entry, and the step still
    // ends instead of holding up its parent.
    EndSequence();
}

std::string SequencedBackgroundTileSetChange::EditorLabel() const {
    const EvironmentTileController* controller = tileSetController.Get();
    const EnvironmentTileSet* set = tileSet.Get();
    if (!controller || !set) return "SequencedBackgroundTileSetChange - Null tileSetController or tileSet";
    return controller->GetGameObject()->GetName() + "SequencedBackgroundTileSetChange - " +
           set->GetGameObject()->GetName();
}

}  // namespace zorvik
