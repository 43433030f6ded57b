/*
 * Checks how a hero's voice lines and foley are chosen from layered sound sets. One merged set
 * starts from the default lines and takes over what worn armour pieces fill in; the other starts
 * from the default environment and takes over what a zone fills in. The tests raise hero, armour
 * and level events or call the controller directly, then read the voice source, the merged sets or
 * the live sound instances. A change of worn pieces reaches the merged set only after the
 * armour-changed event.
 */
#include "hero/HeroAudioController.h"

#include "audiofx/AudioController.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroAudio.h"
#include "hero/ProxyHeroAudio.h"
#include "engine/physics/BoxCollider.h"
#include "levels/LevelController.h"
#include "support/EngineTest.h"

namespace {

using zorvik::HeroAudio;
using zorvik::HeroAudioController;

// The clip lengths matter to the tests: the four default clips last one second and the landing
// clip half a second, and the waits between checks are set to outlast them.
class HeroAudioControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RunFrames(3);
        mixer = engine::AudioMixer::Create("Mixer");
        auto* defaults = engine::World::CreateAsset<zorvik::SoundEffectDefinition>("Defaults");
        engine::GameObject* root = engine::GameObject::Create("AudioRoot");
        // The root stays inactive until the default source settings and the 2D source are
        // assigned, so both are in place when it is activated.
        root->SetActive(false);
        root->AddComponent<zorvik::AudioController>()->defaultAudioSourceSettings = defaults;
        root->AddComponent<zorvik::SoundEffectManager>()->audioSource2D = root->AddComponent<engine::AudioSource>();
        root->SetActive(true);
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();

        sets = engine::GameObject::Create("Sets");
        defaultSet = sets->AddComponent<HeroAudio>();
        // Only the first entry spells out std::pair; it fixes the element type, which lets the
        // later entries use bare braces.
        for (auto [field, name] : {std::pair{&defaultSet->hurt, "Hurt"}, {&defaultSet->jump, "Jump"}, {&defaultSet->rest, "Rest"},
                                   {&defaultSet->jumpFoley, "JumpFoley"}})
            *field = Clip(name, 1.0f);
        environmentSet = sets->AddComponent<HeroAudio>();
        environmentSet->landing = Clip("Landing", 0.5f);
        environmentSet->footsteps = Definition("Steps");

        engine::GameObject* heroObject = engine::GameObject::Create("Hero");
        // Held inactive while hero, armour, sets, source and mixer groups are wired to each other,
        // so activation meets a complete object.
        heroObject->SetActive(false);
        armour = heroObject->AddComponent<zorvik::HeroArmourController>();
        hero = heroObject->AddComponent<zorvik::Hero>();
        hero->ArmourController = armour;
        armour->hero = hero;
        engine::GameObject* voice = engine::GameObject::Create("HeroAudio");
        voice->GetTransform()->SetParent(heroObject->GetTransform(), false);
        audio = voice->AddComponent<HeroAudioController>();
        audio->audioSource = voice->AddComponent<engine::AudioSource>();
        audio->defaultAudio = defaultSet;
        audio->defaultEnvironementAudio = environmentSet;
        audio->sfxMixer = mixer->AddGroup("SFX");
        audio->uiMixer = mixer->AddGroup("UI");
        heroObject->SetActive(true);
        hero->heroAudio = audio;
        RunFrame();
    }

    static engine::AudioClip* Clip(const std::string& name, float length) { return engine::AudioClip::Create(name, length); }
    static zorvik::SoundEffectDefinition* Definition(const std::string& name) {
        auto* definition = engine::World::CreateAsset<zorvik::SoundEffectDefinition>(name);
        definition->clips.emplace_back(Clip(name + "Clip", 0.2f));
        return definition;
    }
    // A source that has stopped but still holds its clip counts as silent, and so does one that
    // plays without a clip.
    std::string Line() const {
        const engine::AudioSource* source = audio->audioSource.Get();
        return source->IsPlaying() && source->clip ? source->clip->GetName() : std::string("silent");
    }

    engine::AudioMixer* mixer = nullptr;
    engine::GameObject* sets = nullptr;
    HeroAudio* defaultSet = nullptr;
    HeroAudio* environmentSet = nullptr;
    zorvik::Hero* hero = nullptr;
    zorvik::HeroArmourController* armour = nullptr;
    HeroAudioController* audio = nullptr;
};

TEST_F(HeroAudioControllerTest, AForcedLineCutsTheCurrentOneAndAnUnforcedLineWaitsForSilence) {
    armour->onLostArmour.Raise();
    EXPECT_EQ(Line(), "Hurt");
    hero->onJump.Raise();
    EXPECT_EQ(Line(), "Jump") << "the jump cuts the hurt line";
    hero->onTriggerAnimationState.Raise(zorvik::HeroAnimationStates::CoverStand);
    EXPECT_EQ(Line(), "Jump") << "the rest line is dropped while a line plays";
    // Outlasts the one-second jump clip. The silence that follows also shows that the refused rest
    // line was not queued for later.
    RunSeconds(1.1);
    ASSERT_EQ(Line(), "silent");
    hero->onTriggerAnimationState.Raise(zorvik::HeroAnimationStates::Run);
    EXPECT_EQ(Line(), "silent") << "only cover rests";
    hero->onTriggerAnimationState.Raise(zorvik::HeroAnimationStates::CoverStand);
    EXPECT_EQ(Line(), "Rest");

    // Emptying the default set alone is not enough: the armour event has to rebuild the merged set
    // before the hurt line is really gone. No time passes after the rest line starts, so the
    // silence comes from the forced request and not from the clip running out.
    defaultSet->hurt.Reset();
    armour->onArmourChanged.Raise();
    audio->OnHurt();
    EXPECT_EQ(Line(), "silent") << "a forced line missing from the set stops the current one and plays nothing";
}

TEST_F(HeroAudioControllerTest, WornPiecesOverrideOnlyTheLinesTheyFillUntilTheNextArmourChange) {
    auto* pieceSet = sets->AddComponent<HeroAudio>();
    // Only the hurt line is filled, so the jump line must still come from the default set.
    pieceSet->hurt = Clip("RoboHurt", 1.0f);
    auto* piece = engine::GameObject::Create("Piece")->AddComponent<zorvik::ArmourPiece>();
    piece->heroAudio = pieceSet;
    armour->armourPieces[static_cast<size_t>(zorvik::ArmourPieceId::Kevlar)] = piece;
    armour->onArmourChanged.Raise();
    EXPECT_EQ(audio->costumeAudio->hurt.Get(), pieceSet->hurt.Get());
    EXPECT_EQ(audio->costumeAudio->jump.Get(), defaultSet->jump.Get());

    // Emptying the slot raises no event, so the merged set keeps the piece's line until the armour
    // event below.
    armour->armourPieces[static_cast<size_t>(zorvik::ArmourPieceId::Kevlar)].Reset();
    EXPECT_EQ(audio->costumeAudio->hurt.Get(), pieceSet->hurt.Get()) << "kept until the look is rebuilt";
    armour->onArmourChanged.Raise();
    EXPECT_EQ(audio->costumeAudio->hurt.Get(), defaultSet->hurt.Get());
}

TEST_F(HeroAudioControllerTest, EachZoneStartsAgainFromTheDefaultEnvironment) {
    auto* zone = sets->AddComponent<HeroAudio>();
    zone->footsteps = Definition("Gravel");
    audio->SetEnvironmentAudio(zone);
    EXPECT_EQ(audio->environementAudio->footsteps.Get(), zone->footsteps.Get());
    EXPECT_EQ(audio->environementAudio->landing.Get(), environmentSet->landing.Get());
    // Null drops the zone, and its gravel footsteps must not survive into the rebuilt set.
    audio->SetEnvironmentAudio(nullptr);
    EXPECT_EQ(audio->environementAudio->footsteps.Get(), environmentSet->footsteps.Get());

    engine::GameObject* volume = engine::GameObject::Create("Zone");
    auto* trigger = volume->AddComponent<engine::BoxCollider>();
    volume->AddComponent<zorvik::ProxyHeroAudio>()->heroAudio = zone;
    // The trigger callback is called by hand, so no physics step or real overlap is needed. The
    // zone's set is reached through the proxy component on the collider's object.
    hero->OnTriggerEnter(trigger);
    EXPECT_EQ(audio->environementAudio->footsteps.Get(), zone->footsteps.Get()) << "the hero walked into the zone";
}

TEST_F(HeroAudioControllerTest, LandingFoleyScalesWithTheFallSpeedAndAFootstepPlaysBothSets) {
    // The volume matches fall speed divided by 10, capped at 1: a speed of 5 gives 0.5, 10 gives
    // 1, and 25 would give 2.5 but stays at 1.
    struct Case {
        float velocity, volume;
    } cases[] = {{-5.0f, 0.5f}, {-10.0f, 1.0f}, {-25.0f, 1.0f}};
    for (const Case& c : cases) {
        audio->OnLanded(c.velocity);
        const zorvik::SoundEffectInstance* voice = nullptr;
        // The landing voice is found by its clip among the playing instances, since OnLanded's
        // result is not used here.
        for (const auto& instance : zorvik::SoundEffectManager::SoundInstances())
            if (instance && instance->AudioSource() && instance->AudioSource()->IsPlaying() &&
                instance->AudioSource()->clip.Get() == environmentSet->landing.Get())
                voice = instance.Get();
        ASSERT_NE(voice, nullptr);
        EXPECT_FLOAT_EQ(voice->AudioSource()->volume, c.volume) << c.velocity;
        // Longer than the half-second landing clip, so the next case cannot pick up this case's
        // voice.
        RunSeconds(0.6);
    }
    // Written straight into the merged set, with no armour event afterwards, as a rebuild would
    // replace it. One footstep must then start one voice for the boots and one for the ground.
    audio->costumeAudio->footsteps = Definition("Boots");
    hero->onFootstep.Raise(0);
    EXPECT_EQ(zorvik::SoundEffectManager::GetVoiceCount(audio->costumeAudio->footsteps.Get()), 1);
    EXPECT_EQ(zorvik::SoundEffectManager::GetVoiceCount(environmentSet->footsteps.Get()), 1);
}

TEST_F(HeroAudioControllerTest, TheVoiceGoesToTheUIGroupAfterALevelEndsAndBackAtTheNextStart) {
    zorvik::LevelController::onLevelComplete.Raise();
    EXPECT_EQ(audio->audioSource->outputAudioMixerGroup.Get(), audio->uiMixer.Get());
    zorvik::LevelController::onLevelStart.Raise();
    EXPECT_EQ(audio->audioSource->outputAudioMixerGroup.Get(), audio->sfxMixer.Get());
    // Abort is raised after a start has moved the voice back to the SFX group, so the UI group
    // seen here cannot be left over from the completed level.
    zorvik::LevelController::onLevelAbort.Raise();
    EXPECT_EQ(audio->audioSource->outputAudioMixerGroup.Get(), audio->uiMixer.Get());
}

}  // namespace
