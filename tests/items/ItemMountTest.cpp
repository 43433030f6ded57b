#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/Weapon.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/StatCounter.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/ClassDB.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "hero/ArmourPiece.h"
#include "items/KevlarItem.h"
#include "items/WeaponItem.h"
#include "items/WeaponUIMount.h"
#include "missions/Objective.h"
#include "support/EngineTest.h"
#include "support/RecordingAnalytics.h"

namespace {

using zorvik::ItemRarity;
using zorvik::Weapon;
using zorvik::WeaponItem;
using zorvik::WeaponUIMount;

// A box-shaped mesh of the given size around the origin.
engine::Mesh* BoxMesh(const engine::Vector3& size) {
    auto* mesh = engine::World::CreateAsset<engine::Mesh>("Box");
    const engine::Vector3 h = size * 0.5f;
    mesh->SetVertices({{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, h.z}});
    mesh->SetTriangles({0, 1, 2, 1, 3, 2});
    return mesh;
}

engine::GameObject* Model(const std::string& name, const engine::Vector3& size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(BoxMesh(size));
    go->AddComponent<engine::MeshRenderer>();
    return go;
}

class ItemMountTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("ObjectPoolManager")->AddComponent<zorvik::ObjectPoolManager>();
        // Anchor -> mount -> primary and secondary mount points; icons fit a 2 x 1 box.
        anchor = engine::GameObject::Create("Anchor");
        anchor->SetLayer(5);
        engine::GameObject* mountObject = engine::GameObject::Create("Mount");
        mountObject->GetTransform()->SetParent(anchor->GetTransform(), false);
        uiMount = anchor->AddComponent<WeaponUIMount>();
        uiMount->mount = mountObject->GetTransform();
        for (auto* point : {&uiMount->primaryMount, &uiMount->secondaryMount}) {
            engine::GameObject* go = engine::GameObject::Create("Point");
            go->GetTransform()->SetParent(mountObject->GetTransform(), false);
            go->SetLayer(5);
            *point = go->GetTransform();
        }
        mountObject->SetLayer(5);
        uiMount->iconBounds = engine::Bounds({0.0f, 1.0f, 0.0f}, {2.0f, 1.0f, 1.0f});
    }

    WeaponItem& MakeWeapon(int level) {
        engine::GameObject* templateObject = Model("RifleTemplate", {1.0f, 0.5f, 4.0f});
        templateObject->SetActive(false);
        auto* weapon = templateObject->AddComponent<Weapon>();
        weapon->primaryAttachment = templateObject->GetTransform();  // a one-piece model
        weapon->baseDamage = 10.0f;
        auto* item = engine::GameObject::Create("Rifle")->AddComponent<WeaponItem>();
        item->ItemId = "rifle";
        item->weaponTemplate = weapon;
        item->damage.maxScalar = 2.0f;
        item->Initialise();
        item->ItemLevelCounter().SetIntValue(level);
        return *item;
    }

    static size_t LiveWeapons() { return engine::GameObject::FindObjectsOfType<Weapon>(true).size(); }

    engine::GameObject* anchor = nullptr;
    WeaponUIMount* uiMount = nullptr;
};

// The mount shows a level-scaled copy on the mount points, fitted by its depth; the instance the
// item made for it is ended, and mounting again leaves one icon.
TEST_F(ItemMountTest, AWeaponMountsALevelScaledCopyAndLeavesNothingBehind) {
    WeaponItem& item = MakeWeapon(6);
    item.MountIcon(uiMount);
    RunFrame();
    ASSERT_TRUE(uiMount->weapon);
    EXPECT_TRUE(uiMount->HasMountedObject());
    EXPECT_FLOAT_EQ(uiMount->weapon->baseDamage, 15.0f);
    EXPECT_EQ(uiMount->weapon->GetTransform()->GetParent(), uiMount->primaryMount.Get());
    EXPECT_EQ(uiMount->GetIcon()->GetLayer(), 5);
    EXPECT_TRUE(uiMount->GetIcon()->ActiveInHierarchy());
    // 4 deep and 0.5 high into 2 x 1: the depth decides, 2 / 4.
    EXPECT_NEAR(uiMount->mount->GetLocalScale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(uiMount->mount->GetParent()->GetLocalPosition().y, 1.0f, 1e-4f);

    item.MountBlueprint(uiMount);
    item.MountIcon(uiMount);
    RunFrame();
    EXPECT_EQ(LiveWeapons(), 2u) << "the template and the one icon";
    uiMount->ClearWeaponMount();
    RunFrame();
    EXPECT_FALSE(uiMount->HasMountedObject());
    EXPECT_EQ(LiveWeapons(), 1u);
}

TEST_F(ItemMountTest, AWeaponsMenuMeshShowsOnlyInTheMenu) {
    WeaponItem& item = MakeWeapon(1);
    engine::Mesh* own = item.weaponTemplate->GetGameObject()->GetComponent<engine::MeshFilter>()->GetSharedMesh();
    engine::Mesh* menu = BoxMesh({1.0f, 1.0f, 1.0f});
    item.weaponTemplate->uiMesh = menu;
    Weapon* instance = item.InitialiseWeaponTemplate();
    uiMount->MountInstanceOfWeapon(instance);
    EXPECT_EQ(uiMount->GetIcon()->GetComponent<engine::MeshFilter>()->GetSharedMesh(), menu);
    EXPECT_EQ(instance->GetGameObject()->GetComponent<engine::MeshFilter>()->GetSharedMesh(), own);
}

// A small model is fitted as if it had the least size; a template's own offset moves it after.
TEST_F(ItemMountTest, TemplatesFitTheBoxAtLeastSizeAndTakeTheirOffset) {
    engine::GameObject* tiny = Model("Coin", {0.1f, 0.1f, 0.1f});
    tiny->SetActive(false);
    uiMount->MountInstanceOfTemplate(tiny, false);
    // Raised to 0.75 high: min(1 / 0.75, 2 / 0.1) = 1.333.
    EXPECT_NEAR(uiMount->mount->GetLocalScale().y, 1.0f / 0.75f, 1e-4f);
    const engine::Vector3 centred = uiMount->mount->GetLocalPosition();

    auto* offset = tiny->AddComponent<zorvik::WeaponUIMountOffset>();
    offset->positionOffset = {0.0f, 0.1f, 0.0f};
    uiMount->MountInstanceOfTemplate(tiny, false);
    EXPECT_NEAR(uiMount->mount->GetLocalPosition().y, centred.y + 0.1f, 1e-4f);
    EXPECT_EQ(uiMount->GetIcon()->GetTransform()->GetParent(), uiMount->primaryMount.Get());
}

// Armour shows its piece's fly-off object; the thrown object goes back to its pool, the objective
// event still fires, and a piece without a fly-off object mounts nothing.
TEST_F(ItemMountTest, ArmourMountsItsPiecesFlyOffObject) {
    std::vector<std::string> events;
    zorvik::Objective::onObjectEvent.Add(nullptr, [&](const std::string& id, float) { events.push_back(id); });
    engine::GameObject* vest = Model("VestFlyOff", {1.0f, 1.0f, 0.5f});
    vest->SetActive(false);
    auto* piece = engine::GameObject::Create("VestPiece")->AddComponent<zorvik::ArmourPiece>();
    piece->flyOffEffect = vest;
    piece->flyOffObjective = "KevlarLost";
    auto* kevlar = engine::GameObject::Create("Kevlar")->AddComponent<zorvik::KevlarItem>();
    kevlar->kevlar = piece;

    kevlar->MountIcon(uiMount);
    RunFrame();
    ASSERT_NE(uiMount->GetIcon(), nullptr);
    EXPECT_EQ(uiMount->GetIcon()->GetComponent<engine::MeshFilter>()->GetSharedMesh(),
              vest->GetComponent<engine::MeshFilter>()->GetSharedMesh());
    EXPECT_EQ(events, std::vector<std::string>{"KevlarLost"});
    int thrownInScene = 0;
    for (engine::MeshFilter* filter : engine::GameObject::FindObjectsOfType<engine::MeshFilter>())
        thrownInScene += filter->GetGameObject() != uiMount->GetIcon() && filter->GetGameObject()->GetName().find("VestFlyOff") == 0;
    EXPECT_EQ(thrownInScene, 0) << "only the mount's copy is shown";

    kevlar->MountBlueprint(uiMount);  // armour has no blueprint look
    auto* helmet = engine::GameObject::Create("Helmet")->AddComponent<zorvik::HelmetItem>();
    helmet->helmet = engine::GameObject::Create("HelmetPiece")->AddComponent<zorvik::ArmourPiece>();
    helmet->MountIcon(uiMount);
    EXPECT_NE(uiMount->GetIcon(), nullptr) << "no fly-off object: the mount keeps what it showed";
}

TEST_F(ItemMountTest, AnUpgradeIsReportedWithTheNewLevel) {
    auto analytics = std::make_shared<testing_support::RecordingAnalytics>();
    engine::Services::SetAnalytics(analytics);
    WeaponItem& item = MakeWeapon(2);
    item.tier = ItemRarity::Epic;
    item.Upgrade();
    const auto* sent = analytics->Last("Item Upgraded");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(std::get<std::string>(sent->params.at("item_id")), "rifle");
    EXPECT_EQ(std::get<std::string>(sent->params.at("item_rarity")), "Epic");
    EXPECT_EQ(std::get<int>(sent->params.at("item_level")), 3);
}

// Templates and level files name the item components.
TEST_F(ItemMountTest, ItemComponentsAreFoundByName) {
    engine::GameObject* go = engine::GameObject::Create("Named");
    for (const char* name : {"WeaponItem", "KevlarItem", "HelmetItem", "HeroCostume", "HeroAvatar", "LoadoutManager",
                             "RaritySettings", "RarityGraphicDefinition", "WeaponSkinItem", "WeaponUIMount",
                             "WeaponUIMountOffset", "PowerUpItem", "RewardCaseManager"}) {
        EXPECT_NE(engine::ClassDB::Find(name), nullptr) << name;
    }
    EXPECT_NE(dynamic_cast<WeaponItem*>(go->AddComponent("WeaponItem")), nullptr);
}

}  // namespace
