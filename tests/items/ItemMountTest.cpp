/*
 * Checks how weapons, armour and plain templates are shown as icons on a WeaponUIMount, along with
 * the upgrade analytics event and the lookup of components by name. The first fixture builds an
 * anchor, a mount and two mount points; a test hands it an item or template and reads back the
 * icon's parent, scale and meshes. The second adds source materials, further mounts and multi-part
 * models to check material copies and outline shells. Those copies sit in a static map that the
 * mounts share. A replaced weapon copy lives until the end of the frame, so tests call RunFrame
 * before counting what is left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/Weapon.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/util/ProxyMesh.h"
#include "core/save/StatCounter.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/ClassDB.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "hero/ArmourPart.h"
#include "items/KevlarItem.h"
#include "items/WeaponItem.h"
#include "items/WeaponUIMount.h"
#include "missions/Objective.h"
#include "support/EngineTest.h"
#include "support/RecordingAnalytics.h"
#include "ui/widgets/SortingOrder.h"

namespace {

using zorvik::ItemRarity;
using zorvik::Weapon;
using zorvik::WeaponItem;
using zorvik::WeaponUIMount;

// A box-shaped mesh of the given size around the origin.
engine::Mesh* BoxMesh(const engine::Vector3& size) {
    // Four vertices are enough: three lie on the near face and the last at +z, so the bounds still
    // span the full size on each axis. The two triangles use six indices, a number the wireframe
    // test relies on. No normals are set, so normals found on a smoothed shell were made at mount
    // time.
    auto* mesh = engine::World::CreateAsset<engine::Mesh>("Box");
    const engine::Vector3 h = size * 0.5f;
    mesh->SetVertices({{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, h.z}});
    mesh->SetTriangles({0, 1, 2, 1, 3, 2});
    return mesh;
}

// Counts the warnings in the engine log whose text contains the fragment. The log keeps adding up,
// so a caller that wants the count for one case clears it first.
size_t Warnings(std::string_view fragment) {
    size_t count = 0;
    for (const engine::LogEntry& entry : engine::Log::Entries())
        count += entry.level == engine::LogLevel::Warning && entry.text.find(fragment) != std::string::npos;
    return count;
}

// The object is created active and with a mesh of its own, so two models can be told apart by mesh
// pointer. A caller that wants a template switches it off afterwards, which keeps it out of
// searches for active objects.
engine::GameObject* Model(const std::string& name, const engine::Vector3& size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(BoxMesh(size));
    go->AddComponent<engine::MeshRenderer>();
    return go;
}

// Gives each test a mount that is ready to use, and a way to make a weapon item at a chosen level.
// The objects live in the engine world, and the fixture holds plain pointers to them.
class ItemMountTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The pool manager is in place before an item is mounted, because the armour test expects
        // the thrown fly-off object to go back to its pool.
        engine::GameObject::Create("ObjectPoolManager")->AddComponent<zorvik::ObjectPoolManager>();
        // Anchor -> mount -> primary and secondary mount points; icons fit a 2 x 1 box.
        anchor = engine::GameObject::Create("Anchor");
        // The anchor, the mount and both points share layer 5, and the icon is later expected on
        // that layer too, whatever layer its template had.
        anchor->SetLayer(5);
        engine::GameObject* mountObject = engine::GameObject::Create("Mount");
        mountObject->GetTransform()->SetParent(anchor->GetTransform(), false);
        uiMount = anchor->AddComponent<WeaponUIMount>();
        uiMount->mount = mountObject->GetTransform();
        // The loop runs over the addresses of the two fields, so the assignment at its end fills
        // in the mount's own primaryMount and secondaryMount.
        for (auto* point : {&uiMount->primaryMount, &uiMount->secondaryMount}) {
            engine::GameObject* go = engine::GameObject::Create("Point");
            go->GetTransform()->SetParent(mountObject->GetTransform(), false);
            go->SetLayer(5);
            *point = go->GetTransform();
        }
        mountObject->SetLayer(5);
        // The first vector is the centre and the second the size: 2 wide, 1 high, centred at y =
        // 1. The centre is off the origin so that a test can see the icon being moved there.
        uiMount->iconBounds = engine::Bounds({0.0f, 1.0f, 0.0f}, {2.0f, 1.0f, 1.0f});
    }

    // Builds an inactive rifle template, 4 deep and 0.5 high, and an item that refers to it. The
    // id, template and damage range are set before Initialise, and the level is written after it;
    // keep that order when adding fields. Base damage 10 with a top scalar of 2 makes the scaling
    // easy to read from the result.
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

    // Passing true includes inactive objects, so the switched-off template is counted as well. One
    // live weapon therefore means that just the template is left.
    static size_t LiveWeapons() { return engine::GameObject::FindObjectsOfType<Weapon>(true).size(); }

    engine::GameObject* anchor = nullptr;
    WeaponUIMount* uiMount = nullptr;
};

// The mount shows a level-scaled copy on the mount points, fitted by its depth; the instance the
// item made for it is ended, and mounting again leaves one icon.
TEST_F(ItemMountTest, AWeaponMountsALevelScaledCopyAndLeavesNothingBehind) {
    WeaponItem& item = MakeWeapon(6);
    item.MountIcon(uiMount);
    // The frame lets objects that were marked for ending go, so the checks below see the settled
    // scene.
    RunFrame();
    ASSERT_TRUE(uiMount->weapon);
    EXPECT_TRUE(uiMount->HasMountedObject());
    // Level 6 gives a factor of 1.5, halfway from 1 to the top scalar of 2, so 10 becomes 15.
    EXPECT_FLOAT_EQ(uiMount->weapon->baseDamage, 15.0f);
    // The template names its own transform as the primary attachment, so the whole weapon is
    // seated on the primary point and not just a part of it.
    EXPECT_EQ(uiMount->weapon->GetTransform()->GetParent(), uiMount->primaryMount.Get());
    EXPECT_EQ(uiMount->GetIcon()->GetLayer(), 5);
    EXPECT_TRUE(uiMount->GetIcon()->ActiveInHierarchy());
    // 4 deep and 0.5 high into 2 x 1: the depth decides, 2 / 4.
    EXPECT_NEAR(uiMount->mount->GetLocalScale().x, 0.5f, 1e-4f);
    // Scale and position are read from different transforms: the scale from the mount, the box's
    // centre height of 1 from the mount's parent.
    EXPECT_NEAR(uiMount->mount->GetParent()->GetLocalPosition().y, 1.0f, 1e-4f);

    // Two more mounts follow without a frame between them, so the copies they replace pile up
    // until RunFrame. Counting before that frame could include copies that are already on their
    // way out.
    item.MountBlueprint(uiMount);
    item.MountIcon(uiMount);
    RunFrame();
    EXPECT_EQ(LiveWeapons(), 2u) << "the template and the one icon";
    // Clearing also takes effect by the end of the frame. The template has to outlive it, since
    // the item still refers to it.
    uiMount->ClearWeaponMount();
    RunFrame();
    EXPECT_FALSE(uiMount->HasMountedObject());
    EXPECT_EQ(LiveWeapons(), 1u);
}

// The uiMesh of a weapon replaces the mesh on the mounted icon alone. The instance handed to the
// mount keeps the mesh it had, so the swap must be made on the mount's copy.
TEST_F(ItemMountTest, AWeaponsMenuMeshShowsOnlyInTheMenu) {
    WeaponItem& item = MakeWeapon(1);
    engine::Mesh* own = item.weaponTemplate->GetGameObject()->GetComponent<engine::MeshFilter>()->GetSharedMesh();
    engine::Mesh* menu = BoxMesh({1.0f, 1.0f, 1.0f});
    item.weaponTemplate->uiMesh = menu;
    // The instance is made by hand here, instead of through MountIcon, so that the test can still
    // look at it after the mount has copied it.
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
    // This position is the baseline: the same template is mounted again below, so a difference
    // between the two can come only from the offset.
    const engine::Vector3 centred = uiMount->mount->GetLocalPosition();

    // The offset goes on the template after its first mount, which shows that it is read anew at
    // mounting. It counts in the mount's parent space: y moves by 0.1 and not by 0.1 times the
    // scale of 1.333.
    auto* offset = tiny->AddComponent<zorvik::WeaponUIMountOffset>();
    offset->positionOffset = {0.0f, 0.1f, 0.0f};
    uiMount->MountInstanceOfTemplate(tiny, false);
    EXPECT_NEAR(uiMount->mount->GetLocalPosition().y, centred.y + 0.1f, 1e-4f);
    EXPECT_EQ(uiMount->GetIcon()->GetTransform()->GetParent(), uiMount->primaryMount.Get());
}

// Armour shows its piece's fly-off object; the thrown object goes back to its pool, the objective
// event still fires, and a piece without a fly-off object mounts nothing.
TEST_F(ItemMountTest, ArmourMountsItsPiecesFlyOffObject) {
    // The listener is added before mounting, because the event is raised as a result of MountIcon
    // and would otherwise be missed.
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
    // Comparing mesh pointers shows that the icon was copied from the fly-off object, not from the
    // armour piece, which has no mesh of its own here.
    EXPECT_EQ(uiMount->GetIcon()->GetComponent<engine::MeshFilter>()->GetSharedMesh(),
              vest->GetComponent<engine::MeshFilter>()->GetSharedMesh());
    EXPECT_EQ(events, std::vector<std::string>{"KevlarLost"});
    // This search leaves out inactive objects, so the vest template is not counted. Names are
    // matched from their start, which also catches copies whose names have something appended, and
    // the icon itself is excluded.
    int thrownInScene = 0;
    for (engine::MeshFilter* filter : engine::GameObject::FindObjectsOfType<engine::MeshFilter>())
        thrownInScene += filter->GetGameObject() != uiMount->GetIcon() && filter->GetGameObject()->GetName().find("VestFlyOff") == 0;
    EXPECT_EQ(thrownInScene, 0) << "only the mount's copy is shown";

    kevlar->MountBlueprint(uiMount);  // armour has no blueprint look
    // This piece has no flyOffEffect. The check at the end therefore covers both calls: neither
    // the blueprint request nor this helmet may clear the vest that is already shown.
    auto* helmet = engine::GameObject::Create("Helmet")->AddComponent<zorvik::HelmetItem>();
    helmet->helmet = engine::GameObject::Create("HelmetPiece")->AddComponent<zorvik::ArmourPiece>();
    helmet->MountIcon(uiMount);
    EXPECT_NE(uiMount->GetIcon(), nullptr) << "no fly-off object: the mount keeps what it showed";
}

// Upgrading from level 2 must report level 3, so the event has to be sent after the level has
// changed. The rarity is sent as its name and not as a number. std::get throws if a parameter
// holds another type, so the types are checked along with the values.
TEST_F(ItemMountTest, AnUpgradeIsReportedWithTheNewLevel) {
    auto analytics = std::make_shared<testing_support::RecordingAnalytics>();
    // The recorder is installed before the upgrade so that it receives the event.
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
    // Finding a name shows that the class is registered; this also shows that adding by name
    // creates an object of the right type.
    EXPECT_NE(dynamic_cast<WeaponItem*>(go->AddComponent("WeaponItem")), nullptr);
}

// Mounts that draw their icons for the interface: the materials a menu sets on them, and models
// whose parts carry the interface model material.
class IconMaterialTest : public ItemMountTest {
protected:
    void SetUp() override {
        ItemMountTest::SetUp();
        texture = engine::World::CreateAsset<engine::Texture2D>("Paint", 64, 64);
        modelMaterial = engine::World::CreateAsset<engine::Material>("UIModel");
        // Declaring these properties is what sets this material apart from the plain one. Depth
        // scaling and the grey value are applied to parts whose material has the property, and the
        // plain material stays without both.
        for (const char* name : {"_DepthScale", "_GreyScalar", "_PatternTex"}) modelMaterial->DeclareProperty(name);
        modelMaterial->SetTexture("_MainTex", texture);
        plainMaterial = engine::World::CreateAsset<engine::Material>("Plain");
        outline = engine::World::CreateAsset<engine::Material>("Outline");
        // The starting value of 1 differs from the values the mount writes, such as 1.1 and 0.8
        // for shells, so a test can tell a changed copy from its source.
        outline->SetFloat("_DepthScale", 1.0f);
        blueprint = engine::World::CreateAsset<engine::Material>("Blueprint");
        blueprint->SetFloat("_DepthScale", 1.0f);
    }

    // Created inactive so that its materials are in place when it wakes, as a menu template's are.
    WeaponUIMount* InterfaceMount(bool withOutline, bool withBlueprint) {
        engine::GameObject* go = engine::GameObject::Create("IconAnchor");
        go->SetActive(false);
        go->SetLayer(5);
        engine::GameObject* mountObject = engine::GameObject::Create("IconMount");
        mountObject->GetTransform()->SetParent(go->GetTransform(), false);
        engine::GameObject* point = engine::GameObject::Create("IconPoint");
        point->GetTransform()->SetParent(mountObject->GetTransform(), false);
        mountObject->SetLayer(5);
        point->SetLayer(5);
        auto* result = go->AddComponent<WeaponUIMount>();
        // Just the primary point is set, so mounting here has to work without a secondary one.
        result->mount = mountObject->GetTransform();
        result->primaryMount = point->GetTransform();
        // Unlike the box in the base fixture, this one is centred on the origin; the size is the
        // same, so the scale sums carry over.
        result->iconBounds = engine::Bounds({}, {2.0f, 1.0f, 1.0f});
        if (withOutline) result->outlineMaterial = outline;
        if (withBlueprint) result->blueprintMaterial = blueprint;
        go->SetActive(true);
        return result;
    }

    // A part of a model: a box mesh drawn with the material at the order, optionally with its
    // prepared outline mesh.
    static engine::GameObject* Part(engine::GameObject* parent, const std::string& name, engine::Material* material,
                                    int order, bool prepared = true) {
        // A null parent makes the part a root. A null material is allowed too and leaves the
        // renderer without one.
        engine::GameObject* go = Model(name, {1.0f, 0.5f, 0.5f});
        if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
        auto* renderer = go->GetComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(material);
        renderer->sortingOrder = order;
        // The prepared mesh is a separate asset from the one the part draws, so a test can see
        // which of the two a shell took. Without it the mount has to smooth a mesh itself, and it
        // logs a warning.
        if (prepared) go->AddComponent<zorvik::ProxyMesh>()->mesh = BoxMesh({1.0f, 0.5f, 0.5f});
        return go;
    }

    // A three-part model: a plain part first, then two that are drawn with depth scaling.
    engine::GameObject* ThreePartModel() {
        // The order of the parts matters, because the outline copy changes at the first
        // depth-scaled part. The sorting orders 2, 5 and 0 are all different, so a shell that took
        // its order from the wrong part would show up.
        engine::GameObject* root = Part(nullptr, "Crate", plainMaterial, 2);
        Part(root, "Lid", modelMaterial, 5);
        Part(root, "Lock", modelMaterial, 0);
        root->SetActive(false);
        return root;
    }

    // Looks at direct children only and returns the first whose name starts with the prefix, or
    // null if there is none. Sibling parts must therefore not have names that begin alike.
    static engine::GameObject* Child(const engine::GameObject* parent, const std::string& prefix) {
        for (engine::Transform* t : parent->GetTransform()->Children())
            if (t->GetGameObject()->GetName().rfind(prefix, 0) == 0) return t->GetGameObject();
        return nullptr;
    }
    // A shell is a child of the part it outlines and carries that part's full name plus "Outline",
    // as in "LidOutline". The part's current name is used, so this also works for a renamed copy.
    static engine::GameObject* ShellOf(const engine::GameObject* meshObject) {
        return Child(meshObject, meshObject->GetName() + "Outline");
    }
    // Shells are recognised by name, so no model or part in these tests may have "Outline" in its
    // own name.
    static int Shells(const engine::GameObject* root) {
        int count = 0;
        for (const engine::MeshFilter* filter : root->GetComponentsInChildren<engine::MeshFilter>())
            count += filter->GetGameObject()->GetName().find("Outline") != std::string::npos;
        return count;
    }
    // Reads the shared material, so that two renderers can be compared by pointer. The object must
    // have a MeshRenderer.
    static engine::Material* MaterialOf(const engine::GameObject* go) {
        return go->GetComponent<engine::MeshRenderer>()->GetSharedMaterial();
    }

    engine::Texture2D* texture = nullptr;
    engine::Material* modelMaterial = nullptr;
    engine::Material* plainMaterial = nullptr;
    engine::Material* outline = nullptr;
    engine::Material* blueprint = nullptr;
};

// Each part draws with the shared interface copy of its material; the shells take the plain outline
// copy until the first depth-scaled part, and the depth-scaled copy from then on.
TEST_F(IconMaterialTest, PartsDrawWithInterfaceCopiesAndShellsSortBehindThem) {
    WeaponUIMount* iconMount = InterfaceMount(true, false);
    engine::GameObject* model = ThreePartModel();
    iconMount->MountInstanceOfTemplate(model, false);
    engine::GameObject* crate = iconMount->GetIcon();
    ASSERT_NE(crate, nullptr);
    engine::GameObject* lid = Child(crate, "Lid");
    engine::GameObject* lock = Child(crate, "Lock");
    ASSERT_TRUE(lid && lock);

    // The map is keyed by the instance id of the source material. Using at() makes the test fail
    // if no copy was made, where the index operator would quietly add an empty entry.
    engine::Material* modelCopy = WeaponUIMount::materialInstances.at(modelMaterial->GetInstanceId()).Get();
    EXPECT_EQ(MaterialOf(crate), WeaponUIMount::materialInstances.at(plainMaterial->GetInstanceId()).Get());
    EXPECT_EQ(MaterialOf(lid), modelCopy);
    EXPECT_EQ(MaterialOf(lock), modelCopy);
    for (const engine::GameObject* part : {crate, lid, lock}) EXPECT_EQ(MaterialOf(part)->renderQueue, 3000);
    EXPECT_FLOAT_EQ(modelCopy->GetFloat("_DepthScale"), 0.6f);
    EXPECT_FLOAT_EQ(modelMaterial->GetFloat("_DepthScale"), 0.0f) << "the source is left alone";
    EXPECT_FALSE(plainMaterial->HasProperty("_DepthScale"));
    // The bias is set on the texture itself, which the source material and its copy both refer to.
    EXPECT_FLOAT_EQ(texture->mipMapBias, -2.0f);

    // One row per shell: the part it belongs to, the material its copy was made from, and the
    // depth scale and sorting order it must end up with.
    struct Expected {
        const engine::GameObject* part;
        engine::Material* source;
        float depthScale;
        int order;
    };
    // A shell sorts one below its part: 2 gives 1, 5 gives 4 and 0 gives -1.
    const Expected shells[] = {{crate, outline, 1.1f, 1},
                               {lid, WeaponUIMount::outlineMaterialDepthScale.Get(), 0.8f, 4},
                               {lock, WeaponUIMount::outlineMaterialDepthScale.Get(), 0.8f, -1}};
    for (const Expected& e : shells) {
        SCOPED_TRACE(e.part->GetName());
        const engine::GameObject* shell = ShellOf(e.part);
        ASSERT_NE(shell, nullptr);
        EXPECT_EQ(shell->GetLayer(), 5);
        EXPECT_EQ(shell->GetTransform()->GetLocalPosition(), engine::Vector3());
        EXPECT_EQ(shell->GetComponent<engine::MeshFilter>()->GetSharedMesh(),
                  e.part->GetComponent<zorvik::ProxyMesh>()->mesh.Get());
        engine::Material* copy = MaterialOf(shell);
        // The depth-scaled outline is a source in its own right, with its own entry in the map.
        // The lid's and lock's shells use the copy of that entry, not the copy of the plain
        // outline.
        EXPECT_EQ(copy, WeaponUIMount::materialInstances.at(e.source->GetInstanceId()).Get());
        EXPECT_EQ(copy->renderQueue, 3000);
        EXPECT_FLOAT_EQ(copy->GetFloat("_DepthScale"), e.depthScale);
        EXPECT_EQ(shell->GetComponent<engine::MeshRenderer>()->sortingOrder, e.order);
    }
    EXPECT_NE(WeaponUIMount::outlineMaterialDepthScale.Get(), outline) << "the depth-scaled outline is a copy";
    // Each part has a prepared mesh, so nothing had to be smoothed.
    EXPECT_FALSE(Logged("smooth mesh"));
}

// Mounting again gives one icon with one shell per part; a part tagged "NoOutline" gets the
// material pass and no shell. A weapon's old copy waits under the anchor for the end of the frame:
// its parts and shells are not taken for the new icon's.
TEST_F(IconMaterialTest, MountingAgainLeavesOneIconWithOneSetOfShells) {
    WeaponUIMount* iconMount = InterfaceMount(true, false);
    engine::GameObject* model = ThreePartModel();
    // The tag is set on the template, so it has to survive the copying for the lock to go without
    // a shell.
    Child(model, "Lock")->SetTag(WeaponUIMount::noOutlineTag);
    // Both mounts happen within one frame, so the second has to cope with whatever the first left
    // behind.
    iconMount->MountInstanceOfTemplate(model, false);
    iconMount->MountInstanceOfTemplate(model, false);
    engine::GameObject* icon = iconMount->GetIcon();
    EXPECT_EQ(Shells(icon), 2);
    EXPECT_EQ(ShellOf(Child(icon, "Lock")), nullptr);
    EXPECT_EQ(MaterialOf(Child(icon, "Lock"))->renderQueue, 3000);
    RunFrame();
    EXPECT_EQ(iconMount->primaryMount->Children().size(), 1u);
    EXPECT_EQ(Shells(iconMount->primaryMount->GetGameObject()), 2);

    // A weapon is copied under the anchor and its parts seated on the mount points.
    WeaponItem& item = MakeWeapon(1);
    // The barrel is a child of the rifle's root, so it comes along when that root is seated on the
    // primary point.
    Part(item.weaponTemplate->GetGameObject(), "Barrel", modelMaterial, 0);
    item.MountIcon(iconMount);
    item.MountIcon(iconMount);
    // This runs before the frame ends, while the first copy may still exist, and includes inactive
    // objects. A name with "OutlineOutline" would mean that a shell had been taken for a part and
    // given a shell of its own.
    for (const engine::MeshFilter* filter : engine::GameObject::FindObjectsOfType<engine::MeshFilter>(true))
        EXPECT_EQ(filter->GetGameObject()->GetName().find("OutlineOutline"), std::string::npos);
    RunFrame();
    EXPECT_EQ(Shells(iconMount->GetGameObject()), 2) << "the rifle and its barrel";
}

// The shared copy never turns grey: each renderer carries its own grey value, so a grey and a
// coloured icon of the same model show side by side.
TEST_F(IconMaterialTest, GreyAndColouredIconsOfOneModelShowSideBySide) {
    WeaponUIMount* greyMount = InterfaceMount(true, false);
    WeaponUIMount* colourMount = InterfaceMount(true, false);
    engine::GameObject* model = ThreePartModel();
    greyMount->MountInstanceOfTemplate(model, true);
    colourMount->MountInstanceOfTemplate(model, false);

    // Reads the grey value from the lid's renderer, because the lid's material declares the
    // property while the crate's does not.
    const auto grey = [](const engine::GameObject* icon) {
        engine::MaterialPropertyBlock block;
        Child(icon, "Lid")->GetComponent<engine::MeshRenderer>()->GetPropertyBlock(block);
        return block.GetFloat("_GreyScalar");
    };
    engine::GameObject* greyIcon = greyMount->GetIcon();
    engine::GameObject* colourIcon = colourMount->GetIcon();
    // Both icons must share one material; the difference may lie only in the property blocks.
    // Writing grey into the shared copy would turn both icons grey at once.
    EXPECT_EQ(MaterialOf(Child(greyIcon, "Lid")), MaterialOf(Child(colourIcon, "Lid")));
    EXPECT_FLOAT_EQ(MaterialOf(Child(greyIcon, "Lid"))->GetFloat("_GreyScalar"), 0.0f);
    EXPECT_FLOAT_EQ(grey(greyIcon), 1.0f);
    EXPECT_FLOAT_EQ(grey(colourIcon), 0.0f);
    EXPECT_FALSE(greyIcon->GetComponent<engine::MeshRenderer>()->HasPropertyBlock()) << "a material without grey";

    // The roles are swapped to show that a mount can go either way, and that no grey value is
    // carried over from the icon it showed before.
    colourMount->MountInstanceOfTemplate(model, true);
    greyMount->MountInstanceOfTemplate(model, false);
    EXPECT_FLOAT_EQ(grey(colourMount->GetIcon()), 1.0f);
    EXPECT_FLOAT_EQ(grey(greyMount->GetIcon()), 0.0f);
}

// A blueprint draws every part as a quad wireframe. With an outline material the parts end on the
// interface copy of the blueprint material and the shells sort at -1 through a SortingOrder;
// without one they keep the blueprint material itself.
TEST_F(IconMaterialTest, BlueprintsDrawWireframesWithTheirOwnShellOrder) {
    engine::GameObject* model = ThreePartModel();
    const engine::Mesh* source = model->GetComponent<engine::MeshFilter>()->GetSharedMesh();

    WeaponUIMount* bare = InterfaceMount(false, true);
    bare->MountBlueprint(model, bare->primaryMount.Get());
    engine::GameObject* plain = bare->GetIcon();
    const engine::Mesh* wire = plain->GetComponent<engine::MeshFilter>()->GetSharedMesh();
    ASSERT_NE(wire, nullptr);
    EXPECT_NE(wire, source);
    // The wireframe has one vertex per triangle index, so corners are not shared between triangles
    // and each can hold its own colour. The box has 4 vertices and 6 indices, which gives 6
    // vertices and 6 colours.
    EXPECT_EQ(wire->VertexCount(), static_cast<int>(source->GetTriangles().size()));
    EXPECT_EQ(wire->GetColors().size(), static_cast<size_t>(wire->VertexCount()));
    EXPECT_EQ(source->VertexCount(), 4) << "the template's mesh is untouched";
    // Without an outline material the mount writes to the blueprint material itself, so its queue
    // and depth scale change for whoever else draws with it.
    EXPECT_EQ(MaterialOf(plain), blueprint);
    EXPECT_EQ(blueprint->renderQueue, 3001);
    EXPECT_FLOAT_EQ(blueprint->GetFloat("_DepthScale"), 0.59f);
    EXPECT_EQ(Shells(plain), 0);

    WeaponUIMount* outlined = InterfaceMount(true, true);
    outlined->MountBlueprint(model, outlined->primaryMount.Get());
    engine::GameObject* icon = outlined->GetIcon();
    engine::Material* copy = WeaponUIMount::materialInstances.at(blueprint->GetInstanceId()).Get();
    for (const engine::GameObject* part : {icon, Child(icon, "Lid"), Child(icon, "Lock")}) {
        SCOPED_TRACE(part->GetName());
        EXPECT_EQ(MaterialOf(part), copy);
        const engine::GameObject* shell = ShellOf(part);
        ASSERT_NE(shell, nullptr);
        const auto* sorting = shell->GetComponent<zorvik::SortingOrder>();
        ASSERT_NE(sorting, nullptr);
        // The parts have orders 2, 5 and 0, yet their shells all get -1 here, unlike the shells of
        // an ordinary icon. The renderer is checked too, since the component's value has to reach
        // it to have an effect.
        EXPECT_EQ(sorting->sortingOrder, -1);
        EXPECT_EQ(shell->GetComponent<engine::MeshRenderer>()->sortingOrder, -1);
    }
    EXPECT_EQ(copy->renderQueue, 3000);
    EXPECT_FLOAT_EQ(copy->GetFloat("_DepthScale"), 0.6f);
    EXPECT_FLOAT_EQ(MaterialOf(ShellOf(Child(icon, "Lid")))->GetFloat("_DepthScale"), 0.8f);
    EXPECT_FLOAT_EQ(blueprint->GetFloat("_DepthScale"), 0.59f) << "the blueprint material itself keeps its value";
}

// Remounting the same models makes no new material after the first round, and what an icon needed
// made for it (wireframes, smoothed shells) goes with the icon.
TEST_F(IconMaterialTest, RemountingMakesNothingNew) {
    WeaponUIMount* iconMount = InterfaceMount(true, true);
    engine::GameObject* models[] = {ThreePartModel(), ThreePartModel(), ThreePartModel()};
    // The extra part has no prepared outline mesh, so each mount has to make a smoothed one, which
    // must later be freed with its icon.
    for (engine::GameObject* model : models) Part(model, "Bare", plainMaterial, 0, false);
    // One round makes six mounts, two per model, and then runs a frame so that replaced icons are
    // gone before anything is counted.
    const auto round = [&] {
        for (engine::GameObject* model : models) {
            iconMount->MountInstanceOfTemplate(model, false);
            iconMount->MountBlueprint(model, iconMount->primaryMount.Get());
        }
        RunFrame();
    };
    round();
    // The baseline is taken after the first round, which fills the material map. Later counts are
    // taken at the same point, with the last model's blueprint showing, so they can be compared
    // directly.
    const size_t cached = WeaponUIMount::materialInstances.size();
    const size_t assets = engine::World::AssetCount();
    // Over 600 mounts, even one leftover asset per mount would show clearly.
    for (int i = 0; i < 100; ++i) round();
    EXPECT_EQ(WeaponUIMount::materialInstances.size(), cached);
    EXPECT_EQ(engine::World::AssetCount(), assets);
    iconMount->ClearWeaponMount();
    RunFrame();
    EXPECT_LT(engine::World::AssetCount(), assets) << "the last icon's wireframes and shells are freed";
}

// Nothing a template or a menu leaves out stops an icon from mounting and fitting its box.
TEST_F(IconMaterialTest, IncompleteModelsAndMountsStillShowAFittedIcon) {
    // The warnings field is the total number of "smooth mesh" warnings expected from mounting the
    // rough model.
    struct Case {
        const char* name;
        bool outline;
        bool blueprintLook;
        int warnings;
    };
    // Smoothing is needed only for shells, so the cases with an outline expect two warnings, one
    // per unprepared part, and the others none.
    const Case cases[] = {{"no materials", false, false, 0},
                          {"outline only", true, false, 2},
                          {"blueprint only", false, true, 0},
                          {"both", true, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The warnings are counted per case, so those of the case before must be gone.
        engine::Log::Clear();
        WeaponUIMount* iconMount = InterfaceMount(c.outline, c.blueprintLook);

        // A template with no mesh at all has no bounds to measure. The least height of 0.75 stands
        // in, and the box height of 1 gives a scale of 1.333.
        engine::GameObject* empty = engine::GameObject::Create("Empty");
        empty->SetActive(false);
        iconMount->MountInstanceOfTemplate(empty, false);
        ASSERT_NE(iconMount->GetIcon(), nullptr);
        EXPECT_NEAR(iconMount->mount->GetLocalScale().y, 1.0f / 0.75f, 1e-4f) << "measured at the least size";

        // A renderer-less part and two parts without prepared outline meshes.
        engine::GameObject* rough = Part(nullptr, "Rough", nullptr, 0, false);
        engine::GameObject* bare = engine::GameObject::Create("NoRenderer");
        bare->AddComponent<engine::MeshFilter>()->SetSharedMesh(BoxMesh({1.0f, 1.0f, 1.0f}));
        bare->GetTransform()->SetParent(rough->GetTransform(), false);
        rough->SetActive(false);
        if (c.blueprintLook)
            iconMount->MountBlueprint(rough, iconMount->primaryMount.Get());
        else
            iconMount->MountInstanceOfTemplate(rough, false);
        ASSERT_NE(iconMount->GetIcon(), nullptr);
        EXPECT_EQ(Shells(iconMount->GetIcon()), c.outline ? 2 : 0);
        // The two ways of mounting word this warning differently, so the text looked for depends
        // on the look.
        const char* warning = c.blueprintLook ? "smooth mesh not cached Rough" : "smooth mesh no cached Rough";
        // One of the warnings must name the root part; the next check counts both parts together.
        EXPECT_EQ(Warnings(warning), c.warnings > 0 ? 1u : 0u);
        EXPECT_EQ(Warnings("smooth mesh"), static_cast<size_t>(c.warnings));
        if (c.outline) {
            // A part without a renderer still gets a shell, because shells follow the mesh and not
            // the renderer.
            const engine::GameObject* shell = ShellOf(Child(iconMount->GetIcon(), "NoRenderer"));
            ASSERT_NE(shell, nullptr);
            EXPECT_FALSE(shell->GetComponent<engine::MeshFilter>()->GetSharedMesh()->GetNormals().empty())
                << "smoothed at mount time";
        }
    }
}

}  // namespace
