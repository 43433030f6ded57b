/*
 * Runs the armoury screen: a carousel of weapon elements, pending gifts and notices, and reminders
 * about reward cases. Opening the menu builds, sorts and shows the carousel, then starts a task
 * that hands out gifts until the menu transitions off. Closing releases the elements but remembers
 * the focused weapon's id for the next visit. itemElements and scrollingMenuItems describe the
 * same elements in the same order, and indexes found in one are used on the other. The mission
 * button goes on to the game mode menu unless a case reminder is due.
 */
#include "items/ArmouryMenu.h"

#include <algorithm>

#include "combat/Weapon.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "core/time/InternetConnectionCheckHelper.h"
#include "economy/DynamicOfferManager.h"
#include "economy/StoreMenu.h"
#include "economy/StoreSection.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "items/CostumeMenu.h"
#include "items/DailyBlueprintItemsManager.h"
#include "items/InventoryItemCarouselElement.h"
#include "items/LoadoutManager.h"
#include "items/RewardCaseManager.h"
#include "items/WeaponItem.h"
#include "levels/LevelDefinition.h"
#include "levels/SurvivalLevels.h"
#include "online/PlayFabManager.h"
#include "screens/PodiumMenuBackground.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/ScrollingMenu.h"
#include "ui/widgets/ScrollingMenuElement.h"
#include "ui/widgets/SpeechBubble.h"

namespace zorvik {

// Set when opening the menu refreshes the daily store and cleared just before the notice, so one
// refresh is announced once.
bool ArmouryMenu::dailyStoreUpdated = false;

namespace {
const engine::ClassRegistration<ArmouryMenu> registration{"ArmouryMenu", [](auto& c) {
    c.Field("weaponCarouselElementTemplate", &ArmouryMenu::weaponCarouselElementTemplate)
        .Field("scrollingMenu", &ArmouryMenu::scrollingMenu)
        .Field("tutorialBubbleTemplate", &ArmouryMenu::tutorialBubbleTemplate)
        .Field("bubblePosition", &ArmouryMenu::bubblePosition)
        .Method("TryStartMission", &ArmouryMenu::TryStartMission)
        .Method("ShowCostumeMenu", &ArmouryMenu::ShowCostumeMenu);
}};

const engine::Statics::Registration reset{"ArmouryMenu", [] { ArmouryMenu::Reset(); }};

int MissionIndex(const WeaponItem& weapon) {
    const LevelDefinition* mission = weapon.missionRequired.Get();
    // The -1 puts a weapon that needs no mission ahead of those with a level index of 0 or more,
    // when unlock state and tier are equal.
    return mission ? mission->LevelIndex() : -1;
}
}  // namespace

// These listeners stay until OnDestroy instead of following enable and disable, because
// OnMenuChanged has to act while this object is inactive.
void ArmouryMenu::Awake() {
    menu = GetGameObject()->GetComponent<UIMenu>();
    if (UIMenu* own = menu.Get()) {
        own->onActivated.Add(this, &ArmouryMenu::OnTransitionOn);
        own->onTransitionOff.Add(this, &ArmouryMenu::OnTransitionOff);
        own->onDeactivated.Add(this, &ArmouryMenu::OnDeactivated);
    }
    menuManager = UIMenuManager::GetInstance();
    if (UIMenuManager* manager = menuManager.Get()) manager->onUIMenuChanged.Add(this, &ArmouryMenu::OnMenuChanged);
}

void ArmouryMenu::Start() { BuildCarousel(); }

// Loads are followed only while enabled; one that happens in between is made up for by the sort on
// the next opening.
void ArmouryMenu::OnEnable() { LoadSaveManager::onPostLoad.Add(this, &ArmouryMenu::OnLoad); }

void ArmouryMenu::OnDisable() { LoadSaveManager::onPostLoad.Remove(this, &ArmouryMenu::OnLoad); }

void ArmouryMenu::OnDestroy() {
    if (UIMenu* own = menu.Get()) {
        own->onActivated.Remove(this, &ArmouryMenu::OnTransitionOn);
        own->onTransitionOff.Remove(this, &ArmouryMenu::OnTransitionOff);
        own->onDeactivated.Remove(this, &ArmouryMenu::OnDeactivated);
    }
    if (UIMenuManager* manager = menuManager.Get()) manager->onUIMenuChanged.Remove(this, &ArmouryMenu::OnMenuChanged);
    LoadoutManager::onWeaponChanged.Remove(this, &ArmouryMenu::OnWeaponChanged);
}

// Start and OnTransitionOn both call this, and the flag lets only the first of them build.
// ReleaseCarousel clears the flag, so the next opening builds again.
void ArmouryMenu::BuildCarousel() {
    if (initialised) return;
    initialised = true;
    // One listener across rebuilds; it stays while the menu is closed, so an equip elsewhere still reaches the hero.
    LoadoutManager::onWeaponChanged.Remove(this, &ArmouryMenu::OnWeaponChanged);
    LoadoutManager::onWeaponChanged.Add(this, &ArmouryMenu::OnWeaponChanged);
    scrollingMenuItems.clear();
    itemElements.clear();
    const InventoryItemCarouselElement* element = weaponCarouselElementTemplate.Get();
    for (WeaponItem* weapon : LoadoutManager::weaponItems) {
        InventoryItemCarouselElement* made = ObjectPoolManager::InstantiateChild(element, GetTransform(), true);
        // An element that could not be made is left out of both lists, which keeps their positions
        // matched.
        if (!made) continue;
        made->Initialise(weapon);
        scrollingMenuItems.emplace_back(made->menuElement);
        itemElements.emplace_back(made);
        made->GetGameObject()->SetActive(false);
    }
    ShowItems();
}

// Destroys the elements to free them while the menu is closed. Repeated calls do nothing, so both
// closing handlers may call it.
void ArmouryMenu::ReleaseCarousel() {
    if (!initialised) return;
    initialised = false;
    // If no element is in focus the id stays empty, and the next opening falls back to the
    // equipped weapon.
    focusedItemId.clear();
    for (const auto& element : itemElements)
        if (element && element->menuElement && element->menuElement->InFocus() && element->GetWeaponItem()) {
            focusedItemId = element->GetWeaponItem()->ItemId;
            break;
        }
    if (ScrollingMenu* carousel = scrollingMenu.Get()) carousel->HideElements();
    for (const auto& element : itemElements)
        if (element) engine::Object::Destroy(element->GetGameObject());
    itemElements.clear();
    scrollingMenuItems.clear();
}

InventoryItemCarouselElement* ArmouryMenu::ElementOf(const std::string& itemId) const {
    for (const auto& element : itemElements)
        if (element && element->GetWeaponItem() && element->GetWeaponItem()->ItemId == itemId) return element.Get();
    return nullptr;
}

// Each key decides only where the two weapons differ in it: unlocked blueprints first, then lower
// tier, earlier mission and lower uiPriority. An unlocked weapon of a high tier therefore comes
// before a locked one of the lowest tier.
bool ArmouryMenu::SortsBefore(const WeaponItem& x, const WeaponItem& y) {
    if (x.IsBlueprintUnlocked() != y.IsBlueprintUnlocked()) return x.IsBlueprintUnlocked();
    if (x.tier != y.tier) return static_cast<int>(x.tier) < static_cast<int>(y.tier);
    if (const int a = MissionIndex(x), b = MissionIndex(y); a != b) return a < b;
    return x.uiPriority < y.uiPriority;
}

void ArmouryMenu::SortItems() {
    if (itemElements.empty()) return;
    // The stable sort leaves weapons that tie on every key in their existing order.
    std::stable_sort(itemElements.begin(), itemElements.end(), [](const auto& x, const auto& y) {
        const WeaponItem* a = x ? x->GetWeaponItem() : nullptr;
        const WeaponItem* b = y ? y->GetWeaponItem() : nullptr;
        // Elements without a weapon go to the end. Two of them compare as equal, which the sort
        // needs for a consistent order.
        if (!a || !b) return a != nullptr;
        return SortsBefore(*a, *b);
    });
    // The second list is rebuilt to match the new order. The carousel itself is not touched, so
    // callers follow up with ShowItems.
    scrollingMenuItems.clear();
    for (const auto& element : itemElements)
        if (element) scrollingMenuItems.emplace_back(element->menuElement);
}

// Matches by item id, not by address. With no weapon, or one that is not listed, it returns 0, so
// the carousel opens on its first element.
int ArmouryMenu::GetIndex(const std::vector<engine::Ref<InventoryItemCarouselElement>>& elements, const WeaponItem* weapon) {
    if (!weapon) return 0;
    for (size_t i = 0; i < elements.size(); ++i) {
        const WeaponItem* shown = elements[i] ? elements[i]->GetWeaponItem() : nullptr;
        if (shown && shown->ItemId == weapon->ItemId) return static_cast<int>(i);
    }
    return 0;
}

void ArmouryMenu::ShowItems() { Display(scrollingMenuItems, GetIndex(itemElements, LoadoutManager::EquippedWeapon())); }

void ArmouryMenu::Display(const std::vector<engine::Ref<ScrollingMenuElement>>& items, const int index) {
    ScrollingMenu* carousel = scrollingMenu.Get();
    if (!carousel) return;
    carousel->HideElements();
    std::vector<ScrollingMenuElement*> shown;
    for (const auto& item : items)
        if (item) shown.push_back(item.Get());
    carousel->Initialise(shown);
    // This also covers an empty list, where index 0 is already out of range. The index counts
    // positions after empty entries are dropped.
    if (index < 0 || static_cast<size_t>(index) >= shown.size()) return;
    carousel->SetPositionToElement(shown[static_cast<size_t>(index)]);
    carousel->CenterOnElement(shown[static_cast<size_t>(index)]);
}

void ArmouryMenu::OnTransitionOn(UIMenuManager::TransitionType) {
    dailyStoreUpdated = DailyBlueprintItemsManager::UpdateDailyStore();
    if (ScrollingMenu* carousel = scrollingMenu.Get()) carousel->setItemsAsAnchorPoints = true;
    // Does nothing if the carousel survived the last closing; otherwise the elements must exist
    // before they are sorted and shown.
    BuildCarousel();
    PodiumMenuBackground::TransitionToArmouryState();
    SortItems();
    ShowItems();
    // A focus from an earlier visit stays; the first visit focuses the equipped weapon.
    const bool anyFocused = std::any_of(scrollingMenuItems.begin(), scrollingMenuItems.end(),
                                        [](const auto& item) { return item && item->InFocus(); });
    const WeaponItem* equipped = LoadoutManager::EquippedWeapon();
    InventoryItemCarouselElement* focus = nullptr;
    // The weapon remembered at release comes first. If it no longer has an element, ElementOf
    // returns null and the equipped weapon is tried next.
    if (!anyFocused && !focusedItemId.empty()) focus = ElementOf(focusedItemId);
    if (!anyFocused && !focus && equipped) focus = ElementOf(equipped->ItemId);
    if (ScrollingMenuElement* item = focus ? focus->menuElement.Get() : nullptr) item->Focus();
    AsyncArmouryOperations();
}

void ArmouryMenu::AsyncArmouryOperations() {
    DynamicOfferManager::ArmouryScreen();
    // Ends a gift loop that is still running, so opening the menu again cannot leave two of them
    // awarding side by side.
    StopAllTasks();
    StartTask(AwardPendingGifts());
}

// Loops for as long as the menu is open and ends only when its tasks are stopped. Gifts, the
// survival prize and the store notice take turns, each waiting for the one before, so they do not
// cover each other.
engine::Task ArmouryMenu::AwardPendingGifts() {
    PlayFabManager::GetUserInventory();
    co_await engine::NextFrame{};
    while (true) {
        co_await engine::WaitWhile{[] { return UIPopupMananger::IsShowingPopup(); }};
        co_await AwardGift(StatID::CurrencyCoins, true);
        co_await AwardGift(StatID::CurrencyEnergy, false);
        co_await AwardGift(StatID::CurrencyGems, true);
        if (SurvivalLevels::HasPendingPrize()) {
            SurvivalLevels::ShowPrize();
            // The frame's pause gives the prize popup time to appear before the wait below checks
            // for it.
            co_await engine::NextFrame{};
            co_await engine::WaitWhile{[] { return UIPopupMananger::IsShowingPopup(); }};
        }
        if (dailyStoreUpdated) {
            // Cleared before the popup is requested, so the notice is not tried again even when no
            // popup is available.
            dailyStoreUpdated = false;
            engine::Ref<GenericPopup> notice = GenericPopup::GetInstance(GenericPopup::StackOptions::Pop);
            if (GenericPopup* popup = notice.Get())
                popup->ShowPopupAndTranslate("ID_DAILY_BLUEPRINTS_UPDATED", "", nullptr, "ID_GO_TO_STORE",
                                             [] { StoreMenu::ShowStoreFocused(StoreSection::DailyBlueprints); }, true);
            // The wait also ends if the popup is destroyed without being dismissed.
            co_await engine::WaitWhile{[notice] { return notice && !notice->Dismissed(); }};
        }
        // A pass with nothing to hand out must still give up the frame, or the loop could spin
        // without end.
        co_await engine::NextFrame{};
    }
}

engine::Task ArmouryMenu::AwardGift(const StatID currency, const bool thanks) {
    const int amount = VirtualCurrencyManager::GetPendingGift(currency);
    // Covers both no gift and a negative amount.
    if (amount < 1) co_return;
    const std::string text = LocalisationManager::InsertValueString(
        LocalisationManager::GetLocalisedString("ID_GIFT_CURRENCY_FROM_DEVELOPER_01"),
        {VirtualCurrencyManager::GetCurrencyIconPlural(currency, amount, true)});
    // Without a bubble the gift waits: it is handed out only once the player has seen it.
    SpeechBubble* first = ShowBubble(text, giftReadSeconds);
    if (!first) co_return;
    co_await WaitForBubble(first);
    // Awarding comes after the wait, so closing the menu while the bubble is up stops the task
    // here and leaves the gift pending. The save follows at once so that the award is on disk
    // before the thanks.
    VirtualCurrencyManager::AwardPendingGift(currency);
    LoadSaveManager::SaveToDisk();
    if (!thanks) co_return;
    if (SpeechBubble* second = ShowBubble("ID_GIFT_CURRENCY_FROM_DEVELOPER_02", giftReadSeconds)) co_await WaitForBubble(second);
}

// The reference is taken by value so the suspended task holds its own, and the wait ends if the
// bubble is destroyed.
engine::Task ArmouryMenu::WaitForBubble(const engine::Ref<SpeechBubble> shown) {
    while (shown && !shown->Dismissed()) co_await engine::NextFrame{};
}

// Returns null when there is no template or no instance could be made. The bubble field tracks
// only the latest one, so a caller must finish with or forget the previous bubble first.
SpeechBubble* ArmouryMenu::ShowBubble(const std::string& text, const float minReadTime) {
    if (!tutorialBubbleTemplate) return nullptr;
    bubble = ObjectPoolManager::InstantiatePooled(tutorialBubbleTemplate.Get(), engine::Vector3::Zero(), engine::Quaternion::Identity());
    SpeechBubble* made = bubble.Get();
    if (made)
        made->Show(text, bubblePosition, false, SpeechBubbleTagPosition::Right, SpeechBubbleTagPosition::Right,
                   PopupAvatarType::Default, minReadTime, true, false, 1);
    return made;
}

void ArmouryMenu::TryStartMission() {
    // Counts down the presses that skip the reminder. After it is set to 3, two presses go
    // straight to the game mode menu and the third checks the cases again.
    if (--caseMessageDisplayed > 0) {
        UIFlowController::ShowGameModeMenu();
        return;
    }
    // A reminder is due when a case can be opened, or when one is locked while none is unlocking.
    const bool reminderDue = RewardCaseManager::HasOpenableCase() ||
                             (!RewardCaseManager::HasUnlockingCase() && RewardCaseManager::HasLockedCase());
    if (!reminderDue) {
        UIFlowController::ShowGameModeMenu();
        return;
    }
    // The connection answer may arrive after this menu is gone, so the callback holds a reference
    // and checks it.
    const engine::Ref<ArmouryMenu> self(this);
    InternetConnectionCheckHelper::CheckInternetConnectionOrOfflineEnabled([self](const bool connected) {
        if (ArmouryMenu* armoury = self.Get()) armoury->StartMission(connected);
    });
}

// Checks the cases again, since their state may have changed while the connection check was
// pending. Showing a reminder does not open the game mode menu; the player has to press again.
void ArmouryMenu::StartMission(const bool hasConnection) {
    if (!hasConnection) {
        UIFlowController::ShowGameModeMenu();
        return;
    }
    ForgetBubble();
    std::string reminder;
    bool* shown = nullptr;
    if (RewardCaseManager::HasOpenableCase()) {
        reminder = "ID_CASE_AVAILABLE_TO_OPEN";
        shown = &shownOpenMessage;
        caseMessageDisplayed = openReminderPresses;
    } else if (RewardCaseManager::HasUnlockingCase() || !RewardCaseManager::HasLockedCase()) {
        UIFlowController::ShowGameModeMenu();
        return;
    } else {
        reminder = "ID_CASE_AVAILABLE_TO_UNLOCK";
        shown = &shownUnlockMessage;
        caseMessageDisplayed = unlockReminderPresses;
    }
    // The first reminder of each kind stays up for at least 0.5 seconds, and later ones can be
    // dismissed at once.
    const float readTime = *shown ? 0.0f : 0.5f;
    *shown = true;
    ShowBubble(reminder, readTime);
}

void ArmouryMenu::OnWeaponChanged(const bool newWeaponEffect) {
    Hero* hero = Hero::GetHero();
    WeaponItem* equipped = LoadoutManager::EquippedWeapon();
    if (hero && equipped) hero->ChangeWeaponFromTemplate(equipped->ModifiedWeaponTemplate(), newWeaponEffect);
}

// A load can change which blueprints are unlocked, and with that the order. Without a carousel
// there is nothing to sort, and the next opening sorts anyway.
void ArmouryMenu::OnLoad() {
    if (!initialised) return;
    SortItems();
    ShowItems();
}

void ArmouryMenu::ShowCostumeMenu() {
    UIMenuManager* manager = UIMenuManager::GetInstance();
    if (!manager) return;
    manager->TransitionToMenu(Constants::Menus::CostumeMenu, UIMenuManager::TransitionType::Forward,
                              UIMenuManager::StackOptions::Push);
    const UIMenu* costume = manager->GetMenu(Constants::Menus::CostumeMenu);
    if (CostumeMenu* menu = costume ? costume->GetGameObject()->GetComponent<CostumeMenu>() : nullptr) menu->DisplayCostumeMenu();
}

void ArmouryMenu::OnTransitionOff(UIMenuManager::TransitionType) {
    // With the tasks stopped, the forced dismissal below cannot pass for the player having read a
    // gift bubble.
    StopAllTasks();
    ForgetBubble();
}

// A popup over the armoury keeps the carousel alive; OnMenuChanged releases it later if the menu
// stays closed.
void ArmouryMenu::OnDeactivated(UIMenuManager::TransitionType) {
    if (!UIPopupMananger::IsShowingPopup()) ReleaseCarousel();
}

// Hears every menu change, so it acts only when this object is inactive and no popup is showing.
void ArmouryMenu::OnMenuChanged(UIMenu*, UIMenu*) {
    if (!GetGameObject()->ActiveSelf() && !UIPopupMananger::IsShowingPopup()) ReleaseCarousel();
}

void ArmouryMenu::ForgetBubble() {
    if (SpeechBubble* shown = bubble.Get()) shown->ForceDismiss(false);
    // Dropping the reference keeps a later call from dismissing the same pooled bubble after it
    // has been reused elsewhere.
    bubble.Reset();
}

}  // namespace zorvik
