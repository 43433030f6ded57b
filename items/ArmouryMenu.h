#pragma once

#include <string>
#include <vector>

#include "core/save/StatID.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "items/InventoryItemCarouselElement.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/widgets/ScrollingMenuElement.h"

namespace zorvik {

class ScrollingMenu;
class SpeechBubble;
class UIMenu;
class WeaponItem;

// The loadout screen: every weapon as a tile of a carousel, in a fixed order, with the equipped one
// brought into view while the hero holds it on the podium. While it is the active menu it hands out
// the back end's currency gifts with speech bubbles, shows a pending survival prize and announces new
// daily blueprints; its start-mission button now and then stops first to remind of a reward case.
class ArmouryMenu : public engine::Behaviour {
public:
    // Presses that pass without a reminder after each kind of reminder, the checking press included.
    static constexpr int openReminderPresses = 10;
    static constexpr int unlockReminderPresses = 4;
    static constexpr float giftReadSeconds = 1.0f;

    // The daily store got new stock at the last entry; cleared once its notice shows.
    static bool dailyStoreUpdated;

    void OnTransitionOn(UIMenuManager::TransitionType type);
    void OnTransitionOff(UIMenuManager::TransitionType type);
    // Once hidden the menu lets its tiles go (each holds a copy of its weapon); the next visit builds
    // them again. A popup opened from a tile may still be running on them: then they go at a later
    // change of menu with no popup up.
    void OnDeactivated(UIMenuManager::TransitionType type);
    void OnMenuChanged(UIMenu* shown, UIMenu* previous);
    void TryStartMission();
    void StartMission(bool hasConnection);
    void ShowCostumeMenu();
    void OnWeaponChanged(bool newWeaponEffect);
    void OnLoad();

    void SortItems();
    void ShowItems();
    void Display(const std::vector<engine::Ref<ScrollingMenuElement>>& items, int index);
    // The first element showing the weapon (by item id), or 0.
    static int GetIndex(const std::vector<engine::Ref<InventoryItemCarouselElement>>& elements, const WeaponItem* weapon);
    // The carousel's order: unlocked first, then tier, the required mission's index and uiPriority.
    static bool SortsBefore(const WeaponItem& x, const WeaponItem& y);

    void AsyncArmouryOperations();
    engine::Task AwardPendingGifts();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<InventoryItemCarouselElement> weaponCarouselElementTemplate;
    engine::Ref<ScrollingMenu> scrollingMenu;
    engine::Ref<SpeechBubble> tutorialBubbleTemplate;
    engine::Vector3 bubblePosition{0.4f, 0.6f, 0.0f};

    // Runtime.
    std::vector<engine::Ref<ScrollingMenuElement>> scrollingMenuItems;
    std::vector<engine::Ref<InventoryItemCarouselElement>> itemElements;
    engine::Ref<SpeechBubble> bubble;
    engine::Ref<UIMenu> menu;
    engine::Ref<UIMenuManager> menuManager;
    bool initialised = false;
    bool shownOpenMessage = false;
    bool shownUnlockMessage = false;
    int caseMessageDisplayed = 0;
    // The weapon in focus when the tiles were let go, for the next visit.
    std::string focusedItemId;

    static void Reset() { dailyStoreUpdated = false; }

private:
    void BuildCarousel();
    void ReleaseCarousel();
    // The first tile showing the weapon (by item id), or none.
    InventoryItemCarouselElement* ElementOf(const std::string& itemId) const;
    SpeechBubble* ShowBubble(const std::string& text, float minReadTime);
    void ForgetBubble();
    // One pending gift: its bubble, then the award and the save; the thanks bubble after it when asked.
    engine::Task AwardGift(StatID currency, bool thanks);
    engine::Task WaitForBubble(engine::Ref<SpeechBubble> shown);
};

}  // namespace zorvik
