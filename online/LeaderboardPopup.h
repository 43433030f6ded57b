#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Renderer;
class RichText;
class Texture;
class Texture2D;
class Transform;
struct LeaderboardEntry;
}  // namespace engine

namespace zorvik {

class CaseMenuItemSimple;
class ScrollingMenu;
class ScrollingMenuElement;
class UIDragScroll;

// One player's row: name, place, score and an avatar the row downloads by itself. Avatar addresses
// come from other players, so only https addresses on the allowed hosts are fetched, with a size cap
// and a time-out; anything else, or a picture that does not decode, shows the default picture.
class LeaderboardPlayerEntry : public engine::Behaviour {
public:
    static constexpr size_t AvatarMaxBytes = 1024 * 1024;
    static constexpr double AvatarTimeoutSeconds = 10.0;

    void Awake() override;
    void SetAvatar(const std::string& avatarURL);
    // None shows the default picture. The picture goes on this row's own material.
    void SetAvatarTexture(engine::Texture* avatar);
    engine::Task LoadAvatar(std::string avatarURL);
    // True for an https address whose host is one of allowedAvatarHosts.
    bool IsAllowedAvatarAddress(const std::string& avatarURL) const;

    // Scene data.
    engine::Ref<engine::RichText> playerName;
    engine::Ref<engine::RichText> rank;
    engine::Ref<engine::RichText> score;
    engine::Ref<engine::Renderer> avatarRenderer;
    std::vector<std::string> allowedAvatarHosts;

    // Runtime.
    std::string playerId;
    engine::Ref<engine::Texture> defaultAvatar;

private:
    std::shared_ptr<engine::Texture2D> avatarTexture;
};

// A row that shows a prize case instead of an avatar.
class LeaderboardPrizeEntry : public engine::Behaviour {
public:
    engine::Ref<engine::RichText> playerName;
    engine::Ref<engine::RichText> rank;
    engine::Ref<engine::RichText> score;
    engine::Ref<CaseMenuItemSimple> prize;
};

// The players around the local player on a back-end leaderboard, one row each in a scrolling list,
// from one fetch per display.
class LeaderboardPopup : public engine::Behaviour {
public:
    static constexpr int RowCount = 100;

    // Opens "LeaderboardPopup" in place of the top popup and shows the statistic in it.
    static LeaderboardPopup* ShowLeaderboard(const std::string& leaderboardId);
    void DisplayLeaderboard(const std::string& id);
    void ClearLeaderboard();
    void OnScoresLoaded(bool success, const std::vector<engine::LeaderboardEntry>* entries);
    // Scrolls to the last row of that player; nothing without one.
    void FocusOnPlayer(const std::string& playerId, bool blend);
    void Dismiss();

    // Scene data.
    engine::Ref<LeaderboardPlayerEntry> friendEntry;
    engine::Ref<LeaderboardPrizeEntry> prizeEntry;
    engine::Ref<engine::Transform> menuContent;
    engine::Ref<ScrollingMenu> scrollingMenu;
    engine::Ref<UIDragScroll> scroller;

    // Runtime.
    std::vector<engine::Ref<LeaderboardPlayerEntry>> playerEntries;
    std::vector<engine::Ref<ScrollingMenuElement>> elements;
    std::string leaderboardId;

private:
    // Tags each request, so that the reply to a request a later one replaced is dropped.
    uint64_t requestTag = 0;
};

}  // namespace zorvik
