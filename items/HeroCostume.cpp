/*
 * Keeps the hero's armour and wig lists in step with the loadout. Awake builds both lists and then
 * listens for kevlar and helmet changes, each of which rebuilds them through
 * UpdateCostumeFromLoadout. The preview methods write another item's pieces over the same lists
 * without touching the loadout. Each of these paths ends by raising onCostumeChanged once the
 * lists are complete.
 */
#include "items/HeroCostume.h"

#include "items/LoadoutManager.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroCostume> heroCostumeRegistration{"HeroCostume"};
}  // namespace

namespace {
// Writes the named field and the list slot together so they agree. The list must already be long
// enough, as the index is not checked.
void Put(std::vector<engine::Ref<ArmourPiece>>& slots, int slot, engine::Ref<ArmourPiece>& field, const engine::Ref<ArmourPiece>& piece) {
    field = piece;
    slots[static_cast<size_t>(slot)] = piece;
}
}  // namespace

void HeroCostume::Awake() {
    UpdateCostumeFromLoadout(false);
    // Subscribed after the first build, so the lists are already filled when a change arrives.
    LoadoutManager::onKevlarChanged.Add(this, &HeroCostume::UpdateCostumeFromLoadout);
    LoadoutManager::onHelmetChanged.Add(this, &HeroCostume::UpdateCostumeFromLoadout);
}

void HeroCostume::OnDestroy() {
    // The events are static and outlive this component, so both handlers must be taken off here.
    LoadoutManager::onKevlarChanged.Remove(this, &HeroCostume::UpdateCostumeFromLoadout);
    LoadoutManager::onHelmetChanged.Remove(this, &HeroCostume::UpdateCostumeFromLoadout);
}

// Only set pieces are written, so a slot the new items leave empty keeps the last piece applied.
void HeroCostume::ApplyBody(const KevlarItem& item) {
    if (item.naked) Put(ArmourPieces, static_cast<int>(ArmourPieceId::Naked), naked, item.naked);
    if (item.pants) Put(ArmourPieces, static_cast<int>(ArmourPieceId::Pants), pants, item.pants);
    if (item.kevlar) Put(ArmourPieces, static_cast<int>(ArmourPieceId::Kevlar), kevlar, item.kevlar);
    if (item.robo) Put(ArmourPieces, static_cast<int>(ArmourPieceId::RoboZorvik), roboZorvik, item.robo);
}

// With keepEmpty, a wig the item lacks clears its slot, so a preview does not show the worn item's
// wig. Without it, empty wigs are skipped.
void HeroCostume::ApplyWigs(const KevlarItem& item, bool keepEmpty) {
    const std::pair<WigId, std::pair<engine::Ref<ArmourPiece>*, const engine::Ref<ArmourPiece>*>> wigs[] = {
        {WigId::FullWig, {&fullWig, &item.fullWig}},
        {WigId::HatWig, {&hatWig, &item.hatWig}},
        {WigId::HelmetWig, {&helmetWig, &item.helmetWig}},
        {WigId::HatWigAlt, {&hatWigAlt, &item.hatWigAlt}},
    };
    for (const auto& [slot, fields] : wigs)
        if (keepEmpty || *fields.second) Put(Wigs, static_cast<int>(slot), *fields.first, *fields.second);
}

void HeroCostume::UpdateCostumeFromLoadout(bool /*newItemEffect*/) {
    // The order must match the ArmourPieceId values, because Put indexes this list by them.
    ArmourPieces = {naked, pants, kevlar, helmet, roboZorvik};
    if (const KevlarItem* equippedKevlar = LoadoutManager::EquippedKevlar()) ApplyBody(*equippedKevlar);
    if (const HelmetItem* equippedHelmet = LoadoutManager::EquippedHelmet(); equippedHelmet && equippedHelmet->helmet)
        Put(ArmourPieces, static_cast<int>(ArmourPieceId::Helmet), helmet, equippedHelmet->helmet);
    // Emptied first, so wigs of the previous kevlar do not stay in the list when the new one has
    // none.
    Wigs.assign(4, nullptr);
    if (const KevlarItem* equippedKevlar = LoadoutManager::EquippedKevlar()) ApplyWigs(*equippedKevlar, false);
    onCostumeChanged.Raise();
}

void HeroCostume::PreviewKevlarItem(const KevlarItem& kevlarItem) {
    // Both lists are empty until the first UpdateCostumeFromLoadout, and Put would then write out
    // of bounds.
    if (ArmourPieces.empty() || Wigs.empty()) return;
    ApplyBody(kevlarItem);
    ApplyWigs(kevlarItem, true);
    onCostumeChanged.Raise();
}

void HeroCostume::PreviewHelmetItem(const HelmetItem& helmetItem) {
    if (ArmourPieces.empty()) return;
    if (helmetItem.helmet) Put(ArmourPieces, static_cast<int>(ArmourPieceId::Helmet), helmet, helmetItem.helmet);
    onCostumeChanged.Raise();
}

}  // namespace zorvik
