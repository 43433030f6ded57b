// The shots drawn as lines as the game ships them: the templates weapons and the title find, and,
// on the booted first level's range, the hero's ray gun and lightning gun hitting what he aims at.
#include <string>
#include <vector>

#include "audiofx/QFLineRenderer.h"
#include "combat/BulletTracer.h"
#include "combat/CameraRayExplosionWarhead.h"
#include "combat/ImpactResult.h"
#include "combat/InstantRay.h"
#include "combat/LightningBolt.h"
#include "combat/LightningChainWarhead.h"
#include "combat/Shootable.h"
#include "combat/Weapon.h"
#include "engine/io/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "hero/Hero.h"
#include "hero/HeroCamera.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/MainMenu.h"

namespace {

// Null covers two cases, no template under that name and a template whose root object lacks a T,
// so callers assert on the result before they read through it.
template <class T>
T* TemplateOf(const char* name) {
    engine::GameObject* root = engine::Templates::Get(name);
    return root ? root->GetComponent<T>() : nullptr;
}

class LineShotContentTest : public testing_support::EngineTest {};

TEST_F(LineShotContentTest, TheLineShotsCarryTheirLinesAndTheWeaponsAndTitleFindThem) {
    // Emptied first, so the error check further down judges only what is logged from this test's
    // own lookups onward.
    engine::Log::Clear();
    const auto* tracer = TemplateOf<zorvik::BulletTracer>("Projectiles.BulletTracer");
    // ASSERT rather than EXPECT, because the next lines dereference the pointer; the ray and the
    // bolt are guarded the same way.
    ASSERT_NE(tracer, nullptr);
    EXPECT_EQ(tracer->flipBookFrameCount, 4);
    EXPECT_TRUE(tracer->lineRenderer);
    const auto* ray = TemplateOf<zorvik::InstantRay>("Projectiles.InstantRay");
    ASSERT_NE(ray, nullptr);
    EXPECT_TRUE(ray->lineRenderer);
    EXPECT_GT(ray->startAlpha.Length(), 0);
    const auto* bolt = TemplateOf<zorvik::LightningBolt>("Projectiles.LightningBolt");
    ASSERT_NE(bolt, nullptr);
    EXPECT_TRUE(bolt->lineRenderer);
    EXPECT_EQ(bolt->lineRenderer->pointSpace, engine::Space::World);
    EXPECT_NE(TemplateOf<zorvik::LightningChainWarhead>("Warheads.LightningChain"), nullptr);
    // Stands after the four lookups above, so an error naming an "Actors/" path that they log is
    // caught here.
    EXPECT_FALSE(Logged("Actors/", engine::LogLevel::Error)) << "the tuned numbers read cleanly";

    // Projectile and warhead are held by base class, so one table can take tracers, rays and bolts
    // alike.
    struct Case {
        const char* weapon;
        const zorvik::Projectile* projectile;
        const zorvik::Warhead* warhead;
    };
    // Pistol and rifle share one tracer and one warhead; the other two guns each have their own
    // pair.
    const Case cases[] = {
        {"Weapons.Pistol", tracer, TemplateOf<zorvik::Warhead>("Warheads.CameraRay")},
        {"Weapons.Rifle", tracer, TemplateOf<zorvik::Warhead>("Warheads.CameraRay")},
        {"Weapons.RayGun", ray, TemplateOf<zorvik::CameraRayExplosionWarhead>("Warheads.CameraRayExplosion")},
        {"Weapons.LightningGun", bolt, TemplateOf<zorvik::LightningChainWarhead>("Warheads.LightningChain")},
    };
    for (const Case& c : cases) {
        const auto* weapon = TemplateOf<zorvik::Weapon>(c.weapon);
        ASSERT_NE(weapon, nullptr) << c.weapon;
        // Compares addresses: the weapon must refer to the very template object found by name, and
        // a copy with equal values would fail.
        EXPECT_EQ(weapon->projectile.Get(), c.projectile) << c.weapon;
        EXPECT_EQ(weapon->warhead.Get(), c.warhead) << c.weapon;
    }
    const auto* title = TemplateOf<zorvik::MainMenu>("MainMenu");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->lightningEffect.Get(), TemplateOf<zorvik::LightningBolt>("Effects.TitleLightning"));
}

// Each pass equips one gun, checks that it is in hand, listens on its dummy, then holds a touch
// there until an impact arrives and compares that impact's type.
TEST_F(LineShotContentTest, TheHerosRayGunAndLightningGunHitTheTargetHeHoldsHisFingerOn) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    zorvik::Hero* hero = zorvik::Hero::GetHero();
    ASSERT_NE(hero, nullptr);
    // The range opens with him standing idle; in cover he may shoot.
    hero->TriggerAnimationState(zorvik::HeroAnimationStates::CoverStand, 0.0f, 0.0f);
    // The item is matched against the name of the weapon item's game object, the dummy against an
    // object name in the loaded scene.
    struct Case {
        const char* item;
        const char* dummy;
        zorvik::ImpactType type;
    };
    const Case cases[] = {{"Zap", "TargetDummy1", zorvik::ImpactType::Plasma},
                          {"LightningRifle", "TargetDummy2", zorvik::ImpactType::Lightning}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Stays null if no weapon item bears the name, which the assert after the loop turns into
        // a failure before Equip is called.
        zorvik::WeaponItem* item = nullptr;
        for (zorvik::WeaponItem* weapon : zorvik::LoadoutManager::weaponItems)
            if (weapon->GetGameObject()->GetName() == c.item) item = weapon;
        ASSERT_NE(item, nullptr);
        item->Equip(false, false);
        RunFrames(30);
        ASSERT_NE(hero->Weapon(), nullptr);
        // Confirms the change of gun through its projectile template, so a gun with another
        // projectile left over from the previous pass is noticed before any shot counts.
        ASSERT_EQ(hero->Weapon()->projectile.Get(), item->weaponTemplate->projectile.Get());

        engine::GameObject* dummy = engine::GameObject::Find(c.dummy);
        ASSERT_NE(dummy, nullptr);
        zorvik::Shootable* target = dummy->GetComponent<zorvik::Shootable>();
        ASSERT_NE(target, nullptr);
        std::vector<zorvik::ImpactType> hits;
        // Added before the finger goes down, so the first shot cannot land unheard.
        target->onImpact.Add(nullptr, [&hits](const zorvik::ImpactResult& r) { hits.push_back(r.impactInfo.type); });
        // Hold a finger on it: the hero aims there and fires by himself.
        const engine::Camera* aim = zorvik::HeroCamera::Instance()->cameraNode.Get();
        engine::Vector3 at = aim->WorldToScreenPoint(target->Collider->BoundsCenter());
        TouchDown(0, {at.x, at.y});
        // Ends at the first recorded impact or after 240 frames, which is 4 s at 60 frames a
        // second.
        for (int frame = 0; frame < 240 && hits.empty(); ++frame) {
            RunFrame();
            // The camera follows him: the finger stays on the target's picture.
            at = aim->WorldToScreenPoint(target->Collider->BoundsCenter());
            TouchMove(0, {at.x, at.y}, {0.0f, 0.0f});
        }
        // Lifted before the asserts, since a failing ASSERT leaves the test body at once, and the
        // next pass presses finger 0 anew.
        TouchUp(0, {at.x, at.y});
        RunFrames(2);
        // Must stay an ASSERT: calling front() on an empty vector is undefined.
        ASSERT_FALSE(hits.empty()) << "no shot reached it";
        // Only the first impact decides; later ones, such as those from the two frames after
        // release, are recorded but not compared.
        EXPECT_EQ(hits.front(), c.type);
    }
}

}  // namespace
