/*
 * Checks the hero's visible body: finding bones, mirroring, swapping the avatar's model, strapping
 * on a jetpack and passing on footsteps. MakeHero clones the game's "Hero" template, which brings
 * bones and avatars, while HeroRig builds a bare hero for the cases where something is missing. A
 * swap replaces the model and its animator, so the tests fetch them again from the hero
 * afterwards. No test here runs a frame, so effects have to show within the calls themselves.
 */
#include <string>

#include "audiofx/RendererExtra.h"
#include "core/save/Constants.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "hero/HeroJetpack.h"
#include "hero/HeroRig.h"
#include "items/HeroAvatar.h"
#include "support/EngineTest.h"

namespace {

using hero_test::HeroRig;
using zorvik::Hero;
using zorvik::HeroAttachPointId;
using S = zorvik::HeroAnimationStates;

class HeroModelTest : public testing_support::EngineTest {
protected:
    // The game's hero, placed at the origin.
    Hero* MakeHero() {
        engine::GameObject* object =
            engine::Instantiate(engine::Templates::Get("Hero"), engine::Vector3::Zero(), engine::Quaternion::Identity());
        return object->GetComponent<Hero>();
    }

    // Returns the component on the template itself, not on a copy, so the pointer can be compared
    // with CurrentAvatar(). The name has to be a known template, as the result of Get is used
    // without a check.
    static zorvik::HeroAvatar* Avatar(const char* name) {
        return engine::Templates::Get(name)->GetComponent<zorvik::HeroAvatar>();
    }
};

TEST_F(HeroModelTest, AMissingAttachBoneGivesTheHerosOwnTransformAndIsSearchedAgain) {
    HeroRig rig;
    rig.State(S::Run);
    Hero* hero = rig.Make();
    // The rig's model has no Chest child, so the lookup falls back to the hero's own transform.
    // That fallback must not be remembered, or the bone added below would never be found.
    EXPECT_EQ(hero->GetAttachPoint(HeroAttachPointId::Chest), hero->GetTransform());
    engine::GameObject* chest = engine::GameObject::Create("Chest");
    chest->GetTransform()->SetParent(rig.model->GetTransform(), false);
    EXPECT_EQ(hero->GetAttachPoint(HeroAttachPointId::Chest), chest->GetTransform());
    engine::Object::DestroyImmediate(chest);
    EXPECT_EQ(hero->GetAttachPoint(HeroAttachPointId::Chest), hero->GetTransform()) << "a destroyed bone is no answer";
}

TEST_F(HeroModelTest, TheGameHeroFindsItsBonesModelAndHitZone) {
    Hero* hero = MakeHero();
    // Walks the ids by number up to Count, so an id added before Count is covered without a change
    // here. The hero's own transform is the answer for a missing bone, which is why inequality
    // proves a find.
    for (int i = 0; i < static_cast<int>(HeroAttachPointId::Count); ++i) {
        engine::Transform* point = hero->GetAttachPoint(static_cast<HeroAttachPointId>(i));
        EXPECT_NE(point, hero->GetTransform()) << i;
    }
    ASSERT_NE(hero->Shootable.Get(), nullptr);
    EXPECT_EQ(hero->Shootable->TargetingTransform.Get(), hero->aimOrigin.Get());
    EXPECT_EQ(hero->aimOrigin->GetGameObject()->GetName(), "Chest");
    ASSERT_NE(hero->bodyRenderer.Get(), nullptr);
    ASSERT_NE(hero->GetAnimator(), nullptr);
    EXPECT_EQ(hero->CurrentAvatar(), Avatar("HeroAvatarDefault"));
    EXPECT_EQ(hero->GetAnimator()->GetLayerWeight(1), 0.0f);
    EXPECT_EQ(hero->GetAnimator()->GetLayerWeight(2), 0.0f);
}

TEST_F(HeroModelTest, MirroringFlipsTheBodyOnlyWhenTheFlagChanges) {
    Hero* hero = MakeHero();
    // A new hero is unmirrored, so this call is no change and must leave the renderer without a
    // property block.
    hero->Mirror(false);
    EXPECT_FALSE(hero->bodyRenderer->HasPropertyBlock()) << "the same value touches no material";
    hero->Mirror(true);
    EXPECT_TRUE(hero->Mirror());
    engine::MaterialPropertyBlock block;
    hero->bodyRenderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_Mirror"), -1.0f);
    EXPECT_TRUE(hero->GetAnimator()->GetBool("Mirror"));
    hero->Mirror(false);
    hero->bodyRenderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_Mirror"), 1.0f);
}

TEST_F(HeroModelTest, AnAvatarSwapRebuildsTheModelInTheSameStateAtItsEnd) {
    Hero* hero = MakeHero();
    hero->TriggerAnimationState(S::CoverStand, 0.0f, 0.0f);
    // Taken before the swap and later compared by address alone, since the object is gone by then.
    engine::GameObject* oldModel = hero->GetAnimator()->GetGameObject();
    engine::Material* material = hero->bodyRenderer->GetSharedMaterial();
    hero->Mirror(true);

    zorvik::HeroAvatar* alternate = Avatar("HeroAvatarAlternate");
    alternate->SetAvatar();
    EXPECT_EQ(hero->CurrentAvatar(), alternate);
    engine::Animator* animator = hero->GetAnimator();
    ASSERT_NE(animator, nullptr);
    EXPECT_NE(animator->GetGameObject(), oldModel);
    EXPECT_EQ(animator->GetGameObject()->GetName(), "Model");
    EXPECT_EQ(animator->GetGameObject()->GetTransform()->GetParent(), hero->GetTransform());
    // Counted with no frame in between: if the old model went away only at the end of the frame,
    // there would be four children here.
    EXPECT_EQ(hero->GetTransform()->GetChildCount(), 3)
        << "model, hit zone and robot suit: the old model is gone at once";
    EXPECT_EQ(hero->CurrentState(), S::CoverStand);
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("CoverStand"));
    // A normalised time of 1 is one full play of the clip, so the hero is already standing in
    // cover and does not play the move into it again.
    EXPECT_GE(info.normalizedTime, 1.0f) << "re-entered at its end";
    EXPECT_TRUE(hero->InCover || hero->GamePlayState() == zorvik::HeroGamePlayState::Cover);
    EXPECT_EQ(hero->bodyRenderer->GetSharedMaterial(), material) << "the body keeps its material";
    EXPECT_EQ(hero->rendererExtra->GetGameObject(), hero->bodyRenderer->GetGameObject());
    for (engine::Transform* hand : {hero->leftHand.Get(), hero->rightHand.Get()}) {
        ASSERT_NE(hand, nullptr);
        EXPECT_TRUE(hand->IsChildOf(animator->GetGameObject()->GetTransform()));
        EXPECT_EQ(hand->GetLocalScale(), engine::Vector3(1.25f, 1.25f, 1.25f));
    }
    EXPECT_EQ(hero->Shootable->TargetingTransform.Get(), hero->aimOrigin.Get());
    EXPECT_TRUE(hero->aimOrigin->IsChildOf(animator->GetGameObject()->GetTransform()));
    EXPECT_TRUE(hero->GetAttachPoint(HeroAttachPointId::Chest)->IsChildOf(animator->GetGameObject()->GetTransform()))
        << "attach points of the old model are searched again";
    EXPECT_EQ(hero->WeaponScale(), 1.25f);

    engine::GameObject* model = animator->GetGameObject();
    alternate->SetAvatar();
    EXPECT_EQ(hero->GetAnimator()->GetGameObject(), model) << "the current look during play changes nothing";
}

TEST_F(HeroModelTest, BadSwapsAreIgnoredOrFallBackToTheDefaultBones) {
    Hero* hero = MakeHero();
    // Bones renamed on the hero's current model: the new model has only the default names.
    hero->leftHand->GetGameObject()->SetName("OldLeftHand");
    Avatar("HeroAvatarAlternate")->SetAvatar();
    ASSERT_NE(hero->leftHand.Get(), nullptr);
    EXPECT_EQ(hero->leftHand->GetGameObject()->GetName(), zorvik::Constants::HeroBones::WeaponAttatchLeft);

    HeroRig rig;
    rig.State(S::Run);
    Hero* bare = rig.Make("Bare");
    // Takes the animator away with the model and leaves the hit zone as the one child, which is
    // the count expected at the end: neither call may build a model.
    engine::Object::DestroyImmediate(rig.model);
    auto* look = Avatar("HeroAvatarDefault");
    bare->SetHeroAvatar(look);
    EXPECT_NE(bare->CurrentAvatar(), look) << "a hero without an animator ignores a swap";
    bare->SetHeroAvatar(nullptr);
    EXPECT_EQ(bare->GetTransform()->GetChildCount(), 1);
}

TEST_F(HeroModelTest, AJetpackStrapsOnlyToALivingOrRevivingHero) {
    Hero* hero = MakeHero();
    hero->Spawn();
    engine::GameObject* pack = engine::GameObject::Create("Jetpack");
    pack->GetTransform()->SetPosition({0.0f, 1.0f, 0.0f});
    pack->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* jetpack = pack->AddComponent<zorvik::HeroJetpack>();
    hero->ArmourController->IsAlive(false);
    jetpack->OnTriggerEnter(hero->controller.Get());
    EXPECT_EQ(pack->GetTransform()->GetParent(), nullptr) << "a dead hero does not take it";

    // The armour still says the hero is not alive, so reviving alone makes the difference to the
    // call before.
    hero->IsReviving = true;
    jetpack->OnTriggerEnter(hero->controller.Get());
    EXPECT_EQ(pack->GetTransform()->GetParent(), hero->GetAttachPoint(HeroAttachPointId::Chest));
    // The pack stood at height 1, so a zero local position shows that it moved onto the bone and
    // did not keep its world pose.
    EXPECT_EQ(pack->GetTransform()->GetLocalPosition(), engine::Vector3::Zero());

    engine::GameObject* automatic = engine::GameObject::Create("AutoJetpack");
    // Kept inactive until autoAttach is set, so that the component wakes with the flag already
    // true.
    automatic->SetActive(false);
    automatic->AddComponent<zorvik::HeroJetpack>()->autoAttach = true;
    automatic->SetActive(true);
    EXPECT_EQ(automatic->GetTransform()->GetParent(), hero->GetAttachPoint(HeroAttachPointId::Chest));
}

TEST_F(HeroModelTest, FootstepEventsReachTheHeroOnlyOnTheGroundOrKinematic) {
    Hero* hero = MakeHero();
    int steps = 0;
    hero->onFootstep.Add(nullptr, [&steps](int) { ++steps; });
    auto* relay = hero->GetAnimator()->GetGameObject()->GetComponent<zorvik::HeroAnimator>();
    ASSERT_NE(relay, nullptr);
    relay->OnFootstep(0);
    EXPECT_EQ(steps, 0) << "in the air";
    hero->IsKinematic(true);
    relay->OnFootstep(1);
    EXPECT_EQ(steps, 1);
}

}  // namespace
