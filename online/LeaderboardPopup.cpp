/*
 * Shows a leaderboard of the player and friends as a scrolling list of rows. DisplayLeaderboard
 * clears the old rows and sends a numbered request; OnScoresLoaded turns the reply into rows
 * copied from a template and hands them to the scrolling menu. Each row then fetches its own
 * avatar, falling back on the default picture when that fails. The popup keeps rows and menu
 * elements in two lists paired by index, which FocusOnPlayer relies on.
 */
#include "online/LeaderboardPopup.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/save/Constants.h"
#include "engine/io/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/services/BackendService.h"
#include "engine/text/RichText.h"
#include "items/CaseMenuItemSimple.h"
#include "online/PlayFabManager.h"
#include "ui/input/UIDragScroll.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/ScrollingMenu.h"
#include "ui/widgets/ScrollingMenuElement.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<LeaderboardPlayerEntry> entryRegistration{"LeaderboardPlayerEntry", [](auto& c) {
    c.Field("playerName", &LeaderboardPlayerEntry::playerName)
        .Field("rank", &LeaderboardPlayerEntry::rank)
        .Field("score", &LeaderboardPlayerEntry::score)
        .Field("avatarRenderer", &LeaderboardPlayerEntry::avatarRenderer)
        .Field("allowedAvatarHosts", &LeaderboardPlayerEntry::allowedAvatarHosts);
}};

const engine::ClassRegistration<LeaderboardPrizeEntry> prizeRegistration{"LeaderboardPrizeEntry", [](auto& c) {
    c.Field("playerName", &LeaderboardPrizeEntry::playerName)
        .Field("rank", &LeaderboardPrizeEntry::rank)
        .Field("score", &LeaderboardPrizeEntry::score)
        .Field("prize", &LeaderboardPrizeEntry::prize);
}};

const engine::ClassRegistration<LeaderboardPopup> popupRegistration{"LeaderboardPopup", [](auto& c) {
    c.Method("Dismiss", &LeaderboardPopup::Dismiss)
        .Field("friendEntry", &LeaderboardPopup::friendEntry)
        .Field("prizeEntry", &LeaderboardPopup::prizeEntry)
        .Field("menuContent", &LeaderboardPopup::menuContent)
        .Field("scrollingMenu", &LeaderboardPopup::scrollingMenu)
        .Field("scroller", &LeaderboardPopup::scroller);
}};

std::string Lower(std::string text) {
    // Taking the character as unsigned matters: std::tolower is undefined for the negative values
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The host of an https address; empty for any other address or one that carries a login.
std::string HttpsHost(const std::string& address) {
    constexpr std::string_view scheme = "https://";
    // The scheme is compared without regard to case, and an address that ends right after it is
    // refused.
    if (address.size() <= scheme.size() || Lower(address.substr(0, scheme.size())) != scheme) return {};
    const std::string rest = address.substr(scheme.size());
    // Everything up to the first slash, question mark or hash. With HOST:8443/a.png after the
    // scheme, this is HOST:8443 and the function returns "host".
    const std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    // Only the authority is searched, so an @ later in the path does not cause a refusal.
    if (authority.empty() || authority.find('@') != std::string::npos) return {};
    // The port is cut off, so an entry in allowedAvatarHosts has to be written without one to
    // match.
    return Lower(authority.substr(0, authority.find(':')));
}
}  // namespace

// ---- LeaderboardPlayerEntry

void LeaderboardPlayerEntry::Awake() {
    // Remembers the picture the row was set up with, which SetAvatarTexture(nullptr) goes back to.
    // It is taken once, so a later call can't replace it with a downloaded avatar.
    const engine::Renderer* renderer = avatarRenderer.Get();
    const engine::Material* shared = renderer ? renderer->GetSharedMaterial() : nullptr;
    if (shared && !defaultAvatar) defaultAvatar = shared->GetMainTexture();
}

bool LeaderboardPlayerEntry::IsAllowedAvatarAddress(const std::string& avatarURL) const {
    const std::string host = HttpsHost(avatarURL);
    if (host.empty()) return false;
    // The whole host has to match, apart from case: an entry does not cover its subdomains, and an
    // empty list refuses every address.
    return std::any_of(allowedAvatarHosts.begin(), allowedAvatarHosts.end(),
                       [&host](const std::string& allowed) { return Lower(allowed) == host; });
}

// An empty address quietly gives the default picture, and a refused one does so with a warning.
// For an allowed one the current picture stays until the download ends.
void LeaderboardPlayerEntry::SetAvatar(const std::string& avatarURL) {
    if (avatarURL.empty()) {
        SetAvatarTexture(nullptr);
        return;
    }
    if (!IsAllowedAvatarAddress(avatarURL)) {
        engine::Log::Warning("Leaderboard: avatar address not fetched (https on an allowed host only): " + avatarURL,
                             GetGameObject());
        SetAvatarTexture(nullptr);
        return;
    }
    // LoadAvatar takes the address by value because it is suspended across frames, while the
    // leaderboard entry holding the string may be gone by then.
    StartTask(LoadAvatar(avatarURL));
}

// Runs on the row, so it ends with the row.
engine::Task LeaderboardPlayerEntry::LoadAvatar(std::string avatarURL) {
    engine::HttpOptions options;
    options.timeoutSeconds = AvatarTimeoutSeconds;
    options.maxBytes = AvatarMaxBytes;
    const std::shared_ptr<engine::HttpRequest> request = engine::HttpRequest::Get(avatarURL, options);
    while (!request->IsDone()) co_await engine::NextFrame{};
    if (!request->Error().empty()) {
        engine::Log::Info("Leaderboard: avatar download failed: " + request->Error());
        SetAvatarTexture(nullptr);
        co_return;
    }
    auto picture = std::make_shared<engine::Texture2D>();
    // A download without an error can still hold something other than a picture, so decoding is
    // checked separately.
    if (!picture->LoadImage(request->Bytes())) {
        engine::Log::Warning("Leaderboard: the avatar is not an image: " + avatarURL, GetGameObject());
        SetAvatarTexture(nullptr);
        co_return;
    }
    // The row keeps the picture alive through avatarTexture, as SetAvatarTexture is given only a
    // raw pointer.
    avatarTexture = std::move(picture);
    SetAvatarTexture(avatarTexture.get());
}

// Null means the default picture. The texture goes to the material from GetMaterial, not to the
// shared one that Awake reads.
void LeaderboardPlayerEntry::SetAvatarTexture(engine::Texture* avatar) {
    engine::Renderer* renderer = avatarRenderer.Get();
    if (!renderer) return;
    if (engine::Material* own = renderer->GetMaterial()) own->SetMainTexture(avatar ? avatar : defaultAvatar.Get());
}

// ---- LeaderboardPopup

LeaderboardPopup* LeaderboardPopup::ShowLeaderboard(const std::string& leaderboardId) {
    auto* popup = UIPopupMananger::ShowPopup<LeaderboardPopup>(Constants::Popups::LeaderboardPopup,
                                                               UIMenuManager::StackOptions::Pop);
    if (!popup) return nullptr;
    engine::Log::Info("Leaderboard popup: " + leaderboardId);
    popup->DisplayLeaderboard(leaderboardId);
    return popup;
}

// Can be called again while a request is still open; only the reply to the latest call fills the
// list.
void LeaderboardPopup::DisplayLeaderboard(const std::string& id) {
    ClearLeaderboard();
    leaderboardId = id;
    // Suppose one display takes tag 1 and the next takes tag 2: the reply to the first finds
    // requestTag at 2 and is dropped, even if it arrives last.
    const uint64_t tag = ++requestTag;
    // The reply may come after the popup is destroyed, so the callback holds a Ref it can test
    // instead of a bare this.
    const engine::Ref<LeaderboardPopup> self = this;
    PlayFabManager::GetFriendsLeaderboardAroundPlayer(
        id, RowCount, [self, tag](bool success, const std::vector<engine::LeaderboardEntry>* entries) {
            LeaderboardPopup* popup = self.Get();
            // A popup gone, or a reply to a request that a later display replaced.
            if (!popup || popup->requestTag != tag) return;
            popup->OnScoresLoaded(success, entries);
        });
}

// Rows already destroyed elsewhere are skipped. Both lists are emptied together to keep their
// indices paired.
void LeaderboardPopup::ClearLeaderboard() {
    for (const engine::Ref<ScrollingMenuElement>& element : elements)
        if (ScrollingMenuElement* row = element.Get()) engine::Object::Destroy(row->GetGameObject());
    elements.clear();
    playerEntries.clear();
}

// Adds to the existing rows, so the list has to be cleared beforehand, as DisplayLeaderboard does.
// With null entries no row is made, yet the menu is still initialised and shows whatever is in the
// list, normally nothing.
void LeaderboardPopup::OnScoresLoaded(bool /*success*/, const std::vector<engine::LeaderboardEntry>* entries) {
    const LeaderboardPlayerEntry* rowTemplate = friendEntry.Get();
    if (entries && !rowTemplate) engine::Log::Error("Leaderboard: no row template", GetGameObject());
    if (entries && rowTemplate) {
        for (const engine::LeaderboardEntry& entry : *entries) {
            // Players with a score of zero get no row. The others keep the place from their entry,
            // so the places shown may have gaps.
            if (entry.statValue == 0) continue;
            engine::GameObject* object = engine::Instantiate(rowTemplate->GetGameObject(), menuContent.Get());
            auto* row = object ? object->GetComponent<LeaderboardPlayerEntry>() : nullptr;
            if (!row) continue;
            // Switched on before SetAvatar, which may start a task on the row.
            object->SetActive(true);
            row->SetAvatar(entry.profile.avatarUrl);
            if (engine::RichText* name = row->playerName.Get()) {
                name->SetText(entry.displayName);
                name->ForceMeshUpdate();
            }
            // Positions count from zero: position 0 reads as first place.
            if (engine::RichText* place = row->rank.Get()) place->SetText(LocalisationManager::GetPlaceString(entry.position + 1));
            if (engine::RichText* value = row->score.Get()) value->SetText(std::to_string(entry.statValue));
            row->playerId = entry.playerId;
            // Both lists grow in the same step, and the element is added even if the row has none.
            // Leaving it out would shift the later indices and make FocusOnPlayer scroll to the
            // wrong row.
            playerEntries.emplace_back(row);
            elements.emplace_back(object->GetComponent<ScrollingMenuElement>());
        }
    }
    ScrollingMenu* menu = scrollingMenu.Get();
    if (!menu) return;
    // Missing elements are left out of this copy only; the member list keeps its gaps for the sake
    // of the pairing.
    std::vector<ScrollingMenuElement*> list;
    for (const engine::Ref<ScrollingMenuElement>& element : elements)
        if (ScrollingMenuElement* row = element.Get()) list.push_back(row);
    menu->HideElements();
    menu->Initialise(list);
}

// Scrolls to the player's row, by animation or at once depending on blend. A player without a row,
// such as one with a zero score, leaves the menu where it is.
void LeaderboardPopup::FocusOnPlayer(const std::string& playerId, const bool blend) {
    // Runs from the last row to the first, so the last of several matches wins. The test comes
    // before the decrement: three rows give 2, 1, 0, and an empty list never enters the loop, so
    // the unsigned index is not used after wrapping.
    for (size_t i = playerEntries.size(); i-- > 0;) {
        const LeaderboardPlayerEntry* row = playerEntries[i].Get();
        if (!row || row->playerId != playerId) continue;
        ScrollingMenuElement* element = i < elements.size() ? elements[i].Get() : nullptr;
        ScrollingMenu* menu = scrollingMenu.Get();
        if (!element || !menu) return;
        if (blend)
            menu->BlendToPosition(element);
        else
            menu->SetPositionToElement(element);
        return;
    }
}

void LeaderboardPopup::Dismiss() { UIPopupMananger::Dismiss(this, UIMenuManager::TransitionType::Forward); }

}  // namespace zorvik
