// The two popups of a settled survival round: "LeaderboardPrizePopup", which shows the prize case
// with the player's place and round and opens it on collecting, and "LeaderboardConsolationPopup",
// which pays the consolation coins with a burst of flying coins.
#include <string>

#include "audiofx/SoundEffectDefinition.h"
#include "content/InterfaceMaterials.h"
#include "content/MenuBuilders.h"
#include "content/ObjectBuilders.h"
#include "core/save/Constants.h"
#include "debug/DebugSoakTestButton.h"
#include "enemies/Coin.h"
#include "engine/core/Statics.h"
#include "engine/math/Bounds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "items/WeaponUIMount.h"
#include "online/LeaderboardConsolationPopup.h"
#include "online/LeaderboardPrizePopup.h"
#include "ui/localisation/LocalisedRichText.h"
#include "ui/menus/UIMenu.h"

namespace {

using content::Child;
using zorvik::Constants;

// Builds two popups on the same plan: a heading, labels for place and round, a middle part and a
// collect button, followed by the sound and the layer. The prize popup's middle part is an icon
// mount, while the consolation popup has wrapped text, a spawn point and a coin template. Their
// buttons name the handler as text, so renaming OnCollect or a popup class means changing those
// strings as well. Both builders are registered together, once.
constexpr float kHeadingSize = 0.5f;
constexpr float kTextSize = 0.4f;

// Asked for whenever a popup is built and not at registration, so registering the builders does
// not depend on the sound resources.
zorvik::SoundEffectDefinition* PopOnSound() {
    return engine::Resources::Load<zorvik::SoundEffectDefinition>("SoundDefinitions/LightningStrike");
}

// Sets the object itself and then each child in turn, so whole subtrees such as the icon mount end
// up on one layer.
void SetLayerInChildren(engine::GameObject& root, int layer) {
    root.SetLayer(layer);
    engine::Transform* transform = root.GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) SetLayerInChildren(*transform->GetChild(i)->GetGameObject(), layer);
}

// For wording that comes from a string key. Labels that the popup holds a reference to, such as
// positionText, are made with MenuLabel directly and get no key.
void Caption(engine::GameObject& parent, const char* name, const char* key, float size, const engine::Vector3& at) {
    content::MenuLabel(parent, name, size, at)->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID = key;
}

// Searches from the object passed in, so callers give the button's own parent. A name that is not
// found is skipped without an error.
void SoakButton(engine::GameObject& root, const char* name) {
    if (engine::Transform* button = root.GetTransform()->Find(name))
        button->GetGameObject()->AddComponent<zorvik::DebugSoakTestButton>();
}

// Builds the chain IconMount, Mount, then Primary and Secondary side by side under Mount. The
// component sits on the outermost object and refers to the three inner transforms, so moving Mount
// carries both icon positions with it.
zorvik::WeaponUIMount* CaseMount(engine::GameObject& parent, const engine::Vector3& at) {
    engine::GameObject* go = Child(parent, "IconMount", at);
    auto* mount = go->AddComponent<zorvik::WeaponUIMount>();
    engine::GameObject* anchor = Child(*go, "Mount");
    mount->mount = anchor->GetTransform();
    mount->primaryMount = Child(*anchor, "Primary")->GetTransform();
    mount->secondaryMount = Child(*anchor, "Secondary")->GetTransform();
    mount->iconBounds = engine::Bounds({}, {1.6f, 1.6f, 1.6f});
    // Both materials are loaded by name while the popup is being built, so the interface materials
    // must have been registered by then.
    mount->outlineMaterial = content::InterfaceMaterial("Outline");
    mount->blueprintMaterial = content::InterfaceMaterial("Blueprint");
    return mount;
}

void BuildPrizePopup(engine::GameObject& root) {
    content::AddMenu(root, 0.2f, 0.2f);
    auto* popup = root.AddComponent<zorvik::LeaderboardPrizePopup>();
    engine::GameObject* content = Child(root, "Content");
    Caption(*content, "Heading", "ID_LEADERBOARD_PRIZE_POPUP_HEADING", kHeadingSize, {0.0f, 2.6f, -0.02f});
    popup->positionText = content::MenuLabel(*content, "PositionText", kTextSize, {0.0f, 2.0f, -0.02f});
    popup->modeRound = content::MenuLabel(*content, "ModeRound", kTextSize, {0.0f, 1.5f, -0.02f});
    popup->mount = CaseMount(*content, {0.0f, 0.3f, -0.1f});
    Caption(*content, "PrizePrefix", "ID_LEADERBOARD_PRIZE_POPUP_PRIZE_PREFIX", kTextSize, {0.0f, -0.9f, -0.02f});
    popup->prizeText = content::MenuLabel(*content, "PrizeText", kHeadingSize, {0.0f, -1.4f, -0.02f});
    content::MenuButton(*content, "CollectButton", {0.0f, -2.2f, 0.0f}, popup, "LeaderboardPrizePopup", "OnCollect",
                        "ID_CLAIM");
    // Gets Content and not the root, because the button was added under Content.
    SoakButton(*content, "CollectButton");
    popup->popOnSound = PopOnSound();
    // Comes after the mount and the button, since objects added later would keep the layer they
    // were created with.
    SetLayerInChildren(root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

void BuildConsolationPopup(engine::GameObject& root) {
    content::AddMenu(root, 0.2f, 0.2f);
    auto* popup = root.AddComponent<zorvik::LeaderboardConsolationPopup>();
    engine::GameObject* content = Child(root, "Content");
    Caption(*content, "Heading", "ID_LEADERBOARD_CONSOLATION_HEADING", kHeadingSize, {0.0f, 2.6f, -0.02f});
    popup->positionText = content::MenuLabel(*content, "PositionText", kTextSize, {0.0f, 2.0f, -0.02f});
    popup->modeRound = content::MenuLabel(*content, "ModeRound", kTextSize, {0.0f, 1.5f, -0.02f});
    popup->speechText = content::MenuLabel(*content, "SpeechText", kTextSize, {0.0f, 0.3f, -0.02f});
    // The speech is the one label here that may run over several lines; wrapping and its width are
    // set together.
    popup->speechText->SetWordWrapping(true);
    popup->speechText->SetWrapWidth(300.0f);
    popup->coinSpawn = Child(*content, "CoinSpawn", {0.0f, -0.8f, -0.1f})->GetTransform();
    // Keeps a reference to the Coin component on the template object, not to a new coin. If the
    // template is not there, coinTemplate stays as it was.
    if (engine::GameObject* coin = engine::Templates::Get("OfferFlyingCoin")) popup->coinTemplate = coin->GetComponent<zorvik::Coin>();
    content::MenuButton(*content, "CollectButton", {0.0f, -2.0f, 0.0f}, popup, "LeaderboardConsolationPopup", "OnCollect",
                        "ID_CLAIM");
    SoakButton(*content, "CollectButton");
    popup->popOnSound = PopOnSound();
    SetLayerInChildren(root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

// One flag covers both popups, so a builder added here is registered in the same single run.
const engine::Statics::Registration templates{"Content.LeaderboardPrizeTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register(Constants::Popups::LeaderboardPrizePopup, BuildPrizePopup);
    engine::Templates::Register(Constants::Popups::LeaderboardConsolationPopup, BuildConsolationPopup);
}, -100};

}  // namespace
