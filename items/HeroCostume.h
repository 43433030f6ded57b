/*
 * Declares the hero's current pieces twice, as named fields and as lists indexed by id, with one
 * event for listeners to reread them.
 */
#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "hero/ArmourPart.h"
#include "hero/ArmourPartId.h"

namespace zorvik {

class HelmetItem;
class KevlarItem;

// Turns the equipped kevlar and helmet into the hero's armour pieces and wigs, and previews an item
// without equipping it.
class HeroCostume : public engine::Behaviour {
public:
    engine::Ref<ArmourPiece> fullWig;
    engine::Ref<ArmourPiece> hatWig;
    engine::Ref<ArmourPiece> helmetWig;
    engine::Ref<ArmourPiece> hatWigAlt;
    engine::Ref<ArmourPiece> naked;
    engine::Ref<ArmourPiece> pants;
    engine::Ref<ArmourPiece> kevlar;
    engine::Ref<ArmourPiece> helmet;
    engine::Ref<ArmourPiece> roboZorvik;
    // Indexed by ArmourPieceId; empty until Awake has run.
    std::vector<engine::Ref<ArmourPiece>> ArmourPieces;
    // Indexed by WigId, four slots once built; a slot may hold no piece.
    std::vector<engine::Ref<ArmourPiece>> Wigs;
    // Raised after the lists are updated, for a preview as well as for a real change.
    engine::Event<> onCostumeChanged;

    void Awake() override;
    void OnDestroy() override;
    // The handler for both loadout events; the flag has no effect here.
    void UpdateCostumeFromLoadout(bool newItemEffect);
    void PreviewKevlarItem(const KevlarItem& kevlarItem);
    void PreviewHelmetItem(const HelmetItem& helmetItem);

private:
    void ApplyBody(const KevlarItem& item);
    // keepEmpty decides whether a missing wig clears its slot or is skipped.
    void ApplyWigs(const KevlarItem& item, bool keepEmpty);
};

}  // namespace zorvik
