// A level node's looks on the map: its icon by the level's kind and progress, its flag's two
// animations, the medals-required label and the medal stars, both turned from the map camera and
// fading with distance.
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "levels/LevelDefinition.h"
#include "levels/LevelType.h"
#include "screens/LevelMapController.h"
#include "screens/MapLevelFlag.h"
#include "screens/MapLevelIcon.h"
#include "screens/MapLevelRequiredRankDisplay.h"
#include "screens/MapLevelSelector.h"
#include "screens/MapLevelSelectorStars.h"
#include "support/EngineTest.h"
#include "ui/localisation/LocalisationManager.h"

namespace {

using zorvik::LevelDefinition;
using zorvik::LevelType;

// Builds the small pieces the look tests share: a level definition, a node for it, and one map
// with a camera. Nothing is loaded from authored content, so each test controls exactly what a
// component reads.
class MapNodeLooksTest : public testing_support::EngineTest {
protected:
    // Makes a fresh definition for each call, so locks, scores and medal needs set on one level do
    // not leak into another case. Only the type is set; the rest keeps its defaults until the test
    // changes it.
    LevelDefinition* Level(const std::string& name, LevelType type) {
        auto* level = engine::World::CreateAsset<LevelDefinition>(name);
        level->levelType = type;
        return level;
    }

    // A node of the level with its icon, on a map whose camera sits at the origin.
    zorvik::MapLevelSelector* Node(LevelDefinition* level) {
        engine::GameObject* go = engine::GameObject::Create(level->GetName());
        // The node is handed back inactive and the helper never activates it. Tests call the
        // component under test directly instead of relying on the node's own start-up and updates.
        go->SetActive(false);
        auto* node = go->AddComponent<zorvik::MapLevelSelector>();
        node->levelDefinition = level;
        node->mapController = Map();
        go->AddComponent<engine::MeshFilter>();
        go->AddComponent<engine::MeshRenderer>();
        return node;
    }

    // Creates the map on first use and returns the same one afterwards, so nodes and stars in a
    // test measure distance from one camera.
    zorvik::LevelMapController* Map() {
        if (!map) {
            engine::GameObject* go = engine::GameObject::Create("Map");
            map = go->AddComponent<zorvik::LevelMapController>();
            // An enabled controller would move the camera along its path each frame and spoil the
            // distances the fade tests set up.
            map->SetEnabled(false);  // its camera stays where it is put
            engine::GameObject* cameraObject = engine::GameObject::Create("MapCamera");
            map->mapCamera = cameraObject->AddComponent<engine::Camera>();
        }
        return map;
    }

    zorvik::LevelMapController* map = nullptr;
};

TEST_F(MapNodeLooksTest, TheIconShowsTheLevelsKindAndProgress) {
    // The position in this list is the look number used in the cases below, and meshes and
    // textures share it.
    const char* names[] = {"locked", "unlocked", "completed", "briefing", "bossLocked", "bossUnlocked", "bossCompleted"};
    engine::Mesh* meshes[7];
    engine::Texture* textures[7];
    for (int i = 0; i < 7; ++i) {
        meshes[i] = engine::World::CreateAsset<engine::Mesh>(names[i]);
        textures[i] = engine::World::CreateAsset<engine::Texture>(names[i], 4, 4);
    }
    struct Case {
        LevelType type;
        bool boss, unlocked, complete;
        // Index of the expected mesh and texture. The table fixes the order of the choices: a
        // locked briefing shows the ordinary locked icon, an unlocked briefing or tutorial shows
        // the briefing icon whether complete or not, and the boss flag counts for missions only,
        // so a locked briefing marked as boss still gives 0.
        int look;
    } cases[] = {
        {LevelType::Mission, false, false, false, 0}, {LevelType::Mission, false, true, false, 1},
        {LevelType::Mission, false, true, true, 2},   {LevelType::Briefing, false, true, true, 3},
        {LevelType::Tutorial, false, true, false, 3}, {LevelType::Briefing, true, false, false, 0},
        {LevelType::Mission, true, false, false, 4},  {LevelType::Mission, true, true, false, 5},
        {LevelType::Mission, true, true, true, 6},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        LevelDefinition* level = Level("Level" + std::to_string(index++), c.type);
        level->isBossMission = c.boss;
        // Progress is set before SetIcon is called, because the icon is chosen from the level's
        // state at that moment.
        if (c.unlocked) level->Unlock();
        if (c.complete) level->MarkAsComplete();
        zorvik::MapLevelSelector* node = Node(level);
        auto* icon = node->GetGameObject()->AddComponent<zorvik::MapLevelIcon>();
        icon->mapSelector = node;
        icon->lockedMesh = meshes[0], icon->unlockedMesh = meshes[1], icon->completedMesh = meshes[2];
        icon->briefingMesh = meshes[3], icon->bossLockedMesh = meshes[4], icon->bossUnlockedMesh = meshes[5];
        icon->bossCompletedMesh = meshes[6];
        icon->lockedTexture = textures[0], icon->unlockedTexture = textures[1], icon->completedTexture = textures[2];
        icon->briefingTexture = textures[3], icon->bossLockedTexture = textures[4], icon->bossUnlockedTexture = textures[5];
        icon->bossCompletedTexture = textures[6];
        // Called by hand, since the node is inactive and would not choose its icon by itself.
        icon->SetIcon();
        EXPECT_EQ(node->GetGameObject()->GetComponent<engine::MeshFilter>()->GetSharedMesh(), meshes[c.look]);
        engine::MaterialPropertyBlock block;
        const auto* renderer = node->GetGameObject()->GetComponent<engine::MeshRenderer>();
        // The texture travels in the renderer's property block and not in a material, so nodes can
        // share one material and still differ. No material was assigned here, so a null one
        // afterwards shows that the icon did not create its own.
        renderer->GetPropertyBlock(block);
        EXPECT_EQ(block.GetTexture("_MainTex"), textures[c.look]);
        EXPECT_EQ(renderer->GetSharedMaterial(), nullptr) << "the shared material is never copied";
        EXPECT_EQ(renderer->shadowCastingMode, engine::ShadowCastingMode::Off);
    }
}

TEST_F(MapNodeLooksTest, TheFlagRestsOrIsPlanted) {
    engine::GameObject* go = engine::GameObject::Create("Flag");
    auto* animator = go->AddComponent<engine::Animator>();
    engine::AnimatorController* controller = engine::AnimatorController::Create("FlagController");
    // The state names are what the flag's two calls must lead to. Each clip lasts a full second,
    // far longer than the single frames run below, so Spawn cannot have ended by itself when it is
    // checked.
    for (const char* state : {"Static", "Spawn"}) controller->AddState(0, state, engine::AnimationClip::Create(state, 1.0f));
    animator->SetController(controller);
    auto* flag = go->AddComponent<zorvik::MapLevelFlag>();
    flag->animator = animator;
    RunFrame();
    flag->PlaySpawnAnimation();
    // The animator enters a requested state during its update, so the state is read only after a
    // frame.
    RunFrame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Spawn"));
    // Cuts the planting short after one frame: a flag asked to rest must not wait for the spawn
    // clip to finish.
    flag->SpawnStatic();
    RunFrame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Static"));
}

TEST_F(MapNodeLooksTest, TheMedalsLabelNamesTheRequirementFacesAwayFromTheCameraAndFades) {
    zorvik::LocalisationManager::ChangeLanguage("Languages/en");
    LevelDefinition* level = Level("Gated", LevelType::Mission);
    level->requiredMedals = 12;
    zorvik::MapLevelSelector* node = Node(level);
    engine::GameObject* go = engine::GameObject::Create("RankLabel");
    auto* label = go->AddComponent<zorvik::MapLevelRequiredRankDisplay>();
    label->text = go->AddComponent<engine::RichText>();
    label->Initialise(node);
    EXPECT_EQ(label->text->GetText(),
              zorvik::LocalisationManager::GetLocalisedString("[ID_MEDAL_REQUIRED_UNLOCK]", {"12"}));
    // The comparison above would also pass if both sides lacked the number, so the text is
    // searched for it as well.
    EXPECT_NE(label->text->GetText().find("12"), std::string::npos);
    struct Case {
        float distance, alpha;
    } cases[] = {{10.0f, 1.0f}, {17.5f, 0.5f}, {30.0f, 0.0f}};
    // Nearer than the fade range the label is opaque, at 17.5 it is halfway, and at 30 the alpha
    // stops at 0 instead of going negative.
    for (const Case& c : cases) {
        go->GetTransform()->SetPosition({0.0f, 0.0f, c.distance});
        RunFrame();
        EXPECT_NEAR(label->text->GetColor().a, c.alpha, 1e-3f) << c.distance;
        // The camera is at the origin and the label on positive z, so a forward of +z points away
        // from the camera. Turned the other way, the text would appear mirrored.
        EXPECT_NEAR(go->GetTransform()->Forward().z, 1.0f, 1e-3f) << "its back to the camera, so it reads";
    }
}

TEST_F(MapNodeLooksTest, TheStarsShowTheMedalsWonAndFadeWithDistance) {
    engine::Material* won = engine::World::CreateAsset<engine::Material>("Won");
    engine::Material* open = engine::World::CreateAsset<engine::Material>("Open");
    engine::GameObject* go = engine::GameObject::Create("Stars");
    // Inactive until the icons, the second material and the map are in place, so that activation
    // finds three stars to work with.
    go->SetActive(false);
    auto* stars = go->AddComponent<zorvik::MapLevelSelectorStars>();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* star = engine::GameObject::Create("Star" + std::to_string(i));
        star->GetTransform()->SetParent(go->GetTransform(), false);
        auto* mesh = engine::World::CreateAsset<engine::Mesh>("StarMesh");
        // Three vertices are enough, and their number returns below as the expected number of
        // vertex colours.
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        star->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        auto* renderer = star->AddComponent<engine::MeshRenderer>();
        // All three stars start with the won material, so a star showing the other one has had it
        // set by Display.
        renderer->SetSharedMaterial(won);
        stars->starIcons.emplace_back(renderer);
    }
    stars->unachieveMaterial = open;
    stars->MapController(Map());
    go->SetActive(true);
    RunFrame();

    LevelDefinition* level = Level("Scored", LevelType::Mission);
    level->targetScore1 = 100;
    level->SetHighScore(350);  // the first two medals: 100 and 300, not 500
    stars->Display(level);
    EXPECT_EQ(stars->starIcons[0]->GetSharedMaterial(), won);
    EXPECT_EQ(stars->starIcons[1]->GetSharedMaterial(), won);
    EXPECT_EQ(stars->starIcons[2]->GetSharedMaterial(), open);
    // A medal not yet won is still drawn, with the other material; hiding is kept for levels that
    // have no medals to win.
    EXPECT_TRUE(stars->starIcons[2]->IsEnabled());
    stars->Display(Level("Briefing", LevelType::Briefing));
    EXPECT_FALSE(stars->starIcons[0]->IsEnabled()) << "briefings win no medals";

    go->GetTransform()->SetPosition({0.0f, 0.0f, 150.0f});
    // The fade keeps running although the briefing has just switched the star renderers off, so
    // the colours are already right when the stars are shown again.
    RunFrame();
    const engine::Mesh* own = stars->starMeshes[0].Get();
    ASSERT_NE(own, nullptr);
    // The fade is carried by the mesh's vertex colours, one for each vertex, so the won and open
    // materials can stay shared and unchanged.
    ASSERT_EQ(own->GetColors().size(), 3u);
    EXPECT_NEAR(own->GetColors()[0].a, 0.5f, 1e-3f) << "halfway through the fade range";
}

}  // namespace
