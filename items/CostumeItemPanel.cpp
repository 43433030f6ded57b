/*
 * Lets the player browse one costume category and buy or equip the shown item. The list is copied
 * from LoadoutManager, and currentItemIndex is the one piece of browsing state; the stepping
 * methods change it and then call DisplayItem, which updates texts, buttons and the hero's
 * preview. DisplayItem ends by raising onPreviewItem, which CostumeMenu uses to judge the panels
 * together. Buying is asynchronous and comes back through ItemPurchased.
 */
#include "items/CostumeItemPanel.h"

#include "audiofx/EffectManager.h"
#include "core/save/LoadSaveManager.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "hero/Hero.h"
#include "hero/HeroAnimationHelper.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroAudioController.h"
#include "items/HeroCostume.h"
#include "items/KevlarItem.h"
#include "items/LoadoutManager.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {
using P = CostumeItemPanel;
const engine::EnumRegistration<CostumeItemType> typeNames{
    "CostumeItemType", {{"Helmet", CostumeItemType::Helmet}, {"Kevlar", CostumeItemType::Kevlar}}};
const engine::ClassRegistration<CostumeItemPanel> registration{"CostumeItemPanel", [](auto& c) {
    c.Field("itemCategory", &P::itemCategory)
        .Field("currentItemIndex", &P::currentItemIndex)
        .Field("price", &P::price)
        .Field("locked", &P::locked)
        .Field("equip", &P::equip)
        .Field("lockedTitle", &P::lockedTitle)
        .Field("unlockedTitle", &P::unlockedTitle)
        .Field("counter", &P::counter)
        .Method("PreviousItem", &P::PreviousItem)
        .Method("NextItem", &P::NextItem)
        .Method("EquipItem", &P::EquipItem)
        .Method("BuyPressed", &P::BuyPressed);
}};

void Show(engine::GameObject* go, const bool shown) {
    if (go) go->SetActive(shown);
}

void Show(const engine::Ref<engine::RichText>& text, const bool shown) {
    if (text) Show(text->GetGameObject(), shown);
}

void SetText(const engine::Ref<engine::RichText>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Null if the hero, its armour controller or the costume is missing, so callers need a single
// test.
HeroCostume* HeroCostumeOf(const Hero* hero) {
    const HeroArmourController* armour = hero ? hero->ArmourController.Get() : nullptr;
    return armour ? armour->costume.Get() : nullptr;
}
}  // namespace

void CostumeItemPanel::Awake() { Fill(); }

// A load can change what is equipped, so the panel jumps back to the equipped item afterwards.
void CostumeItemPanel::OnEnable() { LoadSaveManager::onPostLoad.Add(this, &CostumeItemPanel::DisplayEquippedItem); }

void CostumeItemPanel::OnDisable() { LoadSaveManager::onPostLoad.Remove(this, &CostumeItemPanel::DisplayEquippedItem); }

// Rebuilds the list and moves the index to the equipped item, so a refill loses the browsing
// position. A category other than Kevlar gets helmets.
void CostumeItemPanel::Fill() {
    items.clear();
    if (itemCategory == CostumeItemType::Kevlar)
        for (KevlarItem* item : LoadoutManager::kevlarItems) items.emplace_back(item);
    else
        for (HelmetItem* item : LoadoutManager::helmetItems) items.emplace_back(item);
    currentItemIndex = EquippedIndex();
}

// Covers a registry that was still empty when Awake ran: the next call tries again.
bool CostumeItemPanel::EnsureFilled() {
    if (items.empty()) Fill();
    return !items.empty();
}

// Returns 0 both when the first item is equipped and when none is, also for an empty list, so
// callers check for items before using it.
int CostumeItemPanel::EquippedIndex() const {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->IsEquipped()) return static_cast<int>(i);
    return 0;
}

// Can still return null with a filled list if the entry's Ref is empty.
InventoryItem* CostumeItemPanel::CurrentItem() {
    if (!EnsureFilled()) return nullptr;
    // An index from the scene or from a shorter list reads as the first item.
    if (currentItemIndex < 0 || currentItemIndex >= static_cast<int>(items.size())) currentItemIndex = 0;
    return items[static_cast<size_t>(currentItemIndex)].Get();
}

void CostumeItemPanel::DisplayEquippedItem() {
    if (!EnsureFilled()) return;
    currentItemIndex = EquippedIndex();
    DisplayItem();
}

void CostumeItemPanel::PreviousItem() {
    if (!EnsureFilled()) return;
    const int count = static_cast<int>(items.size());
    // Wraps at the front: with 5 items, index 0 goes to 4.
    currentItemIndex = currentItemIndex <= 0 ? count - 1 : currentItemIndex - 1;
    DisplayItem();
}

void CostumeItemPanel::NextItem() {
    // Also guards the modulo below against a count of zero. With 5 items, index 4 goes to (4 + 1)
    // % 5 = 0.
    if (items.empty()) return;
    currentItemIndex = (currentItemIndex + 1) % static_cast<int>(items.size());
    DisplayItem();
}

// Without an item or a hero nothing is touched and no event is raised, so the panel keeps its last
// look.
void CostumeItemPanel::DisplayItem() {
    InventoryItem* item = CurrentItem();
    Hero* hero = Hero::GetHero();
    if (!item || !hero) return;

    const std::string name = item->GetLocalisedName();
    SetText(lockedTitle, name);
    SetText(unlockedTitle, name);
    SetText(price, item->GetLocalisedPurchasePriceString());

    const bool owned = item->IsOwned();
    // The locked face stays off even for items not owned; ownership just swaps the price for the
    // equip button.
    Show(locked.Get(), false);
    Show(lockedTitle, false);
    Show(unlockedTitle, true);
    Show(price, !owned);
    Show(equip.Get(), owned);

    const bool kevlarPanel = itemCategory == CostumeItemType::Kevlar;
    // Browsing to an owned outfit is enough for the objectives that ask to change it.
    if (owned && !item->IsEquipped())
        Objective::TriggerObjectiveEvent(kevlarPanel ? "CostumeChangeKevlar" : "CostumeChangeHelmet", 1.0f);

    if (HeroCostume* costume = HeroCostumeOf(hero)) {
        if (kevlarPanel) {
            // The cast picks the preview call that fits the item; an item of another type leaves
            // the costume alone.
            if (const auto* kevlar = dynamic_cast<const KevlarItem*>(item)) costume->PreviewKevlarItem(*kevlar);
        } else if (const auto* helmet = dynamic_cast<const HelmetItem*>(item)) {
            costume->PreviewHelmetItem(*helmet);
        }
    }

    // Raised after the index and preview are settled, because listeners read CurrentItem back from
    // the panel.
    onPreviewItem.Raise(this);
    // Counts from 1 for the player: index 2 of 5 items reads 3/5. The tag gives the characters
    // equal width, so the text does not shift while stepping.
    SetText(counter, "<mspace=.2>" + std::to_string(currentItemIndex + 1) + "/" + std::to_string(items.size()) + "</mspace>");
}

// Ownership is not tested here: the equip button shows for owned items, and CostumeMenu asks
// IsOwned before calling. An item already equipped returns early, without animation or sound.
void CostumeItemPanel::EquipItem() {
    InventoryItem* item = CurrentItem();
    if (!item || item->IsEquipped()) return;
    item->Equip(true, true);
    DisplayItem();
    Hero* hero = Hero::GetHero();
    if (!hero) return;
    if (engine::Animator* animator = hero->animator.Get())
        animator->SetTrigger(HeroAnimationHelper::Hash(HeroAnimationProperty::NewWeapon));
    if (HeroAudioController* audio = hero->heroAudio.Get()) audio->OnNewItem();
}

void CostumeItemPanel::BuyPressed() {
    InventoryItem* item = CurrentItem();
    if (!item) return;
    // The purchase may finish after the panel is gone, so the callback goes through a Ref.
    const engine::Ref<CostumeItemPanel> self(this);
    item->TryPurcahseItem([self](const bool success, const std::string& error) {
        if (CostumeItemPanel* panel = self.Get()) panel->ItemPurchased(success, error);
    });
}

// A failed purchase changes nothing on the panel. A successful one plays the effect at the chest
// or helmet, if the hero has one, and redraws so the price gives way to the equip button. It does
// not call EquipItem itself.
void CostumeItemPanel::ItemPurchased(const bool success, const std::string& /*error*/) {
    if (!success) return;
    if (Hero* hero = Hero::GetHero(); hero && hero->newWeaponEffect) {
        const HeroAttachPointId at = itemCategory == CostumeItemType::Kevlar ? HeroAttachPointId::Chest : HeroAttachPointId::Helmet;
        EffectManager::SpawnEffect(hero->newWeaponEffect.Get(), hero->GetAttachPoint(at)->GetPosition(),
                                   engine::Quaternion::Identity(), nullptr);
    }
    DisplayItem();
}

}  // namespace zorvik
