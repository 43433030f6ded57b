/*
 * Shows one weapon in a scrolling menu, with its model, parts bar, price, offer countdown and lock
 * state, and decides what a tap does. Initialise binds a weapon and subscribes to its events.
 * Refreshing has three depths: UpdateIcon remounts the model and calls SetActiveElements, which
 * tints the model and calls QuickUpdate for the texts, icons and bar. Events enter at the depth
 * they need, so a currency change does not rebuild the model. QuickUpdate also stores the live
 * offer that the countdown task and OnClick read later.
 */
#include "items/InventoryItemCarouselElement.h"

#include "combat/Weapon.h"
#include "core/util/ToStringExtensions.h"
#include "economy/LimitedOfferManager.h"
#include "economy/InAppPurchase.h"
#include "economy/VirtualCurrencyManager.h"
#include "economy/WeaponOffer.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "engine/time/TimeSpan.h"
#include "hero/Hero.h"
#include "items/InventoryItemBar.h"
#include "items/LoadoutManager.h"
#include "items/RaritySettings.h"
#include "items/WeaponItem.h"
#include "items/WeaponItemPopup.h"
#include "items/WeaponUIMount.h"
#include "levels/LevelDefinition.h"
#include "ui/input/UIDragScroll.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/widgets/ScrollingMenu.h"
#include "ui/widgets/ScrollingMenuElement.h"

namespace zorvik {

namespace {
using E = InventoryItemCarouselElement;
const engine::ClassRegistration<InventoryItemCarouselElement> registration{"InventoryItemCarouselElement", [](auto& c) {
    c.Field("purchaseOffer", &E::purchaseOffer)
        .Field("forceBlueprint", &E::forceBlueprint)
        .Field("weaponUIMount", &E::weaponUIMount)
        .Field("bar", &E::bar)
        .Field("specialObject", &E::specialObject)
        .Field("specialTimer", &E::specialTimer)
        .Field("priceTag", &E::priceTag)
        .Field("priceText", &E::priceText)
        .Field("levelText", &E::levelText)
        .Field("lockedIcon", &E::lockedIcon)
        .Field("lockedIconName", &E::lockedIconName)
        .Field("tickIcon", &E::tickIcon)
        .Field("upgradeIconRenderer", &E::upgradeIconRenderer)
        .Field("backgroundRenderers", &E::backgroundRenderers)
        .Field("upgradeNotAvailabeMaterial", &E::upgradeNotAvailabeMaterial)
        .Field("upgradeAvailableMaterial", &E::upgradeAvailableMaterial)
        .Field("upgradeAffordableMaterial", &E::upgradeAffordableMaterial)
        .Field("lockedMaterial", &E::lockedMaterial)
        .Field("rarityDefinitions", &E::rarityDefinitions)
        .Field("weaponTier", &E::weaponTier)
        .Field("teirIcon", &E::teirIcon)
        .Method("OnClick", &E::OnClick)
        .Method("OpenWeaponScreen", &E::OpenWeaponScreen);
}};

constexpr const char* kExpiringText = "ID_EXPIRING_OFFER_SUB_TEXT";
constexpr const char* kLastChanceText = "ID_LAST_CHANCE_OFFER_SUB_TEXT";
constexpr const char* kPartsText = "ID_ITEM_BAR_BLUEPRINTS_SHORT";

void SetActive(const engine::Ref<engine::GameObject>& go, const bool active) {
    if (go) go->SetActive(active);
}

std::string TimerText(const SpecialOffer* offer) {
    return LocalisationManager::GetTimerString(SpecialOfferManager::GetOfferTimeLeft(offer), 1, 2, true);
}
}  // namespace

// Returns the parent of the mount's anchor, the node that is rotated and whose renderers are
// tinted. Gives null when the mount, its anchor or the parent is absent, so callers test the
// result.
engine::Transform* InventoryItemCarouselElement::MountParent() const {
    const WeaponUIMount* mount = weaponUIMount.Get();
    const engine::Transform* anchor = mount ? mount->mount.Get() : nullptr;
    return anchor ? anchor->GetParent() : nullptr;
}

void InventoryItemCarouselElement::Initialise(WeaponItem* weapon) {
    // A pooled element may come back bound to another weapon.
    Unsubscribe();
    expiredString = LocalisationManager::GetLocalisedString(kExpiringText);
    // The empty block removes the grey override again when a weapon becomes usable; the other
    // block sets it to full grey.
    unlockedMaterialBlock.Clear();
    lockedMaterialBlock.Clear();
    lockedMaterialBlock.SetFloat(greyScalarProperty, 1.0f);
    // Has to be read before the UpdateIcon call below, which writes this rotation back.
    if (const engine::Transform* parent = MountParent()) defaultRotation = parent->GetLocalRotation();

    weaponItem = weapon;
    if (weapon) weapon->onChanged.Add(this, &E::UpdateIcon);
    LocalisationManager::onLanguageChanged.Add(this, &E::OnLanguageChanged);
    menuElement = GetGameObject()->GetComponent<ScrollingMenuElement>();
    if (ScrollingMenuElement* element = menuElement.Get()) element->onFocusChanged.Add(this, &E::OnFocusChanged);
    LoadoutManager::onWeaponChanged.Add(this, &E::OnWeaponChanged);
    UpdateIcon();
}

// Also runs at the start of Initialise, when nothing may be bound yet. The weapon's handler is
// removed before the reference is reset, since the reference is the way to reach it.
void InventoryItemCarouselElement::Unsubscribe() {
    if (WeaponItem* weapon = weaponItem.Get()) weapon->onChanged.Remove(this, &E::UpdateIcon);
    weaponItem.Reset();
    LoadoutManager::onWeaponChanged.Remove(this, &E::OnWeaponChanged);
    if (ScrollingMenuElement* element = menuElement.Get()) element->onFocusChanged.Remove(this, &E::OnFocusChanged);
    LocalisationManager::onLanguageChanged.Remove(this, &E::OnLanguageChanged);
}

void InventoryItemCarouselElement::UpdateIcon() {
    WeaponItem* weapon = weaponItem.Get();
    if (!weapon) return;
    // Undoes any turning of the model, so the new mount starts from the rotation stored by
    // Initialise.
    if (engine::Transform* parent = MountParent()) parent->SetLocalRotation(defaultRotation);
    if (WeaponUIMount* mount = weaponUIMount.Get()) {
        // The loadout keeps the level-scaled instance and ends it at the next one; the mount copies it.
        Weapon* instance = weapon->ModifiedWeaponTemplate();
        if (weapon->IsBlueprint() || forceBlueprint) mount->MountBlueprintOfWeapon(instance);
        else mount->MountInstanceOfWeapon(instance);
    }
    // An upgrade shows at once in the hero's hands.
    const WeaponItem* equipped = LoadoutManager::EquippedWeapon();
    // Compares ids and not pointers, so another object for the same weapon counts as equipped too.
    if (Hero* hero = Hero::GetHero(); hero && equipped && equipped->ItemId == weapon->ItemId)
        hero->ChangeWeaponFromTemplate(weapon->ModifiedWeaponTemplate(), false);
    // Has to follow the mounting, because the tint is applied to the renderers found under the
    // mount at that moment.
    SetActiveElements();
}

void InventoryItemCarouselElement::SetActiveElements() {
    const WeaponItem* weapon = weaponItem.Get();
    if (!weapon) return;
    // An unowned weapon with enough parts to assemble counts as usable and is not greyed.
    usable = weapon->ItemLevel() > 0 || weapon->CanUpgrade();
    QuickUpdate();
    if (engine::Transform* parent = MountParent())
        for (engine::Renderer* renderer : parent->GetGameObject()->GetComponentsInChildren<engine::Renderer>(true))
            renderer->SetPropertyBlock(usable ? unlockedMaterialBlock : lockedMaterialBlock);
    // Measured last, after QuickUpdate has switched parts of the element on or off.
    if (ScrollingMenuElement* element = menuElement.Get()) element->CalculateDimensions();
}

// Rebuilds everything but the model from the weapon's current state, so it can be called at any
// time and repeatedly. Without a bound weapon it does nothing, which covers an OnEnable that comes
// before Initialise.
void InventoryItemCarouselElement::QuickUpdate() {
    const WeaponItem* weapon = weaponItem.Get();
    if (!weapon) return;
    const int level = weapon->ItemLevel();
    const bool owned = level > 0;
    const bool upgradable = weapon->CanUpgrade();
    const bool unlocked = weapon->IsBlueprintUnlocked();
    // True for an unlocked weapon at level 0 that still lacks parts. Once the parts suffice,
    // IsBlueprint turns true and the weapon takes the plain unlocked branch below, with a visible
    // bar.
    const bool collecting = unlocked && level == 0 && !weapon->IsBlueprint();
    const bool belowMaximum = level < weapon->MaxLevel();

    SpecialOffer* offer = WeaponOffer::GetActiveOfferForWeapon(weapon);
    weaponOffer = offer;
    // An offer that cannot repeat ends with the last-chance text. UpdateSpecial compares against
    // this string, so it is looked up again here after a language change.
    expiredString = LocalisationManager::GetLocalisedString(offer && !offer->canRepeat ? kLastChanceText : kExpiringText);

    // Off by default; only the offer and purchase branches below turn it on again.
    SetActive(priceTag, false);
    if (upgradeIconRenderer) upgradeIconRenderer->GetGameObject()->SetActive((upgradable || owned) && belowMaximum);
    SetActive(lockedIcon, !unlocked && !offer);
    if (lockedIconName) {
        lockedIconName->SetText(weapon->GetLocalisedName());
        lockedIconName->GetGameObject()->SetActive(!unlocked || collecting);
    }
    // Ends the countdown of an earlier refresh, so repeated calls do not pile up tasks. The offer
    // branch starts a new one.
    StopAllTasks();
    SetActive(specialObject, false);

    InventoryItemBar* parts = bar.Get();
    const auto setBar = [&] {
        if (parts)
            parts->SetBar(weapon->ItemPartsForCurrentLevel(), InventoryItem::GetUpgradePartsRequired(level),
                          weapon->CanAffordUpgrade(), kPartsText);
    };
    const auto setBarHidden = [&] {
        // SetBar activates the bar's object, so Hide has to come after it.
        setBar();
        if (parts) parts->Hide();
    };
    // An offer comes before the other states, so even an owned weapon shows the price and timer in
    // place of its parts bar.
    if (offer) {
        setBarHidden();
        SetActive(specialObject, true);
        if (specialTimer) specialTimer->SetText(TimerText(offer));
        SetActive(priceTag, true);
        if (priceText) {
            priceText->SetFontSharedMaterial(offer->GetPriceOnTopMaterial(priceText->GetFontSharedMaterial()));
            priceText->SetText(offer->GetLocalizedPriceString());
        }
        // While the element is inactive no countdown starts; OnEnable calls QuickUpdate again and
        // starts it then.
        if (IsActiveAndEnabled()) StartTask(UpdateSpecial());
    } else if (collecting) {
        setBarHidden();
        if (weapon->canBePurchased) {
            SetActive(priceTag, true);
            if (priceText) {
                priceText->SetFontSharedMaterial(VirtualCurrencyManager::GetCurrencyTextMaterial(weapon->purchaseCurrency));
                priceText->SetText(VirtualCurrencyManager::GetCurrencyIconValue(weapon->purchaseCurrency, weapon->price, "#,##0"));
            }
        }
    } else if (unlocked) {
        // At the top level there is no next parts goal, so 1 of 1 stands in for a full bar. With
        // canAfford false it gets the available look, not the affordable one.
        if (belowMaximum) setBar();
        else if (parts) parts->SetBar(1, 1, false, "ID_ITEM_BAR_MAX_UPGRADE");
    } else {
        setBarHidden();
    }

    SetActive(tickIcon, false);
    if (levelText) {
        levelText->GetGameObject()->SetActive(owned);
        levelText->SetText(LocalisationManager::GetLocalisedString("ID_WEAPON_LEVEL_SHORT", {ToStringExtensions::ToStringLookup(level)}));
    }

    // The checks run from the strongest state to the weakest, and the locked material remains when
    // none applies. A locked weapon with a live offer gets the same background as an unlocked one
    // that lacks parts.
    engine::Material* background = lockedMaterial.Get();
    if (upgradable && weapon->IsAffordable()) background = upgradeAffordableMaterial.Get();
    else if (upgradable) background = upgradeAvailableMaterial.Get();
    else if (unlocked || offer) background = upgradeNotAvailabeMaterial.Get();
    for (const auto& renderer : backgroundRenderers)
        if (renderer) renderer->SetSharedMaterial(background);

    const auto tier = static_cast<size_t>(weapon->tier);
    // A negative tier becomes a huge unsigned index, so this one comparison rejects values at both
    // ends. Without a look the tier icon and text keep what they showed before.
    const RarityGraphicDefinition* look = tier < rarityDefinitions.size() ? rarityDefinitions[tier].Get() : nullptr;
    if (weaponTier && teirIcon && look) {
        teirIcon->SetSharedMaterial(look->iconMaterial.Get());
        weaponTier->enableVertexGradient = true;
        weaponTier->colorGradient = look->textGradient;
        weaponTier->SetText(look->LocalisedName());
    }
}

// Writes the time left at once and then every real second, until specialObject is switched off or
// QuickUpdate stops the task. The offer is read again on each pass. After expiry the text is set
// once and the loop goes on waiting.
engine::Task InventoryItemCarouselElement::UpdateSpecial() {
    while (specialObject && specialObject->ActiveSelf()) {
        if (SpecialOfferManager::GetOfferTimeLeft(weaponOffer.Get()).TotalSeconds() > 0.0) {
            if (specialTimer) specialTimer->SetText(TimerText(weaponOffer.Get()));
        } else if (specialTimer && specialTimer->GetText() != expiredString) {
            specialTimer->SetText(expiredString);
        }
        co_await engine::WaitRealSeconds{1.0f};
    }
}

// The checks are in order of priority and each one that applies ends the tap: scroll into view,
// weapon screen, live offer, purchase, then a hint on how to get the weapon.
void InventoryItemCarouselElement::OnClick() {
    ScrollingMenuElement* element = menuElement.Get();
    WeaponItem* weapon = weaponItem.Get();
    if (!element || !weapon) return;
    // The first tap on a half-hidden element only brings it into view.
    if (const ScrollingMenu* carousel = element->parentMenu.Get(); carousel && carousel->dragScroll &&
        (carousel->IsOffTheTop(element, offScreenBuffer) || carousel->IsOffTheBottom(element, offScreenBuffer))) {
        element->CenterOnElement();
        return;
    }
    // Comes before the offer check, so an owned or assemblable weapon opens its own screen even
    // while an offer for it is live.
    if (weapon->IsOwned() || weapon->CanUpgrade()) {
        OpenWeaponScreen();
        return;
    }
    // A shortcut for the editor, reached only for a weapon that is neither owned nor ready to
    // assemble.
    if (engine::Application::IsEditor() && engine::Input::GetKey(engine::KeyCode::LeftShift)) {
        weapon->AddParts(1);
        return;
    }
    if (SpecialOffer* offer = weaponOffer.Get()) {
        SpecialOfferManager::ShowOffer(offer, "WeaponButtonSpecial");
        return;
    }
    const bool unlocked = weapon->IsBlueprintUnlocked();
    WeaponOffer* sale = purchaseOffer.Get();
    if (unlocked && weapon->canBePurchased && sale) {
        // The sale and its product are filled in for this weapon on each tap, so id, currency,
        // price and weapon must be written before ShowOffer. An ItemId of "abc" gives the product
        // id "purchase_abc".
        if (InAppPurchase* product = sale->inAppPurchase.Get()) {
            product->id = "purchase_" + weapon->ItemId;
            product->virtualCurrencyId = weapon->purchaseCurrency;
            product->virtualCurrencyPrice = weapon->price;
        }
        sale->weaponItem = weapon;
        sale->ShowOffer({}, "WeaponButton");
        return;
    }
    // Reached when there is nothing to open or buy. An unlocked weapon gets the hint to find its
    // parts, a locked one names the world of its mission, or an empty name if no mission is set.
    const std::string name = weapon->GetLocalisedName();
    std::string info;
    if (unlocked) {
        info = LocalisationManager::GetLocalisedString("ID_FIND_WEAPON_BLUEPRINT", {name});
    } else {
        const LevelDefinition* mission = weapon->missionRequired.Get();
        info = LocalisationManager::GetLocalisedString("ID_UNLOCK_WEAPON_BLUEPRINT",
                                                       {mission ? mission->GetLocalisedWorldName() : std::string(), name});
    }
    if (GenericPopup* popup = GenericPopup::GetInstance(GenericPopup::StackOptions::Pop))
        popup->ShowLocalisedWithNoOptions(info, true, name);
}

void InventoryItemCarouselElement::OpenWeaponScreen() {
    if (WeaponItem* weapon = weaponItem.Get()) WeaponItemPopup::ShowWeapon(weapon, UIMenuManager::StackOptions::Push);
}

// Refreshes the state and tint but keeps the mounted model.
void InventoryItemCarouselElement::OnFocusChanged(ScrollingMenuElement*) { SetActiveElements(); }

void InventoryItemCarouselElement::OnWeaponChanged(bool) { SetActiveElements(); }

void InventoryItemCarouselElement::OnLanguageChanged(const std::string&) { QuickUpdate(); }

void InventoryItemCarouselElement::OnEnable() {
    // Catches up on currency changes missed while disabled, as that subscription lasts only from
    // OnEnable to OnDisable. The handlers added in Initialise stay until Unsubscribe, so a hidden
    // element still follows its weapon.
    QuickUpdate();
    VirtualCurrencyManager::onVirtualCurrencyChanged.Add(this, &E::QuickUpdate);
}

void InventoryItemCarouselElement::OnDisable() { VirtualCurrencyManager::onVirtualCurrencyChanged.Remove(this, &E::QuickUpdate); }

void InventoryItemCarouselElement::OnDestroy() { Unsubscribe(); }

}  // namespace zorvik
