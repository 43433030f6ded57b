/*
 * Runs the screen of one weapon: its stats, features and next price, then the purchase and
 * animation. Show stores the item, and UpdatePopup redraws from its state into rows collected by
 * Awake. TryUpgradeWeapon leads through the currency purchase to UpgradeWeapon, which changes the
 * item and starts one of two timed tasks. The shared flag upgrading blocks dismissing, equipping
 * and buying meanwhile; assembling, upgradingOwned and armouryHidden tell OnEnable and OnDestroy
 * what is left to finish after the popup was hidden or ended.
 */
#include "items/WeaponItemPopup.h"

#include <algorithm>
#include <array>
#include <string>

#include "audiofx/SoundEffectManager.h"
#include "combat/Weapon.h"
#include "core/save/StatCounter.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/util/ToStringExtensions.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/io/Format.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "items/InventoryItemBar.h"
#include "items/RaritySettings.h"
#include "items/WeaponItem.h"
#include "items/WeaponUpgradePopup.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

namespace {
using S = WeaponStatDisplay;
// Each string is paired with its member by hand; the compiler does not check that the two agree.
const engine::ClassRegistration<WeaponStatDisplay> statRegistration{"WeaponStatDisplay", [](auto& c) {
    c.Field("statName", &S::statName).Field("value", &S::value).Field("upgradeValue", &S::upgradeValue).Field("iconRenderer", &S::iconRenderer);
}};

using A = WeaponAttributeDisplay;
const engine::ClassRegistration<WeaponAttributeDisplay> attributeRegistration{"WeaponAttributeDisplay", [](auto& c) {
    c.Field("statName", &A::statName)
        .Field("backgroundRenderer", &A::backgroundRenderer)
        .Field("backgroundLocked", &A::backgroundLocked)
        .Field("backgroundUnlocked", &A::backgroundUnlocked)
        .Field("iconRenderer", &A::iconRenderer)
        .Field("tickIcon", &A::tickIcon)
        .Field("lockIcon", &A::lockIcon)
        .Field("helpTipObject", &A::helpTipObject)
        .Field("helpTip", &A::helpTip)
        .Method("ShowHelpTip", &A::ShowHelpTip);
}};

using P = WeaponItemPopup;
const engine::ClassRegistration<WeaponItemPopup> registration{"WeaponItemPopup", [](auto& c) {
    c.Field("menuAnimator", &P::menuAnimator)
        .Field("menuOff", &P::menuOff)
        .Field("weaponDisplay", &P::weaponDisplay)
        .Field("centerAnchor", &P::centerAnchor)
        .Field("panelAnchor", &P::panelAnchor)
        .Field("leftPanel", &P::leftPanel)
        .Field("rightPanel", &P::rightPanel)
        .Field("blueprintsHelp", &P::blueprintsHelp)
        .Field("weaponTitle", &P::weaponTitle)
        .Field("weaponTier", &P::weaponTier)
        .Field("teirIcon", &P::teirIcon)
        .Field("weaponTierBackground", &P::weaponTierBackground)
        .Field("weaponLevel", &P::weaponLevel)
        .Field("weaponLevelCount", &P::weaponLevelCount)
        .Field("weaponLevelTotal", &P::weaponLevelTotal)
        .Field("equip", &P::equip)
        .Field("equipDisabled", &P::equipDisabled)
        .Field("upgradePrice", &P::upgradePrice)
        .Field("upgradeButtonText", &P::upgradeButtonText)
        .Field("upgradeButtonText2", &P::upgradeButtonText2)
        .Field("buyUpgrade", &P::buyUpgrade)
        .Field("lockedPrice", &P::lockedPrice)
        .Field("lockedUpgrade", &P::lockedUpgrade)
        .Field("partsBar", &P::partsBar)
        .Field("xpMultiplier", &P::xpMultiplier)
        .Field("xpMultiplier2", &P::xpMultiplier2)
        .Field("xpMultiplierUpgrade", &P::xpMultiplierUpgrade)
        .Field("damageStatIcon", &P::damageStatIcon)
        .Field("bulletsPerSecondIcon", &P::bulletsPerSecondIcon)
        .Field("capacityIcon", &P::capacityIcon)
        .Field("bulletSpeedIcon", &P::bulletSpeedIcon)
        .Field("chargeTimeIcon", &P::chargeTimeIcon)
        .Field("upgrade_VFX_sequence", &P::upgrade_VFX_sequence)
        .Field("weapon_assemble", &P::weapon_assemble)
        .Field("tierDefinition", &P::tierDefinition)
        .Method("Dismiss", &P::Dismiss)
        .Method("EquipWeapon", &P::EquipWeapon)
        .Method("TryUpgradeWeapon", &P::TryUpgradeWeapon)
        .Method("UpgradeWeaponHelpTip", &P::UpgradeWeaponHelpTip);
}};

// This and SetText skip references that are not set, so a layout may leave parts out.
void SetActive(const engine::Ref<engine::GameObject>& go, const bool active) {
    if (go) go->SetActive(active);
}

void SetText(const engine::Ref<engine::RichText>& text, const std::string& value) {
    if (text) text->SetText(value);
}

std::string Localised(const std::string& key) { return LocalisationManager::GetLocalisedString(key); }

// Writes the text into the first text below the template and leaves a copy of it at the pose for a
// while, under `parent` so that it goes with the screen.
void ShowBubble(engine::GameObject* bubble, const std::string& text, const engine::Transform& pose, engine::Transform* parent) {
    if (!bubble) return;
    if (auto* label = bubble->GetComponentInChildren<engine::RichText>(true)) label->SetText(text);
    engine::GameObject* copy = engine::Instantiate(bubble, pose.GetPosition(), pose.GetRotation(), parent);
    // Switched on explicitly, so the template itself can stay inactive.
    copy->SetActive(true);
    engine::Object::Destroy(copy, WeaponItemPopup::helpTipSeconds, true);
}
}  // namespace

// --- Stat and attribute rows ---

void WeaponStatDisplay::DisplayStat(const std::string& valueText, const std::string& upgradeText, const std::string& headingId,
                                    engine::Material* icon) {
    // UpdatePopup hides every row before filling, so a row that is used has to switch itself back
    // on.
    GetGameObject()->SetActive(true);
    if (iconRenderer) iconRenderer->SetSharedMaterial(icon);
    SetText(statName, Localised(headingId));
    SetText(value, valueText);
    SetText(upgradeValue, upgradeText);
}

void WeaponStatDisplay::Hide() { GetGameObject()->SetActive(false); }

void WeaponAttributeDisplay::Awake() {
    // The colour the label starts with is the locked look. It has to be read before
    // DisplayAttribute first paints the label white.
    if (statName) lockedColour = statName->GetColor();
}

void WeaponAttributeDisplay::DisplayAttribute(const std::string& headingId, engine::Material* icon, const bool unlocked,
                                              const bool canUpgrade, const int requiredLevel) {
    GetGameObject()->SetActive(true);
    if (iconRenderer) iconRenderer->SetSharedMaterial(icon);
    // The help key follows from the heading: ID_SPECIAL gives ID_SPECIAL_HELPTIP.
    helpTip = headingId + "_HELPTIP";
    // There are three looks. An unlocked feature shows its name in white with the tick; one that
    // the next upgrade brings shows its name on the unlocked background, but with the lock and the
    // locked colour; one further off shows only the level it needs.
    if (unlocked || canUpgrade) {
        SetText(statName, Localised(headingId));
    } else {
        // An empty key makes ShowHelpTip do nothing, so a row that withholds the feature's name
        // does not explain it either.
        helpTip.clear();
        SetText(statName, LocalisationManager::GetLocalisedString("ID_WEAPON_STAT_LOCKED", {ToStringExtensions::ToStringLookup(requiredLevel)}));
    }
    SetActive(tickIcon, unlocked);
    SetActive(lockIcon, !unlocked);
    if (backgroundRenderer) backgroundRenderer->SetSharedMaterial(unlocked || canUpgrade ? backgroundUnlocked.Get() : backgroundLocked.Get());
    if (statName) statName->SetColor(unlocked ? engine::Color::White() : lockedColour);
}

void WeaponAttributeDisplay::Hide() { GetGameObject()->SetActive(false); }

void WeaponAttributeDisplay::ShowHelpTip() {
    if (helpTip.empty()) return;
    const std::string text = Localised(helpTip);
    if (text.empty()) return;
    // The row is both the place and the parent of the bubble, so hiding the row takes the bubble
    // with it.
    ShowBubble(helpTipObject.Get(), text, *GetTransform(), GetTransform());
}

// --- The popup ---

WeaponItemPopup* WeaponItemPopup::ShowWeapon(WeaponItem* weapon, const UIMenuManager::StackOptions stackOption) {
    auto* popup = UIPopupMananger::ShowPopup<WeaponItemPopup>(popupName, stackOption);
    if (popup) popup->Show(weapon);
    return popup;
}

void WeaponItemPopup::Awake() {
    // Cleared first so that a repeated run cannot list a row twice. The fill methods hand rows out
    // in the order they are collected here, so that order decides which row a stat or feature
    // lands in.
    displayStats.clear();
    for (WeaponStatDisplay* display : GetGameObject()->GetComponentsInChildren<WeaponStatDisplay>(true)) displayStats.emplace_back(display);
    displayAttributes.clear();
    for (WeaponAttributeDisplay* display : GetGameObject()->GetComponentsInChildren<WeaponAttributeDisplay>(true))
        displayAttributes.emplace_back(display);
}

void WeaponItemPopup::Show(WeaponItem* weapon) {
    // Takes back the mark of an earlier Dismiss, in case the same popup is shown again.
    Dismissed = false;
    currentItem = weapon;
    WeaponUpgradePopup* display = weaponDisplay.Get();
    if (display) {
        display->SetAnchor(panelAnchor.Get(), 0.0f);
        // An item waiting to be assembled gets the unlock clip with its animator held at speed 0,
        // until UnlockWeaponAnimation restores the speed and plays the clip from its start. Other
        // items get the upgrade clip at normal speed.
        const bool ready = weapon && weapon->IsBlueprint();
        if (display->Animator) display->Animator->speed = ready ? 0.0f : 1.0f;
        if (ready) display->Show(weapon, display->unlock.Get(), false, 0.0f);
        else display->Show(weapon, display->upgrade.Get(), false, 0.95f);
    }
    UpdatePopup();
}

void WeaponItemPopup::UpdatePopup() {
    WeaponItem* shown = currentItem.Get();
    // Without an item nothing is redrawn and the screen keeps what it showed.
    if (!shown) return;
    const bool owned = shown->IsOwned();
    const bool ready = shown->IsBlueprint();
    const bool atMaximum = shown->IsMaxLevel();
    const bool upgradable = shown->CanUpgrade();
    const int level = shown->ItemLevel();

    // A negative tier turns into a huge index here, so the one size check below covers both ends.
    // A tier out of range, or one with an empty entry, leaves the tier graphics as they were.
    const auto tier = static_cast<size_t>(shown->tier);
    if (const RarityGraphicDefinition* look = tier < tierDefinition.size() ? tierDefinition[tier].Get() : nullptr) {
        if (teirIcon) teirIcon->SetSharedMaterial(look->iconMaterial.Get());
        if (weaponTier) {
            weaponTier->SetColor(look->textGradient.topLeft);
            weaponTier->SetText(look->LocalisedName());
        }
        if (weaponTierBackground) {
            weaponTierBackground->SetColor("_GradientTop", look->textGradient.topLeft);
            weaponTierBackground->SetColor("_GradientBottom", look->textGradient.bottomLeft);
        }
    }
    SetText(weaponTitle, shown->GetLocalisedName());
    SetActive(equip, owned);
    SetActive(equipDisabled, !owned);
    SetText(weaponLevel, Localised("ID_WEAPON_LEVEL"));
    // Level 0 is shown as 1, which agrees with the stats, since GetStatScalar gives both levels 0.
    SetText(weaponLevelCount, Localised(std::to_string(std::max(1, level))));
    SetText(weaponLevelTotal, Localised("/" + std::to_string(shown->MaxLevel())));
    SetText(xpMultiplier, ToStringExtensions::ToStringLookup(level));
    SetText(xpMultiplier2, ToStringExtensions::ToStringLookup(level));
    SetActive(xpMultiplierUpgrade, upgradable);

    if (atMaximum) {
        // At the top level the button texts and prices are left as they are, because both upgrade
        // buttons are switched off further down.
        if (partsBar) partsBar->SetBar(1, 1, false, "ID_ITEM_BAR_MAX_UPGRADE");
    } else {
        // Upgrading and assembling share the bar, the price and the button; only the label tells
        // them apart.
        if (owned || ready) {
            const std::string label = Localised(owned ? "ID_UPGRADE" : "ID_ASSEMBLE");
            SetText(upgradeButtonText, label);
            SetText(upgradeButtonText2, label);
            if (partsBar)
                partsBar->SetBar(shown->ItemPartsForCurrentLevel(), shown->GetUpgradePartsRequired(), shown->CanAffordUpgrade(),
                                 "ID_ITEM_BAR_BLUEPRINTS_SHORT");
            const std::string price =
                VirtualCurrencyManager::GetCurrencyIconValue(InventoryItem::GetUpgradeCurrency(), shown->GetUpgradeCost(), "#,##0");
            // Both price texts are written because either the buyable or the locked button may be
            // the one shown.
            SetText(upgradePrice, price);
            SetText(lockedPrice, price);
        } else if (partsBar) {
            partsBar->SetBar(1, 1, true, "ID_BLUEPRINTS");
            partsBar->Hide();
        }
    }
    // Below the top level exactly one of these two is asked to show; at the top level neither is.
    SetActive(buyUpgrade, upgradable && !atMaximum);
    SetActive(lockedUpgrade, !upgradable && !atMaximum);

    // Filling touches only as many rows as there are shown entries, so without this step rows from
    // a previous weapon would remain below the new ones.
    for (const auto& display : displayStats)
        if (display) display->Hide();
    for (const auto& display : displayAttributes)
        if (display) display->Hide();
    FillStats(*shown);
    FillAttributes(*shown);
}

void WeaponItemPopup::FillStats(const WeaponItem& shown) {
    const Weapon* weapon = shown.weaponTemplate.Get();
    size_t next = 0;
    // Hands out rows in call order. A hidden stat takes no row, so the later ones move up; once
    // the rows run out, the remaining stats are dropped.
    const auto fill = [&](const WeaponStat& stat, const std::string& valueText, const std::string& upgradeText, engine::Material* icon) {
        if (!stat.showStat || next >= displayStats.size()) return;
        // The row counts as used even when its reference is gone, so the stats after it keep their
        // places.
        WeaponStatDisplay* display = displayStats[next++].Get();
        if (display) display->DisplayStat(valueText, upgradeText, stat.headingId, icon);
    };
    // The text shows the stat after its own rounding, with at most one decimal.
    const auto current = [&](const WeaponStat& stat, float base) {
        return engine::Format::Number(shown.GetCurrentValue(stat, base), "0.#");
    };
    const auto gain = [&](const WeaponStat& stat, float base) { return shown.GetStatDisplayUpgradeValueString(stat, base, "0.#"); };
    // This row shows damage per second, not the damage of one shot; the damage stat itself only
    // decides the heading and whether the row appears.
    fill(shown.damage, shown.GetDPSDisplayValueString(), shown.GetDPSDisplayUpgradeValueString(), damageStatIcon.Get());
    // A weapon item without its template shows zeros rather than nothing.
    const float rate = weapon ? weapon->bulletsPerSecond : 0.0f;
    fill(shown.bulletsPerSecond, current(shown.bulletsPerSecond, rate), gain(shown.bulletsPerSecond, rate), bulletsPerSecondIcon.Get());
    const float ammo = weapon ? static_cast<float>(weapon->ammoMax) : 0.0f;
    // Infinite ammunition shows a word instead of a number and no gain, whatever the capacity stat
    // would scale to.
    if (weapon && weapon->infiniteAmmo) fill(shown.capacity, Localised("ID_INFINITE"), "", capacityIcon.Get());
    else fill(shown.capacity, current(shown.capacity, ammo), gain(shown.capacity, ammo), capacityIcon.Get());
    const float speed = weapon ? weapon->projectileSpeed : 0.0f;
    fill(shown.bulletVelocity, current(shown.bulletVelocity, speed), gain(shown.bulletVelocity, speed), bulletSpeedIcon.Get());
    const float warmUp = weapon ? weapon->warmUpDuration : 0.0f;
    // Shows the template's warm-up as it stands, the same figure DPS divides by for a charged
    // weapon, and no gain.
    fill(shown.chargeTime, LocalisationManager::GetPluralString(warmUp, "PLURAL_TIMER_SECOND", true, "0.#", " "), "", chargeTimeIcon.Get());
}

void WeaponItemPopup::FillAttributes(const WeaponItem& shown) {
    std::array<const WeaponAttribute*, 7> attributes{&shown.burst,       &shown.headshot1, &shown.headshot2,      &shown.powerWeapon,
                                                     &shown.isSeeker,    &shown.grenadeLauncher, &shown.scope};
    // Sorting by unlock level puts the features in the order the player reaches them, and equal
    // levels keep the order of the list above: burst at 5, headshot1 at 3 and scope at 5 come out
    // as headshot1, burst, scope.
    std::stable_sort(attributes.begin(), attributes.end(),
                     [](const WeaponAttribute* a, const WeaponAttribute* b) { return a->unlockLevel < b->unlockLevel; });
    const int level = shown.ItemLevel();
    const bool upgradable = shown.CanUpgrade();
    size_t next = 0;
    for (const WeaponAttribute* attribute : attributes) {
        // Because of the sort, the features dropped when rows run out are those with the highest
        // unlock levels.
        if (next >= displayAttributes.size()) break;
        if (!attribute->showStat) continue;
        WeaponAttributeDisplay* display = displayAttributes[next++].Get();
        // The fourth argument means that the next upgrade switches the feature on and can be made
        // now. At level 4 with an upgrade available, a feature of level 5 qualifies and one of
        // level 6 does not.
        if (display)
            display->DisplayAttribute(attribute->headingId, attribute->icon.Get(), level >= attribute->unlockLevel,
                                      attribute->unlockLevel <= level + 1 && upgradable, attribute->unlockLevel);
    }
}

void WeaponItemPopup::Dismiss() {
    // Refused while an animation runs; UnlockWeaponAnimation clears the flag before it calls this
    // itself.
    if (upgrading) return;
    Dismissed = true;
    UIPopupMananger::Dismiss(this, UIMenuManager::TransitionType::Back);
}

void WeaponItemPopup::EquipWeapon() {
    if (upgrading) return;
    if (WeaponItem* shown = currentItem.Get()) shown->Equip(true, true);
    // Closes the popup even when the item is gone and nothing was equipped.
    Dismiss();
}

void WeaponItemPopup::TryUpgradeWeapon() {
    WeaponItem* shown = currentItem.Get();
    // The flag keeps a second press during the animation from starting another purchase.
    if (!shown || upgrading) return;
    const std::string info = LocalisationManager::GetLocalisedString(
        shown->IsBlueprint() ? "[ID_ASSEMBLE_ITEM_INFO]" : "[ID_UPGRADE_ITEM_INFO]", {shown->GetLocalisedName()});
    // The answer may come after the popup has ended, so the callback holds a reference it can test
    // instead of a bare pointer to this.
    const engine::Ref<WeaponItemPopup> self(this);
    VirtualCurrencyManager::TryPurchaseWithVirtualCurrency(
        InventoryItem::GetUpgradeCurrency(), shown->GetUpgradeCost(), shown->ItemId, info,
        [self](const bool success, const std::string&) {
            if (WeaponItemPopup* popup = self.Get(); popup && success) popup->UpgradeWeapon();
        },
        false, "", true);
}

void WeaponItemPopup::UpgradeWeapon() {
    WeaponItem* shown = currentItem.Get();
    if (!shown) return;
    // Has to be read before Upgrade: an assembly makes the item owned, and afterwards the two
    // cases could no longer be told apart.
    const bool wasOwned = shown->IsOwned();
    // The item changes before any animation starts, so an interrupted upgrade has already taken
    // effect. What remains is display and, after an assembly, the equip and the return of the menu
    // behind.
    shown->Upgrade();
    if (wasOwned) {
        SoundEffectManager::Play(upgrade_VFX_sequence.Get(), GetGameObject(), 0.0f, 0);
        StartTask(UpgradeWeaponAnimation());
    } else {
        SoundEffectManager::Play(weapon_assemble.Get(), GetGameObject(), 0.0f, 0);
        StartTask(UnlockWeaponAnimation(false));
    }
}

// A popup that came by itself over this one stopped its tasks when it hid it: an assembly or an
// upgrade paid for goes on, so that it ends and the popup answers again.
void WeaponItemPopup::OnEnable() {
    // Either task starts again from its beginning with its full waits. For the assembly,
    // armouryHidden remembers that the empty menu is already pushed.
    if (assembling) StartTask(UnlockWeaponAnimation(true));
    else if (upgradingOwned) StartTask(UpgradeWeaponAnimation());
}

// Ended under a cover (a popup shown in its place, a scene change): the assembly still ends.
void WeaponItemPopup::OnDestroy() {
    // Only the equip and the menu are made good here; the clips and Dismiss are left out, as the
    // popup is already ending.
    if (assembling) EquipAndShowTheArmoury();
}

void WeaponItemPopup::EquipAndShowTheArmoury() {
    // Clearing the flag makes this run once for an assembly: after a finished animation OnDestroy
    // finds it off and does nothing more.
    assembling = false;
    if (WeaponItem* shown = currentItem.Get()) shown->Equip(true, true);
    // Without a push from this popup there is no entry to take away, and popping would remove a
    // menu that belongs to something else.
    if (!armouryHidden) return;
    armouryHidden = false;
    UIMenuManager* menus = UIMenuManager::GetInstance();
    // Only the empty menu pushed here is taken away; a load may have cleared the menus since.
    if (menus && !menus->MenuStack().empty() && !menus->MenuStack().back()) menus->PopTransitionMenu();
}

engine::Task WeaponItemPopup::UnlockWeaponAnimation(const bool resumed) {
    // Both flags are set before the first wait: upgrading turns the buttons away, and assembling
    // lets OnEnable resume the work or OnDestroy complete it.
    upgrading = true;
    assembling = true;
    // Back on top, the popup's own On transition starts this frame; the glide follows it.
    if (resumed) co_await engine::NextFrame{};
    // A missing clip counts as zero seconds, so the sequence still runs on to the equip at its
    // end.
    const float offSeconds = menuOff ? menuOff->GetLength() : 0.0f;
    if (menuAnimator && menuOff) {
        const uint32_t state = engine::Animator::StringToHash(menuOff->GetName());
        // Plays the clip on the first layer that has a state of its name and leaves the other
        // layers alone.
        for (int layer = 0; layer < menuAnimator->GetLayerCount(); ++layer) {
            if (!menuAnimator->HasState(layer, state)) continue;
            menuAnimator->Play(state, layer, 0.0f);
            break;
        }
    }
    // A resumed run must not push a second empty entry, since EquipAndShowTheArmoury pops only
    // one.
    if (UIMenuManager* menus = UIMenuManager::GetInstance(); menus && !armouryHidden) {
        menus->TransitionToMenu(std::string(), UIMenuManager::TransitionType::Forward, UIMenuManager::StackOptions::Push,
                                UIMenuManager::TransitionOptions::TransitionBoth);
        armouryHidden = true;
    }
    WeaponUpgradePopup* display = weaponDisplay.Get();
    // The move to the centre is given the same time that is waited for next, so the side panels
    // are switched off only after it.
    if (display) display->SetAnchor(centerAnchor.Get(), offSeconds);
    co_await engine::WaitRealSeconds{offSeconds};

    SetActive(leftPanel, false);
    SetActive(rightPanel, false);
    float unlockSeconds = 0.0f;
    if (display && display->Animator) {
        // Show left the animator at speed 0 for an item ready to assemble; without this the unlock
        // clip would stand still while the task waits out its length.
        display->Animator->speed = 1.0f;
        if (display->unlock) {
            display->Animator->Play(display->unlock->GetName(), 0, 0.0f);
            unlockSeconds = display->unlock->GetLength();
        }
    }
    // Waits for the whole unlock clip, or not at all without one; the hold after it keeps the
    // finished weapon in view before the popup closes.
    co_await engine::WaitRealSeconds{unlockSeconds};
    co_await engine::WaitRealSeconds{assembledHoldSeconds};

    // Dismiss and equip stay refused until here: a popup closed earlier would take this task with
    // it, leaving the menu behind switched off under the empty entry and the weapon not equipped.
    EquipAndShowTheArmoury();
    if (UIMenuManager* popups = UIPopupMananger::GetInstance()) popups->ClearMenuStack(true);
    // Has to come before Dismiss, which returns at once while the flag is set.
    upgrading = false;
    Dismiss();
}

engine::Task WeaponItemPopup::UpgradeWeaponAnimation() {
    upgrading = true;
    // Tells OnEnable which of the two tasks to restart; the assembly uses its own flag.
    upgradingOwned = true;
    // Puts both buttons into their disabled look for the length of the animation. UpdatePopup at
    // the end sets them again from the item's new state.
    SetActive(buyUpgrade, false);
    SetActive(lockedUpgrade, true);
    SetActive(equip, false);
    SetActive(equipDisabled, true);
    WeaponUpgradePopup* display = weaponDisplay.Get();
    if (display && display->Animator) {
        display->Animator->speed = 1.0f;
        if (display->upgrade) display->Animator->Play(display->upgrade->GetName(), 0, 0.0f);
    }
    // The wait is a fixed time and not the clip's length, so a longer clip would still be playing
    // when the buttons return.
    co_await engine::WaitRealSeconds{upgradeSeconds};

    upgrading = false;
    upgradingOwned = false;
    if (partsBar) SoundEffectManager::Play(partsBar->counterFullSound.Get(), GetGameObject(), 0.0f, 0);
    // The new level, price and stats first appear here, although the item itself already changed
    // in UpgradeWeapon.
    UpdatePopup();
}

void WeaponItemPopup::UpgradeWeaponHelpTip() {
    const WeaponItem* shown = currentItem.Get();
    if (!shown || !partsBar) return;
    const std::string text = LocalisationManager::GetLocalisedString(
        "ID_WEAPON_UPGRADE_HELP", {LocalisationManager::GetPluralString(shown->GetUpgradePartsRequired(), "PLURAL_BLUEPRINTS", true, "", " ")});
    // The bubble appears at the bar's animated part, or at the bar itself without one, but belongs
    // to the popup, so hiding the bar does not remove it.
    const engine::Transform* pose = partsBar->barAnimator ? partsBar->barAnimator->GetTransform() : partsBar->GetTransform();
    ShowBubble(blueprintsHelp.Get(), text, *pose, GetTransform());
}

void WeaponItemPopup::Update() {
    // The two keys below change saved progress, so they answer only in debug builds.
    if (!DebugTarloZorvik::IsDebugBuild()) return;
    WeaponItem* shown = currentItem.Get();
    if (!shown || upgrading) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::U) && shown->GetUpgradePartsAvailable() > 0) {
        // Adds just what the next step still lacks: with 3 of 10 parts it adds 7.
        shown->AddParts(shown->GetUpgradePartsRequired() - shown->ItemPartsForCurrentLevel());
        UpdatePopup();
    } else if (engine::Input::GetKeyDown(engine::KeyCode::R)) {
        // Writes the stored counters directly instead of going through the item's own upgrade
        // calls, so OnChanged is called by hand before the redraw.
        shown->ItemLevelCounter().SetIntValue(0);
        shown->ItemPartsCounter().SetIntValue(0);
        shown->OnChanged();
        UpdatePopup();
    }
}

}  // namespace zorvik
