// The leaderboard popup: one fetch per display, a row per scored player, and avatars that each row
// downloads by itself from the allowed hosts only.
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "core/save/Constants.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "online/LeaderboardPopup.h"
#include "support/PlayFabFixture.h"
#include "ui/input/UIDragScroll.h"
#include "tests/ui/UiScene.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/ScrollingMenuElement.h"

namespace {

using zorvik::LeaderboardPlayerEntry;
using zorvik::LeaderboardPopup;
using zorvik::PlayFabManager;

constexpr const char* kDaily = "SurvivalZorvikDaily";
// Both pictures lie on an allowed host. A test registers a reply for kGood alone, so a request for
// kBroken falls through to the transport's 404.
constexpr const char* kGood = "https://graph.social.invalid/good.png";
constexpr const char* kBroken = "https://graph.social.invalid/broken.png";

// The local back end, counting the requests for the board around the player.
class CountingBackend : public engine::LocalBackendService {
public:
    using LocalBackendService::LocalBackendService;

    void GetLeaderboardAroundPlayer(const std::string& name, int maxCount, std::optional<uint32_t> version,
                                    engine::BackendCallback<engine::LeaderboardResult> onSuccess,
                                    engine::BackendErrorCallback onError) override {
        // Counted before the call is passed on, so a request that ends in an error counts too.
        ++asked;
        LocalBackendService::GetLeaderboardAroundPlayer(name, maxCount, version, std::move(onSuccess), std::move(onError));
    }

    int asked = 0;
};

// A PNG header of the given size, which is all the engine reads of a picture.
std::string Png(int size) {
    std::string png = "\x89PNG\r\n\x1a\n";
    // The explicit length of 8 is needed because the literal starts with zero bytes; built from
    // the bare pointer, the string would end at the first of them and be empty.
    png += std::string("\0\0\0\x0dIHDR", 8);
    // Width and then height, each as four bytes with the highest first: 32 becomes 00 00 00 20.
    for (int shift : {24, 16, 8, 0}) png += static_cast<char>((size >> shift) & 0xff);
    for (int shift : {24, 16, 8, 0}) png += static_cast<char>((size >> shift) & 0xff);
    return png;
}

class LeaderboardPopupTest : public online_test::PlayFabFixture {
protected:
    std::shared_ptr<engine::LocalBackendService> MakeBackend(const engine::LocalBackendSettings& settings) override {
        // Keeps a typed pointer to the same object that is returned as the back end, so that tests
        // can read its request count.
        counting = std::make_shared<CountingBackend>(settings);
        return counting;
    }

    void SetUp() override {
        PlayFabFixture::SetUp();
        zorvik::LocalisationManager::ChangeLanguage("Languages/en");
        ui_scene::MakeFrameServices();
        ui_scene::MakeManager("PopupLayer", [](engine::GameObject& go, zorvik::UIMenuManager& m) {
            m.mainUIMenuManager = false;
            m.preInstanceMenus = false;
            m.menuTransform = go.GetTransform();
            m.menusTemplates.emplace_back(engine::Templates::Get(zorvik::Constants::Popups::LeaderboardPopup));
            go.AddComponent<zorvik::UIPopupMananger>();
        });
        // The address is recorded before the lookup, so refused and failed downloads can be told
        // apart: a refused one never gets into the list. Replies are looked up at request time,
        // which lets a test add them after SetUp.
        engine::HttpRequest::SetFakeTransport([this](const std::string& url, const engine::HttpHeaders&) {
            fetched.push_back(url);
            const auto reply = replies.find(url);
            return reply != replies.end() ? reply->second : engine::HttpFakeReply{404, "", "not found"};
        });
    }

    // Logs in with a social identity, whose picture address the board rows carry, and submits a score.
    bool Play(const std::string& id, const std::string& picture, int score) {
        social->SetIdentity({id, "Player " + id, "Player", id, picture, ""});
        // Starts empty so that a login whose callbacks never ran counts as a failure, just like
        // one that reported an error.
        std::optional<bool> ok;
        backend->LoginWithSocialToken(social->TokenFor(id), true, {}, [&](const engine::LoginResult& r) {
            ok = true;
            // The login goes straight to the back end and not through PlayFabManager, so the
            // manager has to be told here who the player is.
            PlayFabManager::SetPlayFabId(r.playerId);
        }, [&](const engine::BackendError&) { ok = false; });
        // The callbacks write to a local variable by reference, so they need to have run before
        // this method returns.
        RunFrames(2);
        if (!ok.value_or(false)) return false;
        backend->UpdateDisplayName(Name(id), [](const std::string&) {}, [](const engine::BackendError&) {});
        return SubmitToCurrentVersion(kDaily, score);
    }

    // Takes the last character of the id, so "20000000000002" becomes "Tarlo2". The id must not be
    // empty, and ids that end alike get the same name.
    static std::string Name(const std::string& id) { return "Tarlo" + id.substr(id.size() - 1); }

    // Another player's process plays on the same back end.
    int PlayElsewhere(const std::string& id, const std::string& picture, int score) {
        // A folder and a device id of its own keep the other player's local data apart from this
        // process's.
        const std::string folder = DataDir() + "/" + id;
        return RunChild([&] {
            StartProcess(folder, "device-" + id);
            return Play(id, picture, score);
        });
    }

    static std::vector<std::string> Names(const LeaderboardPopup& popup) {
        std::vector<std::string> names;
        for (const auto& row : popup.playerEntries) names.push_back(row->playerName->GetText());
        return names;
    }

    // Returns the texture now in use, which tests compare by pointer with the row's default
    // avatar.
    static engine::Texture* Avatar(const LeaderboardPlayerEntry& row) {
        return row.avatarRenderer->GetSharedMaterial()->GetMainTexture();
    }

    std::shared_ptr<CountingBackend> counting;
    std::map<std::string, engine::HttpFakeReply> replies;
    std::vector<std::string> fetched;
};

TEST_F(LeaderboardPopupTest, TwoAccountsShowOneRowEachWithPlaceAndPlainScoreAndNoZeroScores) {
    ASSERT_EQ(PlayElsewhere("20000000000002", kGood, 12345), 0);
    ASSERT_EQ(PlayElsewhere("20000000000003", "", 0), 0);
    // This process's own player logs in as well, because the board is requested around the
    // logged-in player.
    ASSERT_TRUE(Play("20000000000001", kBroken, 500));
    replies[kGood] = {200, Png(32), ""};

    LeaderboardPopup* popup = LeaderboardPopup::ShowLeaderboard(kDaily);
    ASSERT_NE(popup, nullptr);
    RunFrames(5);
    EXPECT_EQ(counting->asked, 1) << "one request per display";
    // Highest score first: 12345 comes before 500, although the ids would sort the other way
    // round.
    ASSERT_EQ(Names(*popup), (std::vector<std::string>{"Tarlo2", "Tarlo1"}))
        << "the player scored 0 is left out";
    const LeaderboardPlayerEntry& first = *popup->playerEntries[0];
    EXPECT_EQ(first.rank->GetText(), zorvik::LocalisationManager::GetPlaceString(1));
    EXPECT_EQ(first.score->GetText(), "12345");
    EXPECT_EQ(popup->playerEntries[1]->rank->GetText(), zorvik::LocalisationManager::GetPlaceString(2));
    EXPECT_EQ(popup->elements.size(), 2u);
    EXPECT_EQ(popup->elements[0]->GetTransform()->GetParent(), popup->scroller->contents.Get()) << "laid out in the list";

    // The good picture changes only its own row; the broken one keeps the default.
    ASSERT_NE(Avatar(first), nullptr);
    // The width of 32 comes from the header that Png(32) wrote, so this is the downloaded picture.
    EXPECT_EQ(Avatar(first)->width, 32);
    EXPECT_EQ(Avatar(*popup->playerEntries[1]), popup->playerEntries[1]->defaultAvatar.Get());
    // The friend entry keeps its default, which it would lose if a row wrote its picture into a
    // material shared with it.
    EXPECT_EQ(popup->friendEntry->avatarRenderer->GetSharedMaterial()->GetMainTexture(),
              popup->friendEntry->defaultAvatar.Get())
        << "the template's shared material is untouched";

    // A display that replaces one still under way shows each player once.
    popup->DisplayLeaderboard(kDaily);
    // No frame runs between the two calls, so the first is still waiting for its answer. If both
    // answers added rows, the two players would fill four.
    popup->DisplayLeaderboard(kDaily);
    RunFrames(5);
    EXPECT_EQ(Names(*popup).size(), 2u);

    popup->FocusOnPlayer(popup->playerEntries[1]->playerId, false);
    // An id without a row must be harmless; the test asks no more than that the call returns.
    popup->FocusOnPlayer("NOBODY", true);
    popup->Dismiss();
    // Gives the dismissal time to finish, since the check below wants the popup object gone and
    // not merely hidden.
    RunFrames(30);
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<LeaderboardPopup>().empty());
}

TEST_F(LeaderboardPopupTest, AvatarAddressesOffTheAllowedHostsOrNotImagesShowTheDefault) {
    // The player has no picture address, so showing the board downloads nothing and the list of
    // fetched addresses is still empty when it is checked below.
    ASSERT_TRUE(Play("20000000000001", "", 500));
    LeaderboardPopup* popup = LeaderboardPopup::ShowLeaderboard(kDaily);
    ASSERT_NE(popup, nullptr);
    RunFrames(5);
    ASSERT_EQ(popup->playerEntries.size(), 1u);
    LeaderboardPlayerEntry& row = *popup->playerEntries[0];
    // The header is a valid one for an 8 by 8 picture, so what sets this reply apart from a good
    // one is its size, 2 MiB plus the 24 header bytes.
    replies["https://graph.social.invalid/huge.png"] = {200, Png(8) + std::string(2 * 1024 * 1024, 'x'), ""};
    // The status is 200, so the content has to be what rules this one out.
    replies["https://graph.social.invalid/text.png"] = {200, "<html>not an image</html>", ""};
    // The transport looks addresses up by exact text, so this reply is found only if the row
    // requests the address with its capitals and port unchanged.
    replies["https://CONTENT.backend.invalid:443/ok.png"] = {200, Png(16), ""};
    // In turn: a scheme other than https, a foreign host, an allowed host that is merely the start
    // of a longer one, a user part before the host, and no host at all. The scheme and the whole
    // host therefore have to match.
    const char* refused[] = {"http://graph.social.invalid/a.png", "https://elsewhere.invalid/a.png",
                             "https://graph.social.invalid.elsewhere.invalid/a.png",
                             "https://user@graph.social.invalid/a.png", "https:///a.png"};
    for (const char* address : refused) {
        SCOPED_TRACE(address);
        row.SetAvatar(address);
        RunFrames(3);
        EXPECT_EQ(Avatar(row), row.defaultAvatar.Get());
    }
    // Has to stand before the next loop, whose addresses are on an allowed host and do get
    // fetched.
    EXPECT_TRUE(fetched.empty()) << "nothing off the allowed hosts is fetched";
    for (const char* address : {"https://graph.social.invalid/huge.png", "https://graph.social.invalid/text.png"}) {
        SCOPED_TRACE(address);
        // Resets the avatar before each address, so that a picture from the round before can't be
        // taken for this one's result.
        row.SetAvatarTexture(nullptr);
        row.SetAvatar(address);
        RunFrames(3);
        EXPECT_EQ(Avatar(row), row.defaultAvatar.Get());
    }
    row.SetAvatar("https://CONTENT.backend.invalid:443/ok.png");
    RunFrames(3);
    ASSERT_NE(Avatar(row), row.defaultAvatar.Get()) << "the back end's content host is allowed";
    EXPECT_EQ(Avatar(row)->width, 16);
}

TEST_F(LeaderboardPopupTest, WithoutALoginOrARowTheListIsEmpty) {
    LeaderboardPopup* popup = LeaderboardPopup::ShowLeaderboard(kDaily);
    ASSERT_NE(popup, nullptr);
    RunFrames(3);
    EXPECT_TRUE(popup->playerEntries.empty());
    // Success with no list and success with an empty list both have to leave the popup without
    // rows.
    popup->OnScoresLoaded(true, nullptr);
    const std::vector<engine::LeaderboardEntry> none;
    popup->OnScoresLoaded(true, &none);
    EXPECT_TRUE(popup->elements.empty());
}

}  // namespace
