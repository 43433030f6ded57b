// The hero of the booted first level: dressed by its costume in full armour, its voice sets filled,
// and a hit that sends the helmet flying.
#include "audiofx/RendererExtra.h"
#include "audiofx/SoundEffectDefinition.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "combat/ImpactResult.h"
#include "combat/Shootable.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/Constants.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroAudio.h"
#include "hero/HeroAudioController.h"
#include "hero/ProxyHeroAudio.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using BootHeroTest = testing_support::EngineTest;

// One hit splits the test in two: armour level, helmet and hurt voice are checked as the level
// starts, then again after the impact, where the level falls from 3 to 2.
TEST_F(BootHeroTest, TheRangeHeroWearsFullArmourAndLosesItsHelmetToAHit) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    zorvik::Hero* hero = zorvik::Hero::GetHero();
    ASSERT_NE(hero, nullptr);
    zorvik::HeroArmourController* armour = hero->ArmourController.Get();
    ASSERT_NE(armour, nullptr);
    EXPECT_EQ(armour->ArmourLevel(), 3);
    // The array is indexed by the value of ArmourPieceId, so its order has to follow the enum.
    const zorvik::ArmourPiece* helmet = armour->armourPieces[static_cast<size_t>(zorvik::ArmourPieceId::Helmet)].Get();
    ASSERT_NE(helmet, nullptr);
    EXPECT_EQ(helmet->GetTransform()->GetParent(), hero->GetAttachPoint(zorvik::HeroAttachPointId::Helmet));
    // Guards the check above, which would also hold if the attach point were simply the hero's
    // root.
    EXPECT_NE(hero->GetAttachPoint(zorvik::HeroAttachPointId::Helmet), hero->GetTransform()) << "the model has the bone";
    int shownWigs = 0;
    // Entries may be null and are skipped; exactly one wig may be switched on.
    for (const auto& wig : armour->wigs)
        if (wig && wig->GetGameObject()->ActiveSelf()) ++shownWigs;
    EXPECT_EQ(shownWigs, 1);
    EXPECT_NE(hero->bodyRenderer->GetSharedMaterial(), nullptr);

    const zorvik::HeroAudioController* audio = hero->heroAudio.Get();
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(audio->costumeAudio.Get(), nullptr);
    // Compares which hurt object each set refers to, not its contents. With the helmet on they
    // differ; after the hit they must be the same one.
    EXPECT_NE(audio->costumeAudio->hurt.Get(), audio->defaultAudio->hurt.Get()) << "the helmet muffles the hurt line";
    EXPECT_NE(audio->environementAudio->footsteps.Get(), nullptr);
    EXPECT_NE(engine::GameObject::FindObjectOfType<zorvik::ProxyHeroAudio>(), nullptr) << "the range has a sound zone";

    // Raises the impact event directly with a default result, so no shot or aim is involved. No
    // frame runs afterwards, so the checks below rely on the listeners having done their work
    // within this call.
    armour->shootable->onImpact.Raise(zorvik::ImpactResult{});
    EXPECT_EQ(armour->ArmourLevel(), 2);
    EXPECT_TRUE(hero->IsInvulnerable());
    // The pool counts by template, so 1 means a single flying helmet was taken for the one hit.
    EXPECT_EQ(zorvik::ObjectPoolManager::GetAllocatedCount(engine::Templates::Get("Hero.HelmetFlyOff")), 1);
    EXPECT_EQ(audio->costumeAudio->hurt.Get(), audio->defaultAudio->hurt.Get()) << "the helmet's voice left with it";
}

}  // namespace
