/*
 * Checks where a weapon's parts go when it is mounted on two transforms, taken off again,
 * mirrored, hidden and destroyed. Each test starts from Make(), which fills the part slots while
 * the weapon is inactive, wakes it and adds two free mounts. AttachToTransforms() takes the right
 * mount first and moves the parts onto the mounts, and DetachTransformsTo() brings them back. In
 * between the parts are not children of the weapon, so whatever should affect them has to reach
 * them through the slots.
 */
#include "combat/Weapon.h"
#include "core/runtime/LayerManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

using zorvik::Weapon;

class WeaponPlacementTest : public testing_support::EngineTest {
protected:
    engine::Transform* Part(const char* name, engine::Transform* parent) {
        engine::GameObject* part = engine::GameObject::Create(name);
        part->GetTransform()->SetParent(parent, false);
        return part->GetTransform();
    }

    // A weapon with both hands' parts, a dual pair and a strap for the chest, and two mounts.
    Weapon* Make() {
        engine::GameObject* object = engine::GameObject::Create("Gun");
        object->SetActive(false);
        weapon = object->AddComponent<Weapon>();
        weapon->primaryAttachment = Part("Primary", object->GetTransform());
        weapon->secondaryAttachment = Part("Secondary", object->GetTransform());
        weapon->dualPrimaryAttachment = Part("DualPrimary", object->GetTransform());
        weapon->dualSecondaryAttachment = Part("DualSecondary", object->GetTransform());
        engine::Transform* strap = Part("Strap", object->GetTransform());
        // An offset other than zero, so the first test can tell that the strap is back in its own
        // place after detaching.
        strap->SetLocalPosition({0.0f, 0.2f, 0.0f});
        weapon->attachments.push_back({strap, zorvik::HeroAttachPointId::Chest});
        object->SetActive(true);
        left = Part("Left", nullptr);
        right = Part("Right", nullptr);
        return weapon;
    }

    Weapon* weapon = nullptr;
    engine::Transform* left = nullptr;
    engine::Transform* right = nullptr;
};

TEST_F(WeaponPlacementTest, AOneHandedWeaponLosesItsDualPartsAndAMenuShowsNoExtraParts) {
    Make();
    // The scale is odd on purpose: mounting brings each axis to size 1 but keeps its sign, so (-2,
    // 3, 3) becomes (-1, 1, 1).
    weapon->primaryAttachment->SetLocalScale({-2.0f, 3.0f, 3.0f});
    weapon->AttachToTransforms(right, left, nullptr);
    EXPECT_EQ(weapon->primaryAttachment->GetParent(), right);
    EXPECT_EQ(weapon->secondaryAttachment->GetParent(), left);
    EXPECT_EQ(weapon->primaryAttachment->GetLocalScale(), engine::Vector3(-1.0f, 1.0f, 1.0f)) << "mirrored stays mirrored";
    EXPECT_EQ(weapon->dualPrimaryAttachment.Get(), nullptr);
    EXPECT_EQ(weapon->dualSecondaryAttachment.Get(), nullptr);
    EXPECT_FALSE(weapon->attachments[0].attach->GetGameObject()->ActiveSelf()) << "no hero: the strap is put away";

    weapon->triggerActivationType = zorvik::TriggerActivationType::DualWield;
    weapon->AttachToTransforms(right, left, nullptr);
    EXPECT_EQ(weapon->dualPrimaryAttachment.Get(), nullptr) << "removed parts do not come back";

    weapon->DetachTransformsTo(weapon->GetTransform());
    EXPECT_EQ(weapon->primaryAttachment->GetParent(), weapon->GetTransform());
    EXPECT_TRUE(weapon->attachments[0].attach->GetGameObject()->ActiveSelf());
    EXPECT_EQ(weapon->attachments[0].attach->GetLocalPosition().y, 0.2f);
}

TEST_F(WeaponPlacementTest, ADualWeaponPutsTheSecondGunInTheOtherHand) {
    Make();
    // Must be set before the first attach, which otherwise removes the dual pair for good.
    weapon->triggerActivationType = zorvik::TriggerActivationType::DualWield;
    weapon->AttachToTransforms(right, left, nullptr);
    // The second gun is crossed over: its primary part shares the left mount with the first gun's
    // secondary part, and the other way round.
    EXPECT_EQ(weapon->dualPrimaryAttachment->GetParent(), left);
    EXPECT_EQ(weapon->dualSecondaryAttachment->GetParent(), right);
}

TEST_F(WeaponPlacementTest, MirroringHidingAndDestruction) {
    Make();
    weapon->SetMirror(-1.0f);
    EXPECT_EQ(weapon->primaryAttachment->GetLocalScale().x, 1.0f) << "mirroring is off for this weapon";
    weapon->enableMirror = true;
    weapon->primaryAttachment->SetLocalScale({2.0f, 1.0f, 1.0f});
    weapon->SetMirror(-1.0f);
    EXPECT_EQ(weapon->primaryAttachment->GetLocalScale(), engine::Vector3(-2.0f, 1.0f, 1.0f));
    // The call sets the sign of x and keeps its size. If it multiplied instead, this second call
    // would turn -2 back into 2.
    weapon->SetMirror(-1.0f);
    EXPECT_EQ(weapon->primaryAttachment->GetLocalScale().x, -2.0f);

    // Given a known value because showing the weapon again puts it on this layer.
    zorvik::LayerManager::heroLayer = 8;
    weapon->Hidden(true);
    EXPECT_EQ(weapon->primaryAttachment->GetGameObject()->GetLayer(), zorvik::LayerManager::GetDisabledLayer());
    // Layer 3 serves as a marker: a second hide that did its work again would overwrite it.
    weapon->primaryAttachment->GetGameObject()->SetLayer(3);
    weapon->Hidden(true);
    EXPECT_EQ(weapon->primaryAttachment->GetGameObject()->GetLayer(), 3) << "hiding twice changes nothing";
    weapon->Hidden(false);
    EXPECT_EQ(weapon->GetGameObject()->GetLayer(), 8);

    // Mounting moves the parts out of the weapon's hierarchy, so destroying its object alone would
    // leave them on the mounts.
    weapon->AttachToTransforms(right, left, nullptr);
    const engine::GameObject* primary = weapon->primaryAttachment->GetGameObject();
    // Ids are taken beforehand because the objects cannot be asked for them once destroyed.
    const auto primaryId = primary->GetInstanceId();
    const auto weaponId = weapon->GetGameObject()->GetInstanceId();
    weapon->DestroyMe();
    RunFrame();
    EXPECT_FALSE(engine::Object::IsAlive(primaryId)) << "the parts on the hands go with the weapon";
    EXPECT_FALSE(engine::Object::IsAlive(weaponId));
    EXPECT_EQ(right->GetChildCount(), 0);
}

}  // namespace
