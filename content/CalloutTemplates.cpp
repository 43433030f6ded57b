// The kill-award callouts of the levels: one template per award, each a title and a counter label
// placed by distance, put back in the pool when its short show is over, and the manager every
// level scene holds that hands them to the award logic.
#include <initializer_list>
#include <string>
#include <vector>

#include "core/runtime/RecycleObject.h"
#include "engine/core/Statics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "screens/Callout.h"
#include "screens/CalloutManager.h"
#include "ui/localisation/LocalisedRichText.h"

namespace content {

namespace {

constexpr float kShowSeconds = 1.5f;

struct Award {
    const char* name;
    const char* title;
    int priority = 0;
    int score = 0;
    int damage = 0;
    int multiplier = 0;
    bool cancelCombo = false;
    const char* subtitle = nullptr;
};

// Lists run from the smallest count up, as the award logic indexes them.
const std::vector<Award>& Awards() {
    static const std::vector<Award> awards{
        {"Callout.MultiKill2", "ID_CALLOUT_MULTIKILL2", 2, 100, 0, 1},
        {"Callout.MultiKill3", "ID_CALLOUT_MULTIKILL3", 3, 250, 0, 2},
        {"Callout.MultiKill4", "ID_CALLOUT_MULTIKILL4", 4, 500, 0, 3},
        {"Callout.HeadshotStreak", "ID_CALLOUT_HEADSHOTSTREAK", 2, 150, 0, 1},
        {"Callout.PowerShot1", "ID_CALLOUT_POWERSHOT1", 2, 100, 0, 1},
        {"Callout.PowerShot2", "ID_CALLOUT_POWERSHOT2", 3, 250, 0, 2},
        {"Callout.PowerShot3", "ID_CALLOUT_POWERSHOT3", 4, 500, 0, 3},
        {"Callout.ChainKill", "ID_CALLOUT_CHAINKILL", 2, 100, 0, 1},
        // Shown where an exploding prop sets off the next one.
        {"Callout.ChainReaction", "ID_CALLOUT_CHAINREACTION", 2, 100, 0, 1},
        {"Callout.RapidKill", "ID_CALLOUT_RAPIDKILL", 1, 50, 5, 0},
        {"Callout.QuickDraw", "ID_CALLOUT_QUICKDRAW", 1, 100, 0, 0},
        {"Callout.Juggle", "ID_CALLOUT_JUGGLE", 1, 100, 10, 0},
        {"Callout.Pinned", "ID_CALLOUT_PINNED", 1, 100, 10, 0},
        {"Callout.HatHit", "ID_CALLOUT_HATHIT", 1, 50, 0, 0},
        // Chickens are bonus targets.
        {"Callout.ChickenBonus", "ID_CALLOUT_BONUS", 1, 25, 0, 0},
        {"Callout.ChickenMulti2", "ID_CALLOUT_CHICKENMULTI2", 2, 100, 0, 1},
        {"Callout.ChickenMulti3", "ID_CALLOUT_CHICKENMULTI3", 3, 250, 0, 2},
        {"Callout.ChickenMulti4", "ID_CALLOUT_CHICKENMULTI4", 4, 500, 0, 3},
        {"Callout.ChickenCombo", "ID_CALLOUT_CHICKENCOMBO", 2, 100, 0, 1},
        {"Callout.ChickenBarrelKill", "ID_CALLOUT_BARRELKILL", 2, 150, 0, 1},
        {"Callout.FlameChicken", "ID_CALLOUT_FLAMECHICKEN", 2, 150, 0, 1},
        {"Callout.CriticalHit", "ID_CALLOUT_CRITICALHIT1", 1, 50, 0, 0},
        // Shown where the hero is hit during a combo; the hit ends the combo.
        {"Callout.ComboLost", "ID_CALLOUT_COMBOLOST1", 1, 0, 0, 0, true, "ID_CALLOUT_COMBOLOST2"},
        {"Callout.CloseShave", "ID_CALLOUT_CLOSESHAVE", 1, 100, 0, 0},
        // A bomb shot down in the air.
        {"Callout.Intercepted", "ID_CALLOUT_BONUS", 1, 50, 0, 0},
        // A hostage freed.
        {"Callout.Rescued", "ID_CALLOUT_RESCUED", 1, 100, 0, 0},
    };
    return awards;
}

engine::GameObject* Child(engine::GameObject& parent, const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent.GetTransform(), false);
    return go;
}

void BuildCallout(engine::GameObject& root, const Award& award) {
    engine::GameObject* label = Child(root, "Label");
    engine::GameObject* title = Child(*label, "Title");
    title->AddComponent<engine::RichText>();
    title->AddComponent<zorvik::LocalisedRichText>()->stringID = award.title;
    if (award.subtitle) {
        engine::GameObject* subtitle = Child(*label, "Subtitle");
        subtitle->GetTransform()->SetLocalPosition({0.0f, -1.5f, 0.0f});
        subtitle->AddComponent<engine::RichText>();
        subtitle->AddComponent<zorvik::LocalisedRichText>()->stringID = award.subtitle;
    }
    engine::GameObject* counter = Child(*label, "Counter");
    counter->GetTransform()->SetLocalPosition({0.0f, -1.5f, 0.0f});

    auto* callout = root.AddComponent<zorvik::Callout>();
    callout->priority = award.priority;
    callout->scoreAddition = award.score;
    callout->damageAddition = award.damage;
    callout->multiplierAddition = award.multiplier;
    callout->cancelCombo = award.cancelCombo;
    callout->distanceScaleTransforms.emplace_back(label->GetTransform());
    callout->counterText = counter->AddComponent<engine::RichText>();

    auto* recycle = root.AddComponent<zorvik::RecycleObject>();
    recycle->onEmitterLifetime = false;
    recycle->onSoundEnd = false;
    recycle->onTimeout = true;
    recycle->timeout = kShowSeconds;
}

zorvik::CalloutManager::Templates List(std::initializer_list<const char*> names) {
    zorvik::CalloutManager::Templates list;
    for (const char* name : names) list.emplace_back(engine::Templates::Get(name));
    return list;
}

// The level's "CalloutManager" template: which callout every kill award shows.
void BuildCalloutManager(engine::GameObject& managerObject) {
    auto* manager = managerObject.AddComponent<zorvik::CalloutManager>();
    manager->multiKill = List({"Callout.MultiKill2", "Callout.MultiKill3", "Callout.MultiKill4"});
    manager->headshotStreak = List({"Callout.HeadshotStreak"});
    manager->powerShot = List({"Callout.PowerShot1", "Callout.PowerShot2", "Callout.PowerShot3"});
    manager->chainKill = List({"Callout.ChainKill"});
    manager->rapidKill = List({"Callout.RapidKill"});
    manager->quickDraw = engine::Templates::Get("Callout.QuickDraw");
    manager->juggle = engine::Templates::Get("Callout.Juggle");
    manager->pinned = engine::Templates::Get("Callout.Pinned");
    manager->chickenMultiKillCallouts = List({"Callout.ChickenMulti2", "Callout.ChickenMulti3", "Callout.ChickenMulti4"});
    manager->chickenChainKillCallouts = List({"Callout.ChickenCombo"});
    manager->chickenBarrelKillCallout = engine::Templates::Get("Callout.ChickenBarrelKill");
    manager->chickenFlameCallout = engine::Templates::Get("Callout.FlameChicken");
    manager->criticalHit = engine::Templates::Get("Callout.CriticalHit");
    // The common awards are pooled up front so the first kills do not build objects.
    manager->preAllocate = List({"Callout.MultiKill2", "Callout.HeadshotStreak", "Callout.PowerShot1",
                                 "Callout.ChainKill", "Callout.RapidKill", "Callout.QuickDraw"});
}

// Registered before the template table takes its baseline, so resets keep them.
const engine::Statics::Registration registration{"Content.CalloutTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    for (const Award& award : Awards())
        engine::Templates::Register(award.name, [award](engine::GameObject& root) { BuildCallout(root, award); });
    engine::Templates::Register("CalloutManager", BuildCalloutManager);
}, -100};

}  // namespace

}  // namespace content
