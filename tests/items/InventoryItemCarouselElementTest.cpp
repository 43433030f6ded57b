/*
 * Builds inventory tiles from the game's element template and checks what they show for a weapon's
 * state, how they follow later changes and what a tap opens. MakeWeapon prepares an item with its
 * counters, Tile binds an instance of the template to it and runs a frame, and the small helpers
 * read back visibility, materials and the top popup. The tile listens to the item, the wallet, the
 * equipped weapon and the language, so tests change those sources and read the tile without
 * rebuilding it. Popups share one layer, so each has to be dismissed and given time to leave
 * before the next tap is judged.
 */
#include "items/InventoryItemCarouselElement.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/Weapon.h"
#include "core/save/Constants.h"
#include "core/save/StatCounter.h"
#include "economy/InAppPurchase.h"
#include "economy/LimitedOfferManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "economy/WeaponOffer.h"
#include "economy/WeaponOfferPopup.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/TimeSpan.h"
#include "items/InventoryItemBar.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"
#include "items/WeaponItemPopup.h"
#include "items/WeaponUIMount.h"
#include "levels/LevelDefinition.h"
#include "support/EngineTest.h"
#include "tests/economy/EconomyScene.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using zorvik::InventoryItemCarouselElement;
using zorvik::StatID;
using zorvik::VirtualCurrencyManager;
using zorvik::WeaponItem;
using Source = VirtualCurrencyManager::VirutalCurrencySourceType;

// The game's element template over the popup layer, the wallet and the offer registry.
class InventoryItemCarouselElementTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        economy_scene::MakeShopScene();
        engine::GameObject::Create("Offers")->AddComponent<zorvik::SpecialOfferManager>();
        RunFrame();
    }

    // The parts argument means parts beyond those already used for the level, not the stored
    // total. Passing a mission makes the weapon locked, as nothing here completes it.
    WeaponItem& MakeWeapon(const std::string& id, int level, int parts, const zorvik::LevelDefinition* mission = nullptr) {
        engine::GameObject* model = engine::GameObject::Create(id + "Template");
        model->SetActive(false);
        // The model gets a small mesh and a renderer so that the icon has something to draw, and
        // the helpers below have renderers to inspect.
        auto* mesh = engine::World::CreateAsset<engine::Mesh>("Box");
        mesh->SetVertices({{-1.0f, -0.2f, -0.1f}, {1.0f, -0.2f, -0.1f}, {-1.0f, 0.2f, -0.1f}, {1.0f, 0.2f, 0.1f}});
        mesh->SetTriangles({0, 1, 2, 1, 3, 2});
        model->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        model->AddComponent<engine::MeshRenderer>();
        auto* weapon = model->AddComponent<zorvik::Weapon>();
        weapon->primaryAttachment = model->GetTransform();
        auto* item = engine::GameObject::Create(id)->AddComponent<WeaponItem>();
        item->ItemId = id;
        item->nameId = "ID_WEAPON_" + id;
        item->weaponTemplate = weapon;
        item->missionRequired = const_cast<zorvik::LevelDefinition*>(mission);
        item->Initialise();
        item->ItemLevelCounter().SetIntValue(level);
        // The counter holds all parts ever collected, so those used up by earlier levels are
        // added. A standard weapon at level 2 has used 1 + 2 = 3; with parts 0 the counter is 3
        // and the bar reads 0 of 4. The level must be written first, because the consumed amount
        // depends on it.
        item->ItemPartsCounter().SetIntValue(item->GetUpgradePartsConsumed() + parts);
        zorvik::LoadoutManager::weaponItems.push_back(item);
        return *item;
    }

    static zorvik::LevelDefinition* LockedMission() {
        auto* mission = engine::World::CreateAsset<zorvik::LevelDefinition>("Mission7");
        mission->worldNameStringId = "ID_OCEAN";
        return mission;
    }

    // The weapon's sale fields and any live offer should be ready before this call, since the tile
    // reads them when it is set up.
    InventoryItemCarouselElement* Tile(WeaponItem& weapon) {
        engine::GameObject* go = engine::Instantiate(engine::Templates::Get("InventoryItemCarouselElement"));
        auto* element = go->GetComponent<InventoryItemCarouselElement>();
        element->Initialise(&weapon);
        RunFrame();
        return element;
    }

    static void SetCoins(int coins) { economy_scene::SetTotal(StatID::CurrencyCoins, coins); }

    // Looks at the object's own active flag only, so a hidden parent goes unnoticed. A null
    // pointer counts as hidden.
    static bool Shown(const engine::GameObject* go) { return go && go->ActiveSelf(); }
    static bool Shown(const engine::Component* part) { return part && part->GetGameObject()->ActiveSelf(); }
    static engine::Material* Background(const InventoryItemCarouselElement& e) {
        return e.backgroundRenderers.front()->GetSharedMaterial();
    }
    // Every renderer of the icon carries the grey override, or none does.
    static bool Greyed(const InventoryItemCarouselElement& e) {
        // A missing icon fails the test and returns false, so callers need no check of their own.
        const engine::GameObject* icon = e.weaponUIMount->GetIcon();
        EXPECT_NE(icon, nullptr);
        if (!icon) return false;
        // Each renderer raises one of the two flags. Exactly one may be set at the end: both mean
        // a partly grey icon, and neither means an icon without renderers, which fails too.
        bool grey = false;
        bool clear = false;
        for (const engine::Renderer* renderer : icon->GetComponentsInChildren<engine::Renderer>(true)) {
            engine::MaterialPropertyBlock block;
            renderer->GetPropertyBlock(block);
            (block.GetFloat(InventoryItemCarouselElement::greyScalarProperty) == 1.0f ? grey : clear) = true;
        }
        EXPECT_NE(grey, clear) << "mixed icon";
        return grey;
    }
    static bool BlueprintIcon(const InventoryItemCarouselElement& e) {
        const engine::GameObject* icon = e.weaponUIMount->GetIcon();
        EXPECT_NE(e.weaponUIMount->blueprintMaterial.Get(), nullptr);
        if (!icon) return false;
        // Materials are matched by name instead of by pointer, so a renderer holding its own copy
        // under the same name still counts. One match is enough, unlike the grey check, which
        // wants all renderers to agree.
        for (const engine::Renderer* renderer : icon->GetComponentsInChildren<engine::Renderer>(true))
            if (const engine::Material* material = renderer->GetSharedMaterial())
                if (material->GetName() == e.weaponUIMount->blueprintMaterial->GetName()) return true;
        return false;
    }

    template <class T>
    static T* ShownPopup() {
        // Looks only at the menu on top, so null means either that no popup is open or that
        // another kind is in front.
        const zorvik::UIMenu* top = zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu();
        return top ? top->GetGameObject()->GetComponent<T>() : nullptr;
    }
};

TEST_F(InventoryItemCarouselElementTest, EachStateOfTheWeaponShowsItsOwnTile) {
    // The first fields set up the weapon, the rest describe the tile. A null barText or levelText
    // stands for a part that stays hidden. The background is a pointer to member because the
    // materials belong to the tile, which does not exist yet when the table is written.
    struct Case {
        const char* name;
        int level;
        int parts;
        bool locked;
        bool forSale;
        // Expected.
        bool lock;
        bool lockName;
        bool bar;
        const char* barText;
        bool price;
        bool arrow;
        bool grey;
        bool blueprint;
        const char* levelText;
        engine::Ref<engine::Material> InventoryItemCarouselElement::*background;
    };
    using E = InventoryItemCarouselElement;
    // The rows also settle which state wins. The locked weapon is for sale too, yet shows no
    // price. One part is all that level 0 needs, so that weapon turns into a blueprint. The owned
    // one shows the arrow even with 0 of 4 parts, and only the maximum level hides it.
    const Case cases[] = {
        {"locked", 0, 0, true, true, true, true, false, nullptr, false, false, true, false, nullptr, &E::lockedMaterial},
        {"collecting for sale", 0, 0, false, true, false, true, false, nullptr, true, false, true, false, nullptr,
         &E::upgradeNotAvailabeMaterial},
        {"ready to assemble", 0, 1, false, false, false, false, true, "1<sub>/1</sub>", false, true, false, true, nullptr,
         &E::upgradeAvailableMaterial},
        {"owned", 2, 0, false, false, false, false, true, "0<sub>/4</sub>", false, true, false, false, "Lv<size=+1>2</size>",
         &E::upgradeNotAvailabeMaterial},
        {"at its maximum", 10, 0, false, false, false, false, true, "Max Level", false, false, false, false,
         "Lv<size=+1>10</size>", &E::upgradeNotAvailabeMaterial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's index makes the ids w0 to w4, so no weapon shares counters with another row.
        WeaponItem& weapon = MakeWeapon(std::string("w") + std::to_string(&c - cases), c.level, c.parts, c.locked ? LockedMission() : nullptr);
        weapon.canBePurchased = c.forSale;
        weapon.price = 250;
        // Guards the table itself: if the maximum level moved away from 10, the last row would no
        // longer test what its name says.
        if (c.level == 10) {
            ASSERT_TRUE(weapon.IsMaxLevel());
        }
        const InventoryItemCarouselElement& e = *Tile(weapon);
        EXPECT_EQ(Shown(e.lockedIcon.Get()), c.lock);
        EXPECT_EQ(Shown(e.lockedIconName.Get()), c.lockName);
        if (c.lockName) {
            EXPECT_EQ(e.lockedIconName->GetText(), weapon.GetLocalisedName());
        }
        EXPECT_EQ(Shown(e.bar.Get()), c.bar);
        if (c.barText) {
            EXPECT_EQ(e.bar->upgradeBarText->GetText(), c.barText);
        }
        EXPECT_EQ(Shown(e.priceTag.Get()), c.price);
        if (c.price) {
            // Searches for the digits only, so the currency markup around the price does not
            // matter.
            EXPECT_NE(e.priceText->GetText().find("250"), std::string::npos) << e.priceText->GetText();
        }
        EXPECT_EQ(Shown(e.upgradeIconRenderer.Get()), c.arrow);
        EXPECT_EQ(Greyed(e), c.grey);
        EXPECT_EQ(BlueprintIcon(e), c.blueprint);
        EXPECT_EQ(Shown(e.levelText.Get()), c.levelText != nullptr);
        if (c.levelText) {
            EXPECT_EQ(e.levelText->GetText(), c.levelText);
        }
        // Applies the row's member pointer to this tile, giving the material that its own template
        // assigned for the state.
        EXPECT_EQ(Background(e), (e.*c.background).Get());
        EXPECT_FALSE(Shown(e.specialObject.Get()));
        EXPECT_FALSE(Shown(e.tickIcon.Get()));
        EXPECT_EQ(e.weaponTier->GetText(), "Standard");
    }
}

TEST_F(InventoryItemCarouselElementTest, TheTileFollowsCoinsPartsAndLanguageWithoutATap) {
    WeaponItem& weapon = MakeWeapon("rifle", 1, 0);
    InventoryItemCarouselElement* e = Tile(weapon);
    EXPECT_EQ(Background(*e), e->upgradeNotAvailabeMaterial.Get());

    weapon.AddParts(weapon.GetUpgradePartsRequired());  // the item's change callback remounts
    EXPECT_EQ(Background(*e), e->upgradeAvailableMaterial.Get()) << "enough parts, too few coins";
    // Exactly the cost is already enough. For this standard weapon at level 1 that is 1000 coins,
    // and taking them away has to bring the former background back.
    SetCoins(weapon.GetUpgradeCost());
    EXPECT_EQ(Background(*e), e->upgradeAffordableMaterial.Get()) << "coins earned";
    SetCoins(0);
    EXPECT_EQ(Background(*e), e->upgradeAvailableMaterial.Get());

    // The correct text would be the same before and after the event, so a wrong one is planted to
    // prove that the language change rewrites it.
    e->levelText->SetText("stale");
    zorvik::LocalisationManager::onLanguageChanged.Raise(std::string("en"));
    EXPECT_EQ(e->levelText->GetText(), "Lv<size=+1>1</size>");

    // Destroyed, the tile leaves nothing subscribed.
    const size_t currency = VirtualCurrencyManager::onVirtualCurrencyChanged.Count();
    // These events are static and may have other listeners, so the counts are compared with their
    // values from before. The weapon is new and only the tile listens to it, hence the plain 0
    // below.
    const size_t equipped = zorvik::LoadoutManager::onWeaponChanged.Count();
    const size_t language = zorvik::LocalisationManager::onLanguageChanged.Count();
    engine::Object::DestroyImmediate(e->GetGameObject());
    EXPECT_EQ(weapon.onChanged.Count(), 0u);
    EXPECT_EQ(VirtualCurrencyManager::onVirtualCurrencyChanged.Count(), currency - 1);
    EXPECT_EQ(zorvik::LoadoutManager::onWeaponChanged.Count(), equipped - 1);
    EXPECT_EQ(zorvik::LocalisationManager::onLanguageChanged.Count(), language - 1);
    // Raises the item and wallet events once more. A handler left behind would now run on a
    // destroyed tile.
    weapon.AddParts(1);
    SetCoins(10);
}

TEST_F(InventoryItemCarouselElementTest, ALiveOfferShowsItsBadgeAndPriceAndCountsDownToTheLastChance) {
    WeaponItem& weapon = MakeWeapon("launcher", 0, 0, LockedMission());
    engine::GameObject* go = engine::GameObject::Create("offer_launcher");
    // The product and the offer are filled in while their object is inactive. It is activated once
    // both are complete, and only then is the offer registered.
    go->SetActive(false);
    auto* product = go->AddComponent<zorvik::InAppPurchase>();
    product->id = "offer_launcher";
    product->virtualCurrencyId = StatID::CurrencyGems;
    product->virtualCurrencyPrice = 90;
    auto* offer = go->AddComponent<zorvik::WeaponOffer>();
    offer->inAppPurchase = product;
    offer->weaponItem = &weapon;
    // The weapon's mission is not done, so the offer has to allow locked items explicitly.
    offer->allowLockedItem = true;
    offer->offerDurationHours = 1;
    go->SetActive(true);
    zorvik::SpecialOfferManager::AddSpecialOffer(offer);
    zorvik::SpecialOfferManager::ShowOffer(offer, "LevelEnd");
    // Showing the offer may bring up its popup. It is closed if present, and the following second
    // lets it leave before the tile is created.
    if (auto* popup = ShownPopup<zorvik::WeaponOfferPopup>()) popup->Dismiss();
    RunSeconds(1.0);

    InventoryItemCarouselElement* e = Tile(weapon);
    EXPECT_EQ(e->weaponOffer.Get(), offer);
    EXPECT_FALSE(Shown(e->lockedIcon.Get())) << "the offer lifts the lock";
    EXPECT_TRUE(Shown(e->specialObject.Get()));
    EXPECT_TRUE(Shown(e->priceTag.Get()));
    // The 90 is the price of the offer's product, not the weapon's own price.
    EXPECT_NE(e->priceText->GetText().find("90"), std::string::npos) << e->priceText->GetText();
    EXPECT_FALSE(Shown(e->bar.Get()));
    EXPECT_EQ(Background(*e), e->upgradeNotAvailabeMaterial.Get());
    // The remaining time depends on how long the test has run, so only the presence of a countdown
    // is checked.
    const std::string before = e->specialTimer->GetText();
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(e->expiredString, "Last chance!");

    // The offer lasts one hour, so 61 minutes put the clock past its end. The short run afterwards
    // gives the timer text time to update.
    engine::DeviceClock::SetUtcNowTicks(engine::DeviceClock::UtcNowTicks() + engine::TimeSpan::FromMinutes(61).Ticks());
    RunSeconds(1.2);
    EXPECT_EQ(e->specialTimer->GetText(), "Last chance!");
    EXPECT_TRUE(Shown(e->specialObject.Get())) << "the badge stays until the next refresh";
}

TEST_F(InventoryItemCarouselElementTest, ATapOpensTheDetailsTheSaleOrTellsHowToGetTheWeapon) {
    // Owned: the details popup.
    WeaponItem& owned = MakeWeapon("pistol", 1, 0);
    Tile(owned)->OnClick();
    RunSeconds(0.5);
    auto* details = ShownPopup<zorvik::WeaponItemPopup>();
    ASSERT_NE(details, nullptr);
    // Several weapons can be registered, so the popup must hold the very one that was tapped.
    EXPECT_EQ(details->currentItem.Get(), &owned);
    details->Dismiss();
    RunSeconds(1.0);

    // Locked: where its blueprints are found.
    WeaponItem& locked = MakeWeapon("cannon", 0, 0, LockedMission());
    Tile(locked)->OnClick();
    RunSeconds(0.5);
    auto* info = ShownPopup<zorvik::GenericPopup>();
    ASSERT_NE(info, nullptr);
    const std::string text = info->info->GetText();
    // The place name comes from the mission's ID_OCEAN string, which shows that the text is built
    // from the mission this weapon requires.
    EXPECT_NE(text.find("The Ocean"), std::string::npos) << text;
    EXPECT_NE(text.find(locked.GetLocalisedName() + " Blueprints"), std::string::npos) << text;
    EXPECT_EQ(info->heading->GetText(), locked.GetLocalisedName());
    info->Dismiss();
    RunSeconds(1.0);

    // Found in cases only.
    WeaponItem& found = MakeWeapon("shotgun", 0, 0);
    // Neither locked, for sale nor owned, and without parts: the tap can only explain where to
    // look.
    Tile(found)->OnClick();
    RunSeconds(0.5);
    info = ShownPopup<zorvik::GenericPopup>();
    ASSERT_NE(info, nullptr);
    // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
    // test.
    EXPECT_EQ(info->info->GetText().rfind("Find ", 0), 0u) << info->info->GetText();
    info->Dismiss();
    RunSeconds(1.0);

    // For sale: bought for its price in its currency.
    WeaponItem& sale = MakeWeapon("smg", 0, 0);
    sale.canBePurchased = true;
    sale.price = 120;
    sale.purchaseCurrency = StatID::CurrencyGems;
    // Adds to whatever the wallet holds and then reads the total, so the later check is relative:
    // 120 less than before the purchase, whatever the starting amount was.
    VirtualCurrencyManager::SourceCurrency(StatID::CurrencyGems, 200, Source::Gift);
    const int gems = VirtualCurrencyManager::GetTotal(StatID::CurrencyGems);
    InventoryItemCarouselElement* tile = Tile(sale);
    tile->OnClick();
    RunSeconds(0.5);
    // The tile keeps an offer of its own for a plain sale, and the product id is "purchase_"
    // followed by the item id.
    EXPECT_EQ(tile->purchaseOffer->inAppPurchase->id, "purchase_smg");
    auto* popup = ShownPopup<zorvik::WeaponOfferPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currentOffer->weaponItem.Get(), &sale);
    popup->TryPurchase();
    RunSeconds(1.0);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), gems - 120);
    EXPECT_TRUE(sale.IsOwned());
    // Buying does more than raise the level: the new weapon is equipped straight away.
    EXPECT_EQ(zorvik::LoadoutManager::EquippedWeapon(), &sale);
    EXPECT_FALSE(Greyed(*tile)) << "the tile follows the purchase";
}

}  // namespace
