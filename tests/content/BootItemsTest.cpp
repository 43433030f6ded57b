// Boots the game and shows the armoury's items as the menus do: live icons drawn with the interface
// materials; and the daily blueprint store's pick of the day, kept in the save.
#include <string>
#include <vector>

#include "content/InterfaceMaterials.h"
#include "core/save/Constants.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Paths.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "items/DailyBlueprintItemsManager.h"
#include "items/InventoryItem.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"
#include "items/WeaponUIMount.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"

namespace {

using zorvik::Constants;
using zorvik::WeaponUIMount;

class BootItemsTest : public testing_support::EngineTest {
protected:
    static bool Boot() {
        engine::SceneManager::LoadScene(0);
        return testing_support::RunUntilMenu(Constants::Menus::HUDSimpleMenu, 1200);
    }

    // A menu's icon mount on the UI layer, with the materials the menus set.
    static WeaponUIMount* MenuMount() {
        engine::GameObject* anchor = engine::GameObject::Create("ItemIcon");
        anchor->SetActive(false);
        anchor->SetLayer(5);
        engine::GameObject* mountObject = engine::GameObject::Create("Mount");
        mountObject->GetTransform()->SetParent(anchor->GetTransform(), false);
        auto* mount = anchor->AddComponent<WeaponUIMount>();
        mount->mount = mountObject->GetTransform();
        for (auto* point : {&mount->primaryMount, &mount->secondaryMount}) {
            engine::GameObject* go = engine::GameObject::Create("Point");
            go->GetTransform()->SetParent(mountObject->GetTransform(), false);
            *point = go->GetTransform();
        }
        for (engine::Transform* t : anchor->GetComponentsInChildren<engine::Transform>(true)) t->GetGameObject()->SetLayer(5);
        mount->iconBounds = engine::Bounds({}, {2.0f, 1.0f, 1.0f});
        mount->outlineMaterial = content::InterfaceMaterial("Outline");
        mount->blueprintMaterial = content::InterfaceMaterial("Blueprint");
        anchor->SetActive(true);
        return mount;
    }

    static int Count(const engine::GameObject* root, const std::string& fragment) {
        int count = 0;
        for (const engine::MeshFilter* filter : root->GetComponentsInChildren<engine::MeshFilter>())
            count += filter->GetGameObject()->GetName().find(fragment) != std::string::npos;
        return count;
    }
};

// Every weapon shows its model of three parts or more with a prepared shell per part, as an icon and as a
// blueprint; the armour shows its fly-off piece. No part is smoothed at mount time.
TEST_F(BootItemsTest, EveryArmouryItemShowsAsAnOutlinedIcon) {
    ASSERT_TRUE(Boot());
    WeaponUIMount* mount = MenuMount();
    ASSERT_TRUE(mount->outlineMaterial && mount->blueprintMaterial);
    ASSERT_EQ(zorvik::LoadoutManager::weaponItems.size(), 14u);
    for (zorvik::InventoryItem* item : zorvik::LoadoutManager::items) {
        SCOPED_TRACE(item->ItemId);
        item->MountIcon(mount);
        RunFrame();
        ASSERT_NE(mount->GetIcon(), nullptr);
        const engine::GameObject* shown = mount->GetGameObject();
        if (dynamic_cast<zorvik::WeaponItem*>(item) == nullptr) {
            EXPECT_EQ(Count(shown, "Outline"), 1);
            continue;
        }
        // A shell behind every part of the model shown.
        const int outlines = Count(shown, "Outline");
        EXPECT_GE(outlines, 3);
        EXPECT_EQ(outlines, Count(shown, "") - outlines);
        engine::Material* copy = WeaponUIMount::materialInstances.at(content::InterfaceMaterial("UIModel")->GetInstanceId()).Get();
        // Every part draws with the mount's copy of its material: the icon model's, or a part's own.
        int modelParts = 0;
        for (const engine::MeshRenderer* renderer : shown->GetComponentsInChildren<engine::MeshRenderer>()) {
            if (renderer->GetGameObject()->GetName().find("Outline") != std::string::npos) continue;
            const engine::Material* drawn = renderer->GetSharedMaterial();
            modelParts += drawn == copy;
            bool aCopy = false;
            for (const auto& [source, made] : WeaponUIMount::materialInstances) aCopy = aCopy || made.Get() == drawn;
            EXPECT_TRUE(aCopy) << renderer->GetGameObject()->GetName();
        }
        EXPECT_GE(modelParts, 1);
        EXPECT_FLOAT_EQ(copy->GetFloat("_DepthScale"), 0.6f);

        item->MountBlueprint(mount);
        RunFrame();
        const auto* body = mount->GetGameObject()->GetComponentInChildren<engine::MeshFilter>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->GetSharedMesh()->GetColors().empty()) << "a wireframe copy";
        EXPECT_EQ(Count(mount->GetGameObject(), "Outline"), outlines);
    }
    EXPECT_FALSE(Logged("smooth mesh"));
    EXPECT_FALSE(Logged("not loaded"));
}

// The store is one of the long-lived managers: on the first day of 2026 (odd, a Thursday) it offers
// two Standard weapons and the Heroic one above them, keeps the pick in the save, and a later run on
// the same day reads the same pick back.
TEST_F(BootItemsTest, TheDailyStorePicksTodaysThreeAndKeepsThemInTheSave) {
    using Store = zorvik::DailyBlueprintItemsManager;
    ASSERT_TRUE(Boot());
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Store>().size(), 1u);
    std::vector<std::string> picked;
    for (int slot = 0; slot < 3; ++slot) {
        const zorvik::WeaponItem* weapon = Store::GetDailyBlueprintItem(slot);
        ASSERT_NE(weapon, nullptr);
        picked.push_back(weapon->ItemId);
    }
    EXPECT_EQ(Store::GetDailyBlueprintItem(0)->tier, zorvik::ItemRarity::Standard);
    EXPECT_EQ(Store::GetDailyBlueprintItem(1)->tier, zorvik::ItemRarity::Standard);
    EXPECT_EQ(picked[2], "composite_bow");
    EXPECT_EQ(Store::GetDailyBlueprintsLeft(2), 20);
    EXPECT_EQ(Store::GetPurcahsableItemCount(), 3);
    EXPECT_FALSE(Store::UpdateDailyStore()) << "the same day";

    // Through the first run's tutorial, after which a new run is no first run.
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames));
    Store::Purchase(2);
    zorvik::LoadSaveManager::Save();
    using zorvik::GlobalDataManager;
    EXPECT_EQ(GlobalDataManager::GetString(Store::DAILY_ITEM_DAY), R"({"content":1})");
    EXPECT_EQ(GlobalDataManager::GetString(Store::DAILY_ITEM_RESET), R"({"content":0})");
    EXPECT_EQ(GlobalDataManager::GetString(Store::DAILY_ITEM_VIEWED), R"({"content":false})");
    EXPECT_EQ(GlobalDataManager::GetString(Store::DAILY_BLUEPRINTS_PURCHASED), R"({"list":[0,0,1]})");
    EXPECT_EQ(GlobalDataManager::GetString(Store::DAILY_BLUEPRINTS),
              R"({"list":[")" + picked[0] + R"(",")" + picked[1] + R"(",")" + picked[2] + R"("]})");
    zorvik::LoadSaveManager::SaveToDisk();

    engine::Statics::ResetAll();
    engine::Paths::SetPersistentDataPath(DataDir());
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, 1200));
    std::vector<std::string> again;
    for (const auto& weapon : Store::blueprintItems) again.push_back(weapon ? weapon->ItemId : "none");
    EXPECT_EQ(again, picked);
    EXPECT_EQ(Store::blueprintPurchases, (std::vector<int>{0, 0, 1}));
}

}  // namespace
