// "LeaderboardPopup": the players around the local player on a back-end leaderboard, in a scrolling
// list of rows (avatar, name, place, score). The row templates sit inactive inside the popup.
#include <string>

#include "content/MenuBuilders.h"
#include "content/ObjectBuilders.h"
#include "core/save/Constants.h"
#include "debug/DebugSoakTestButton.h"
#include "engine/core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "online/LeaderboardPopup.h"
#include "ui/input/UIDragScroll.h"
#include "ui/localisation/LocalisedRichText.h"
#include "ui/menus/UIMenu.h"
#include "ui/widgets/ScrollingMenu.h"
#include "ui/widgets/ScrollingMenuElement.h"

namespace {

using content::Child;
using zorvik::Constants;

// Builds a popup with a draggable list and two inactive row templates, and registers that builder
// under the popup's name. The parts are wired by direct reference: the drag scroller and the popup
// share one Rows transform, the scrolling menu refers to the scroller, and the popup also holds
// both row templates. The builder puts no rows into the list itself. The layer is set last, over
// the finished tree.
constexpr float kHeadingSize = 0.5f;
constexpr float kRowText = 0.35f;

// The hosts avatar pictures may come from: the social network's picture host and the back end's
// content host.
constexpr const char* kAvatarHosts[] = {"graph.social.invalid", "content.backend.invalid"};

// Walks the tree by child index and never asks whether an object is active, so the inactive row
// templates get the layer too.
void SetLayerInChildren(engine::GameObject& root, int layer) {
    root.SetLayer(layer);
    engine::Transform* transform = root.GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) SetLayerInChildren(*transform->GetChild(i)->GetGameObject(), layer);
}

// Works for both row types, as it needs only the fields rank, playerName and score. The columns
// sit at x -2.6, 0 and 2.6, which leaves -1.8 for the avatar of a player row.
template <class Row>
void RowTexts(engine::GameObject& row, Row& entry) {
    entry.rank = content::MenuLabel(row, "Rank", kRowText, {-2.6f, 0.0f, -0.02f});
    entry.playerName = content::MenuLabel(row, "PlayerName", kRowText, {0.0f, 0.0f, -0.02f});
    entry.score = content::MenuLabel(row, "Score", kRowText, {2.6f, 0.0f, -0.02f});
}

zorvik::LeaderboardPlayerEntry* PlayerRow(engine::GameObject& parent) {
    engine::GameObject* row = Child(parent, "FriendEntry");
    // Switched off before anything is added, since this object is a template and not a row to
    // show.
    row->SetActive(false);
    auto* entry = row->AddComponent<zorvik::LeaderboardPlayerEntry>();
    RowTexts(*row, *entry);
    engine::GameObject* avatar = Child(*row, "Avatar", {-1.8f, 0.0f, -0.02f});
    avatar->AddComponent<engine::MeshFilter>();
    auto* renderer = avatar->AddComponent<engine::MeshRenderer>();
    auto* material = engine::World::CreateAsset<engine::Material>("LeaderboardAvatar");
    // One texture is both the material's first picture and the entry's default, so a fresh row
    // already shows the default.
    auto* picture = engine::World::CreateAsset<engine::Texture2D>("DefaultLeaderboardAvatar", 64, 64);
    material->SetMainTexture(picture);
    renderer->SetSharedMaterial(material);
    entry->avatarRenderer = renderer;
    entry->defaultAvatar = picture;
    // The hosts are stored on the template's entry, so a new picture host has to be added to
    // kAvatarHosts to reach the rows.
    for (const char* host : kAvatarHosts) entry->allowedAvatarHosts.emplace_back(host);
    auto* element = row->AddComponent<zorvik::ScrollingMenuElement>();
    element->padding = {0.0f, 0.2f, 0.0f};
    return entry;
}

// Shares the three columns of a player row but has no avatar, no host list and no scrolling
// element with padding.
zorvik::LeaderboardPrizeEntry* PrizeRow(engine::GameObject& parent) {
    engine::GameObject* row = Child(parent, "PrizeEntry");
    row->SetActive(false);
    auto* entry = row->AddComponent<zorvik::LeaderboardPrizeEntry>();
    RowTexts(*row, *entry);
    return entry;
}

void BuildLeaderboardPopup(engine::GameObject& root) {
    content::AddMenu(root, 0.2f, 0.2f);
    auto* popup = root.AddComponent<zorvik::LeaderboardPopup>();
    engine::GameObject* content = Child(root, "Content");
    content::MenuLabel(*content, "Heading", kHeadingSize, {0.0f, 2.8f, -0.02f})
        ->GetGameObject()
        ->AddComponent<zorvik::LocalisedRichText>()
        ->stringID = "ID_LEADERBOARD";

    engine::GameObject* list = Child(*content, "List", {0.0f, 2.2f, 0.0f});
    // The scroller sits on List while its contents are the child Rows, so the rows can move
    // without moving the object that handles the drag.
    engine::GameObject* rows = Child(*list, "Rows");
    auto* scroller = list->AddComponent<zorvik::UIDragScroll>();
    scroller->contents = rows->GetTransform();
    auto* menu = list->AddComponent<zorvik::ScrollingMenu>();
    menu->dragScroll = scroller;
    popup->scroller = scroller;
    popup->scrollingMenu = menu;
    popup->menuContent = rows->GetTransform();

    // Kept outside Rows, so the templates are not among the objects being scrolled.
    engine::GameObject* templates = Child(root, "RowTemplates");
    popup->friendEntry = PlayerRow(*templates);
    popup->prizeEntry = PrizeRow(*templates);

    content::MenuButton(root, "CloseButton", {0.0f, -2.8f, 0.0f}, popup, "LeaderboardPopup", "Dismiss", "ID_BACK");
    // Finds the button by the name given just above, so the two strings must stay equal; if
    // nothing is found, the popup is simply built without the soak test component.
    if (engine::Transform* close = root.GetTransform()->Find("CloseButton"))
        close->GetGameObject()->AddComponent<zorvik::DebugSoakTestButton>();
    // Has to stay last, as the walk reaches only objects that exist by now.
    SetLayerInChildren(root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

// Later resets stop at the flag, so the builder is registered once.
const engine::Statics::Registration templates{"Content.LeaderboardPopupTemplate", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register(Constants::Popups::LeaderboardPopup, BuildLeaderboardPopup);
}, -100};

}  // namespace
