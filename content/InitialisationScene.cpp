// Build scene 1: the initialisation controller and its list of long-lived managers, in the order
// they are created. The save manager comes first so that every later manager finds the save loaded,
// the server clock and the session count right after it;
// the quality settings follow the time controller so that the frame rate and physics step are in
// place before anything else runs, and the shader ids are resolved before the UI uses them. The level
// registry is built before the UI, whose buttons read the selected level. The daily store picks from
// the loadout registry's weapons, so it comes right after it. The survival levels' prizes are cases
// of the reward case manager. The special offers come last: their offers sell the loadout's weapons
// and the wallet's currency packs.
#include "core/startup/InitialisationController.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "engine/core/Statics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"

namespace {

constexpr const char* kOrder[] = {
    "LoadSaveManager",       "UnbiasedTime",        "SessionManager",      "RateGamePrompt",
    "PlayFabManager",        "FacebookManager",     "LocalisationManager",
    "TimeController",        "QualitySettingsManager", "ShaderManager",    "InputManager",
    "ObjectPoolManager",     "PhysicsManager",      "LayerManager",        "LevelController",
    "GameModeController",    "MissionObjectivesManager", "HeroRatingManager",
    "UIManagers",            "LoadingController",   "UIFlowController",    "LoadoutManager",
    "DailyBlueprintItemsManager",
    "AnalyticsManager",      "RewardCaseManager",   "SurvivalLevels",
    "AudioController",       "SharedParticleManager",
    "VirtualCurrencyManager", "BillingManager",     "EnergyManager",       "AdManager",
    "RewardedVideoRewardManager",
    "DebugTarloZorvik",      "DebugSoakTest",
    "CurrencyPacks",         "SpecialOffers",
};

// Registered at the first reset, once every static table of the game exists; the scene and template
// tables keep what is registered then across later resets.
const engine::Statics::Registration content{"Content.InitialisationScene", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::SceneManager::Register(zorvik::SceneHelper::Name(zorvik::Scene::InitialisationScene), [](engine::Scene&) {
        engine::GameObject* root = engine::GameObject::Create("InitialisationController");
        auto* controller = root->AddComponent<zorvik::InitialisationController>();
        for (const char* name : kOrder) {
            zorvik::InitialisationParameters entry;
            entry.template_ = engine::Templates::Get(name);
            entry.singleton = true;
            entry.activated = true;
            controller->initialisationOrder.push_back(entry);
        }
    });
}, -100};

}  // namespace
