// The long-lived managers that the initialisation scene creates, one template each; the UI template
// carries the input router with the main menu manager and the popup layer below it, so that the
// router can read the main manager's transitions, the back action on the Escape key, and the
// white-flash overlay in front of the UI camera, which has to outlive the scene loads it covers.
#include <string>

#include "audiofx/AudioListenerStack.h"
#include "audiofx/SharedParticleManager.h"
#include "audiofx/SoundEffectDefinition.h"
#include "core/prompts/RateGamePopup.h"
#include "core/startup/ApplicationVariables.h"
#include "core/prompts/TZNotificationManager.h"
#include "core/runtime/InputManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/runtime/PhysicsManager.h"
#include "core/runtime/QualitySettingsManager.h"
#include "core/runtime/ShaderManager.h"
#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "core/startup/AndroidExitGame.h"
#include "core/startup/DebugTarloZorvik.h"
#include "debug/DebugChangeWeapon.h"
#include "debug/DebugSoakTest.h"
#include "debug/DebugTimeControl.h"
#include "core/startup/LoadingController.h"
#include "core/time/SessionManager.h"
#include "core/time/FrameCounter.h"
#include "core/time/TimeController.h"
#include "core/time/UnbiasedTime.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioMixer.h"
#include "economy/BillingManager.h"
#include "economy/EnergyManager.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "online/AnalyticsManager.h"
#include "screens/ObjectiveNotification.h"
#include "ui/input/UIButton.h"
#include "ui/input/UIElement.h"
#include "ui/input/UIElementManager.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/FlashToWhiteUI.h"

namespace content {
void BuildActionCallout(engine::GameObject& object);
}

namespace {

using zorvik::Constants;


template <class T>
void RegisterSimple(const char* name) {
    engine::Templates::Register(name, [](engine::GameObject& root) { root.AddComponent<T>(); });
}

engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    return child;
}

// Registered at the first reset, once every static table of the game exists; the scene and template
// tables keep what is registered then across later resets.
const engine::Statics::Registration content{"Content.ManagerTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterSimple<zorvik::LoadSaveManager>("LoadSaveManager");
    RegisterSimple<zorvik::UnbiasedTime>("UnbiasedTime");
    RegisterSimple<zorvik::SessionManager>("SessionManager");
    // The prompt's long-lived state; "RateGamePopup" itself names the popup template.
    RegisterSimple<zorvik::RateGamePopup>("RateGamePrompt");
    RegisterSimple<zorvik::DebugTarloZorvik>("DebugTarloZorvik");
    // The soak tool with the weapon cycler it drives and the debug time keys; it disables itself
    // outside debug builds.
    engine::Templates::Register("DebugSoakTest", [](engine::GameObject& root) {
        auto* soak = root.AddComponent<zorvik::DebugSoakTest>();
        soak->targetPriortiy = 1.01f;
        soak->randomiseWeapons = true;
        soak->randomiseCostumes = true;
        soak->randomiseDamage = false;
        root.AddComponent<zorvik::DebugChangeWeapon>();
        root.AddComponent<zorvik::DebugTimeControl>();
    });
    engine::Templates::Register("LocalisationManager", [](engine::GameObject& root) {
        auto* manager = root.AddComponent<zorvik::LocalisationManager>();
        manager->globalStringsAsset = "Languages/Global";
        manager->defaultLanguageAsset = "Languages/en";
        manager->languages.push_back({zorvik::LocalisationManager::AlphabetType::Latin, "en_US", "en", "Languages/en"});
    });
    engine::Templates::Register("TimeController", [](engine::GameObject& root) {
        root.AddComponent<zorvik::TimeController>()->slowMotionSoundEffect =
            engine::Resources::Load<zorvik::SoundEffectDefinition>("SoundDefinitions/SlowMotion");
    });
    RegisterSimple<zorvik::QualitySettingsManager>("QualitySettingsManager");
    RegisterSimple<zorvik::ShaderManager>("ShaderManager");
    RegisterSimple<zorvik::InputManager>("InputManager");
    RegisterSimple<zorvik::ObjectPoolManager>("ObjectPoolManager");
    RegisterSimple<zorvik::PhysicsManager>("PhysicsManager");

    engine::Templates::Register("UIManagers", [](engine::GameObject& root) {
        auto* router = root.AddComponent<zorvik::UIElementManager>();

        engine::GameObject* menus = Child(root, "UIMenuManager");
        engine::GameObject* cameraObject = Child(*menus, "UICamera");
        cameraObject->GetTransform()->SetLocalPosition({0.0f, 0.0f, -10.0f});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        // The listener of last resort: menus always hear through it when no level camera does.
        cameraObject->AddComponent<engine::AudioListener>();
        cameraObject->AddComponent<zorvik::AudioListenerStack>()->stackPriority = 0;
        auto* source = menus->AddComponent<engine::AudioSource>();
        if (const auto* mixer = engine::Resources::Load<engine::AudioMixer>("Audio/MainMixer"))
            source->outputAudioMixerGroup = mixer->FindGroup("UI");
        auto* main = menus->AddComponent<zorvik::UIMenuManager>();
        main->mainUIMenuManager = true;
        main->menuTransform = menus->GetTransform();
        main->mainUICamera = camera;
        main->AudioSource = source;
        for (const char* name : {Constants::Menus::LoadingMenu, Constants::Menus::MainMenu,
                                 Constants::Menus::HUDSimpleMenu, Constants::Menus::HUDMenu,
                                 Constants::Menus::PauseMenu, Constants::Menus::ArmouryMenu,
                                 Constants::Menus::LevelMapMenu, Constants::Menus::TallyMenu,
                                 Constants::Menus::ContinueMenu, Constants::Menus::SurvivalMenu,
                                 Constants::Menus::SurvivalLoadingMenu, Constants::Menus::SurvivalProgressTally,
                                 Constants::Menus::LanguageLoadingMenu, Constants::Menus::CostumeMenu})
            main->menusTemplates.emplace_back(engine::Templates::Get(name));
        router->uiMenuManager = main;
        content::BuildActionCallout(*Child(*menus, "ActionCallout"));
        // The frame-rate label of debug builds, in the top corner over every screen.
        engine::GameObject* frames = Child(*menus, "FrameCounter");
        frames->SetLayer(engine::Layers::NameToLayer(Constants::Layers::UI));
        frames->GetTransform()->SetLocalPosition({5.6f, 4.2f, 0.0f});
        frames->AddComponent<zorvik::FrameCounter>()->text = frames->AddComponent<engine::RichText>();
        // Touches go to the popups and the menus through the UI camera, a popup first.
        const uint32_t popupMask = engine::Layers::Mask(engine::Layers::NameToLayer(Constants::Layers::UIPopup));
        const uint32_t menuMask = engine::Layers::Mask(engine::Layers::NameToLayer(Constants::Layers::UI));
        router->inputCameras.push_back({camera, "", popupMask | menuMask, true});
        // The level map's nodes, through the map's own camera in the menu scene.
        const uint32_t mapMask = engine::Layers::Mask(engine::Layers::NameToLayer(Constants::Layers::Default));
        router->inputCameras.push_back({nullptr, Constants::Tags::MapCamera, mapMask, false});
        router->priorityLayers = {popupMask};
        // A disabled button moves to the layer that no camera or touch sees.
        router->disabledUILayer = engine::Layers::Mask(engine::Layers::NameToLayer(Constants::Layers::Disabled));

        engine::GameObject* popups = Child(root, "UIPopupManager");
        auto* layer = popups->AddComponent<zorvik::UIMenuManager>();
        layer->mainUIMenuManager = false;
        layer->preInstanceMenus = false;
        layer->menuTransform = popups->GetTransform();
        for (const char* name :
             {Constants::Popups::GenericPopup, Constants::Popups::SettingsPopupInGame, Constants::Popups::SettingsPopup,
              Constants::Popups::RateGamePopup, Constants::Popups::NotEnoughCurrencyOptionsPopup,
              Constants::Popups::NotEnoughCurrencyPopup, Constants::Popups::HeroRatingPopup,
              Constants::Popups::StartLevelPopup, Constants::Popups::LevelLockedPopup, Constants::Popups::LanguagePopup,
              Constants::Popups::AccountPopup, Constants::Popups::WeaponOfferPopup, Constants::Popups::FreeOfferPopup,
              Constants::Popups::CrateRewardPopup, Constants::Popups::CrateRewardSummaryPopup,
              Constants::Popups::CaseItemPopup, Constants::Popups::WeaponItemPopup,
              Constants::Popups::WeaponUpgradePopup, Constants::Popups::LeaderboardPopup,
              Constants::Popups::LeaderboardPrizePopup, Constants::Popups::LeaderboardConsolationPopup,
              Constants::Popups::DailyBlueprintsPopup, Constants::Popups::StorePopup})
            layer->menusTemplates.emplace_back(engine::Templates::Get(name));
        layer->menusTemplates.emplace_back(engine::Templates::Get(Constants::Popups::RewardDoublerUpsellPopup));
        // Behind every popup, over the menus: the touches no popup takes end here while one is up.
        // Far back and wide, so that it fills the view behind whatever a popup holds.
        engine::GameObject* blocker = Child(*popups, "PopupInputBlocker");
        blocker->GetTransform()->SetLocalPosition({0.0f, 0.0f, 500.0f});
        blocker->SetLayer(engine::Layers::NameToLayer(Constants::Layers::UIPopup));
        blocker->AddComponent<engine::BoxCollider>()->SetSize({4000.0f, 4000.0f, 0.1f});
        blocker->AddComponent<zorvik::UIElement>();
        blocker->SetActive(false);
        popups->AddComponent<zorvik::UIPopupMananger>()->inputBlocker = blocker;

        // The back action: asks before quitting, and is ignored while a popup is up.
        engine::GameObject* back = Child(root, "BackAction");
        auto* exitGame = back->AddComponent<zorvik::AndroidExitGame>();
        auto* backButton = back->AddComponent<zorvik::UIButton>();
        backButton->enableKeyCode = true;
        backButton->keyCode = engine::KeyCode::Escape;
        // A key press fires the down and up events; the action follows the release, as a tap would.
        zorvik::Invoker::Listener quit;
        quit.listener = back;
        quit.subListener = exitGame;
        quit.subListenerTypeName = "AndroidExitGame";
        quit.methodName = quit.methodNameSimple = "QuitApp";
        backButton->onUpEvent.listeners.push_back(quit);

        // Just behind the UI camera's near plane, over the menus and the popups.
        engine::GameObject* flash = Child(*cameraObject, "FlashToWhite");
        flash->SetLayer(engine::Layers::NameToLayer(Constants::Layers::UIOverlay));
        flash->GetTransform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
        auto* overlay = flash->AddComponent<engine::MeshRenderer>();
        overlay->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("FlashToWhite"));
        overlay->SetEnabled(false);
        auto* white = flash->AddComponent<zorvik::FlashToWhiteUI>();
        white->Renderer = overlay;
        white->blendCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

        // The objective banner: its Show clip holds isShowing up for the time it is on screen.
        engine::GameObject* bannerObject = Child(root, "ObjectiveNotification");
        auto* banner = bannerObject->AddComponent<zorvik::ObjectiveNotification>();
        banner->objectiveText = Child(*bannerObject, "Objective")->AddComponent<engine::RichText>();
        banner->completedObjectiveText = Child(*bannerObject, "ObjectiveComplete")->AddComponent<engine::RichText>();
        banner->prizeText = Child(*bannerObject, "Prize")->AddComponent<engine::RichText>();
        engine::AnimationClip* hidden = engine::AnimationClip::Create("ObjectiveNotificationHidden", 0.1f);
        engine::AnimationClip* show = engine::AnimationClip::Create("ObjectiveNotificationShow", 3.0f);
        show->SetCurve({"", "ObjectiveNotification", "isShowing"}, [](float t) { return t < 2.75f ? 1.0f : 0.0f; });
        engine::AnimatorController* bannerController = engine::AnimatorController::Create("ObjectiveNotificationController");
        bannerController->AddState("Hidden", hidden);
        bannerController->AddState("Show", show);
        banner->animator = bannerObject->AddComponent<engine::Animator>();
        banner->animator->SetController(bannerController);
        root.AddComponent<zorvik::TZNotificationManager>()->objectiveNotification = banner;
    });

    RegisterSimple<zorvik::LevelController>("LevelController");
    RegisterSimple<zorvik::GameModeController>("GameModeController");
    RegisterSimple<zorvik::LoadingController>("LoadingController");
    RegisterSimple<zorvik::UIFlowController>("UIFlowController");
    engine::Templates::Register("AnalyticsManager", [](engine::GameObject& root) {
        root.AddComponent<zorvik::AnalyticsManager>()->appVariables =
            engine::Resources::Load<zorvik::ApplicationVariables>("Settings/ApplicationVariables");
    });
    // Price text materials, indexed gems 0, coins 1, energy 2.
    engine::Templates::Register("VirtualCurrencyManager", [](engine::GameObject& root) {
        auto* manager = root.AddComponent<zorvik::VirtualCurrencyManager>();
        auto material = [](const std::string& name) {
            auto* made = engine::World::CreateAsset<engine::Material>();
            made->SetName(name);
            return made;
        };
        for (const char* currency : {"Gems", "Coins", "Energy"}) {
            const std::string name = std::string("CurrencyText") + currency;
            manager->currencyMaterials.emplace_back(material(name));
            manager->currencyOnTopMaterials.emplace_back(material(name + "OnTop"));
        }
    });
    RegisterSimple<zorvik::BillingManager>("BillingManager");
    RegisterSimple<zorvik::EnergyManager>("EnergyManager");
    RegisterSimple<zorvik::SharedParticleManager>("SharedParticleManager");
}, -100};

}  // namespace
