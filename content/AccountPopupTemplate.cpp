// The account screen, a popup of the menus' settings: the account's name or state with its
// picture, the connect button for a player without a linked social account, the change-user and
// unlink buttons for one with it, the back-end player id, and a prompt that hides once logged in.
#include <string>

#include "content/MenuBuilders.h"
#include "core/save/Constants.h"
#include "engine/core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "online/PlayFabFacebookAccountUI.h"
#include "online/PlayFabHideWhenLoggedIn.h"
#include "online/PlayfabAccountDisplay.h"
#include "ui/localisation/LocalisedRichText.h"
#include "ui/menus/SimplePopup.h"
#include "ui/menus/UIMenu.h"

namespace {

using zorvik::Constants;

// The position is relative to the parent, and leaving it out puts the child at the parent's
// origin.
engine::GameObject* Child(engine::GameObject& parent, const char* name, const engine::Vector3& at = {}) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    child->GetTransform()->SetLocalPosition(at);
    return child;
}

// Sets the layer on the object itself and then, through recursion, on its whole subtree. Objects
// added afterwards are not covered.
void SetLayerInChildren(engine::GameObject& root, const int layer) {
    root.SetLayer(layer);
    engine::Transform* transform = root.GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) SetLayerInChildren(*transform->GetChild(i)->GetGameObject(), layer);
}

// Puts the two controlling components on the root, builds the visible parts under it and hands
// those parts to the components as references. The components come before the buttons, because a
// button takes its target object when it is made.
void BuildAccountPopup(engine::GameObject& root) {
    content::AddMenu(root, 0.2f, 0.2f);
    auto* popup = root.AddComponent<zorvik::SimplePopup>();
    engine::GameObject* content = Child(root, "Content");
    popup->heading = content::MenuLabel(*content, "Heading", 0.5f, {0.0f, 1.8f, -0.02f});
    // The label is created with its object name, and the component added beside it carries the id
    // of the text to show.
    popup->heading->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID = "ID_ACCOUNT_HEADING";

    auto* account = root.AddComponent<zorvik::PlayFabFacebookAccountUI>();
    account->facebookName = content::MenuLabel(*content, "Name", 0.4f, {0.6f, 0.9f, -0.02f});
    auto* picture = Child(*content, "Picture", {-1.6f, 0.9f, -0.02f})->AddComponent<engine::MeshRenderer>();
    picture->SetSharedMaterial(engine::World::CreateAsset<engine::Material>("AccountProfilePicture"));
    account->profilePicture = picture;
    account->defaultProfileImage = engine::World::CreateAsset<engine::Texture2D>("DefaultProfilePicture", 128, 128);

    // The two option groups sit at the same spot, y -0.4, so they would overlap if shown together.
    // Nothing is switched off here; the account component receives both groups.
    engine::GameObject* signedOut = Child(*content, "SignedOutOptions", {0.0f, -0.4f, 0.0f});
    // The class and the method are given as strings, which the compiler does not check against the
    // code. Renaming Login, ChangeUser or Unlink means changing these strings as well.
    content::MenuButton(*signedOut, "ConnectButton", {}, account, "PlayFabFacebookAccountUI", "Login", "ID_SIGN_IN");
    account->signedOutOptions = signedOut;
    engine::GameObject* signedIn = Child(*content, "SignedInOptions", {0.0f, -0.4f, 0.0f});
    // The two buttons stand 1.5 to either side of the group's centre, 3 units apart.
    content::MenuButton(*signedIn, "ChangeUserButton", {-1.5f, 0.0f, 0.0f}, account, "PlayFabFacebookAccountUI", "ChangeUser",
                        "ID_CHANGE_ACCOUNT");
    content::MenuButton(*signedIn, "UnlinkButton", {1.5f, 0.0f, 0.0f}, account, "PlayFabFacebookAccountUI", "Unlink",
                        "ID_DISCONNECT");
    account->signedInOptions = signedIn;

    auto* display = Child(*content, "AccountId", {0.0f, -1.5f, -0.02f})->AddComponent<zorvik::PlayfabAccountDisplay>();
    // The label becomes a child of the display's own object, so moving "AccountId" moves the text
    // with it.
    display->versionText = content::MenuLabel(*display->GetGameObject(), "Text", 0.25f, {});
    engine::GameObject* prompt = Child(*content, "SignInPrompt", {0.0f, -2.1f, -0.02f});
    content::MenuLabel(*prompt, "Text", 0.3f, {})->GetGameObject()->AddComponent<zorvik::LocalisedRichText>()->stringID =
        "ID_PLAYFAB_FACEBOOK_NOT_SIGNED_IN";
    // Sits on the prompt object, the parent of the label, and not on the label itself.
    prompt->AddComponent<zorvik::PlayFabHideWhenLoggedIn>();

    // Hangs on the root and not under Content, because the next line looks it up from the root.
    // The name has to be the same in both lines: the result of Find is used without a null test.
    content::MenuButton(root, "DismissButton", {2.6f, 1.8f, 0.0f}, popup, "SimplePopup", "Dismiss", "ID_OK");
    popup->dismissButton = root.GetTransform()->Find("DismissButton")->GetGameObject();
    // Comes last, since the walk reaches just the children that exist by then.
    SetLayerInChildren(root, engine::Layers::NameToLayer(Constants::Layers::UIPopup));
}

// Registered at the first reset, once every static table of the game exists; the template table
// keeps what is registered then across later resets.
const engine::Statics::Registration registration{"Content.AccountPopupTemplate", [] {
    // Lives as long as the program, so a second reset returns early and does not register the
    // builder again.
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register(Constants::Popups::AccountPopup, BuildAccountPopup);
}, -100};

}  // namespace
