/*
 * Checks how a hero costume takes its pieces from kevlar and helmet items, both when they are
 * equipped and when they are only previewed. The equipped kevlar is static loadout state: a new
 * costume picks it up, and a later Equip reaches the costume without a direct call to it. The
 * tests count change notifications to see how often the costume was updated.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "items/HeroCostume.h"
#include "items/LoadoutManager.h"
#include "support/EngineTest.h"

using zorvik::ArmourPiece;
using zorvik::HeroCostume;
using zorvik::KevlarItem;
using zorvik::LoadoutManager;

namespace {

class HeroCostumeTest : public testing_support::EngineTest {
protected:
    static ArmourPiece* Piece(const char* name) { return engine::GameObject::Create(name)->AddComponent<ArmourPiece>(); }
    static KevlarItem* Kevlar(const char* id) {
        auto* item = engine::GameObject::Create(id)->AddComponent<KevlarItem>();
        item->ItemId = id;
        return item;
    }
    // The enum value is the index into ArmourPieces, and an unfilled slot gives null.
    static ArmourPiece* Slot(const HeroCostume& costume, zorvik::ArmourPieceId id) {
        return costume.ArmourPieces[static_cast<size_t>(id)].Get();
    }
};

TEST_F(HeroCostumeTest, AKevlarWithoutRoboKeepsTheEarlierRoboPieceAndHasNoWigs) {
    KevlarItem* robo = Kevlar("robo");
    robo->robo = Piece("roboPiece");
    robo->fullWig = Piece("wig");
    KevlarItem* plain = Kevlar("plain");
    plain->kevlar = Piece("vest");
    // Has to happen before the costume is created, which then starts with this kevlar's wig. The
    // counter is attached later and so leaves out that first update.
    LoadoutManager::SetEquippedKevlar(robo, false, false);
    auto* costume = engine::GameObject::Create("Hero")->AddComponent<HeroCostume>();
    int changes = 0;
    costume->onCostumeChanged.Add(nullptr, [&] { ++changes; });
    EXPECT_EQ(costume->Wigs[0].Get(), robo->fullWig.Get());

    plain->Equip(false, false);
    // A piece the new item lacks does not clear its slot, whereas the wigs are emptied.
    EXPECT_EQ(Slot(*costume, zorvik::ArmourPieceId::RoboZorvik), robo->robo.Get());
    EXPECT_EQ(Slot(*costume, zorvik::ArmourPieceId::Kevlar), plain->kevlar.Get());
    for (const auto& wig : costume->Wigs) EXPECT_EQ(wig.Get(), nullptr);
    EXPECT_EQ(costume->fullWig.Get(), robo->fullWig.Get());  // the field keeps the last wig applied

    costume->PreviewKevlarItem(*plain);
    // Unlike Equip, the preview also takes over the item's missing wig. The two notifications are
    // one for Equip and one for the preview.
    EXPECT_EQ(costume->fullWig.Get(), nullptr);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(Kevlar("plain")->IsEquipped());  // same id, another object
}

TEST_F(HeroCostumeTest, PreviewingAHelmetWithoutAPieceChangesNothingButNotifies) {
    auto* costume = engine::GameObject::Create("Hero")->AddComponent<HeroCostume>();
    auto* helmet = engine::GameObject::Create("cap")->AddComponent<zorvik::HelmetItem>();
    int changes = 0;
    costume->onCostumeChanged.Add(nullptr, [&] { ++changes; });
    costume->PreviewHelmetItem(*helmet);
    EXPECT_EQ(Slot(*costume, zorvik::ArmourPieceId::Helmet), nullptr);
    EXPECT_EQ(changes, 1);
}

}  // namespace
