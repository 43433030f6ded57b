// The power-up slot: its recharge on game time, the block flag and the three events; and the
// recharge modifier an item carries, which shortens a slot and describes itself as the item.
#include "combat/PowerUp.h"

#include <string>

#include "combat/PowerUpRechargeTimeModifier.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "items/InventoryItem.h"
#include "support/EngineTest.h"
#include "ui/localisation/LocalisationManager.h"

namespace {

using zorvik::PowerUp;

// Steps a bare slot along the game clock and counts the events it raises. SetUp hooks a counter to
// each of the three events, RunUntil brings the clock to an exact time, and the tests compare
// CanActivate with the counters, which tell an accepted activation from an ignored one. The
// numbers rest on the slot's recharge of 30 s, which the last test shortens through a modifier.
class PowerUpTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        slot = engine::GameObject::Create("Slot")->AddComponent<PowerUp>();
        slot->onActivate.Add(nullptr, [this] { ++activations; });
        slot->onReset.Add(nullptr, [this] { ++resets; });
        slot->onInitialise.Add(nullptr, [this] { ++initialisations; });
    }

    // Runs until the game clock reads `seconds`.
    static void RunUntil(double seconds) {
        // The last frame is cut to what remains, so the clock lands on `seconds` and does not
        // overshoot by up to 0.1 s. The small slack ends the loop when rounding leaves the clock a
        // hair short.
        while (engine::Time::GameTime() + 1e-6 < seconds)
            RunFrame(std::min(0.1f, static_cast<float>(seconds - engine::Time::GameTime())));
    }

    PowerUp* slot = nullptr;
    int activations = 0, resets = 0, initialisations = 0;
};

TEST_F(PowerUpTest, ASlotRechargesOnGameTimeAndIgnoresActivationsMeanwhile) {
    EXPECT_TRUE(slot->CanActivate()) << "ready from the start";
    RunUntil(12.0);
    slot->Activate();
    EXPECT_EQ(activations, 1);
    RunUntil(24.0);
    EXPECT_NEAR(slot->GetRechargeTimeLeft(), 18.0f, 1e-3f);
    // Ignored activations must not restart the recharge: begun at 12 s it ends at 42 s, while a
    // restart here would move that to 54 s.
    slot->Activate();
    EXPECT_EQ(activations, 1) << "a second activation in between does nothing and raises nothing";
    RunUntil(41.9);
    EXPECT_FALSE(slot->CanActivate());
    RunUntil(42.0);
    EXPECT_TRUE(slot->CanActivate());
}

TEST_F(PowerUpTest, TheBlockIsApartFromTheRechargeAndResetOrInitialiseMakeTheSlotReady) {
    slot->BlockActivate(true);
    EXPECT_FALSE(slot->CanActivate());
    // A refused activation starts no recharge either, or the slot would not be ready when the
    // block lifts.
    slot->Activate();
    EXPECT_EQ(activations, 0);
    slot->BlockActivate(false);
    EXPECT_TRUE(slot->CanActivate()) << "usable as soon as the block lifts";

    slot->Activate();
    slot->Initialise();
    EXPECT_TRUE(slot->CanActivate());
    EXPECT_EQ(initialisations, 1);
    slot->Activate();
    slot->BlockActivate(true);
    slot->Reset();
    EXPECT_TRUE(slot->CanActivate()) << "a reset clears the block and the recharge";
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(activations, 2);
}

TEST_F(PowerUpTest, ARechargeModifierShortensTheSlotAndIsTheItemsDescription) {
    engine::GameObject* itemObject = engine::GameObject::Create("Item");
    // Held inactive so that the item and the modifier are both in place when they wake, and the
    // modifier can find the item beside it.
    itemObject->SetActive(false);
    auto* item = itemObject->AddComponent<zorvik::InventoryItem>();
    item->ItemId = "hero_time_recharge";
    auto* modifier = itemObject->AddComponent<zorvik::PowerUpRechargeTimeModifier>();
    modifier->rechargeTimeReduction = 5;
    itemObject->SetActive(true);
    EXPECT_EQ(modifier->inventoryItem.Get(), item);

    modifier->Modify(*slot);
    EXPECT_EQ(slot->rechargeTime, 25.0f);
    zorvik::LocalisationManager::LoadStrings(
        "test", {{"PLURAL_SECOND", "[INSERT]seconds|[INSERT]second|[INSERT]seconds"},
                 {"ID_POWER_UP_UPGRADE_RECHARGE_REDUCTION", "Recharges [INSERT] faster"}});
    EXPECT_EQ(item->GetLocalisedItemDescription(), "Recharges 5 seconds faster");
    EXPECT_EQ(modifier->GetCompoundDescription(), "Recharges 5 seconds faster");

    // A reduction beyond the recharge leaves the slot ready at every moment.
    modifier->rechargeTimeReduction = 40;
    // 40 s is more than the full 30 s and the 25 s already set. No frame runs between the two
    // activations, so both happen at the same game time and both must count.
    modifier->Modify(*slot);
    slot->Activate();
    EXPECT_TRUE(slot->CanActivate());
    slot->Activate();
    EXPECT_EQ(activations, 2);
}

}  // namespace
