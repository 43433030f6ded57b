// The calls on the daily survival statistic: each answers once, with the reply or its failure values.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/PlayFabFixture.h"
#include "engine/io/Log.h"
#include "engine/services/Deliveries.h"
#include "engine/time/DeviceClock.h"

namespace {

using zorvik::PlayFabManager;
using Rows = std::vector<engine::LeaderboardEntry>;

// The helpers below all ask for this one statistic. The expected log lines further down spell the
// name out in full, so a change here has to be made in those strings too.
constexpr const char* kDaily = "SurvivalZorvikDaily";

// The local back end; it can also answer a version request with an empty list, which the local
// one never does, and it notes what each around-player request asked for.
class BoardBackend : public engine::LocalBackendService {
public:
    using LocalBackendService::LocalBackendService;

    void GetStatisticVersions(const std::string& name,
                              engine::BackendCallback<std::vector<engine::StatisticVersion>> onSuccess,
                              engine::BackendErrorCallback onError) override {
        // The switch stays on until a test turns it off. While it is on the local back end is
        // never reached, so a failure armed with FailNext would not show in a version request. The
        // empty list goes out through Deliveries, so it arrives in a later frame, as a reply, and
        // not inside the call.
        if (emptyVersions) {
            engine::Deliveries::Post([onSuccess] { onSuccess({}); });
            return;
        }
        LocalBackendService::GetStatisticVersions(name, std::move(onSuccess), std::move(onError));
    }

    void GetLeaderboardAroundPlayer(const std::string& name, int maxCount, std::optional<uint32_t> version,
                                    engine::BackendCallback<engine::LeaderboardResult> onSuccess,
                                    engine::BackendErrorCallback onError) override {
        // Noted before the request is passed on, so one that then fails is on the list as well.
        aroundAsked.emplace_back(maxCount, version);
        LocalBackendService::GetLeaderboardAroundPlayer(name, maxCount, version, std::move(onSuccess), std::move(onError));
    }

    bool emptyVersions = false;
    // Pairs of row limit and version, in the order asked; an empty version means the caller named
    // none.
    std::vector<std::pair<int, std::optional<uint32_t>>> aroundAsked;
};

// Searches from the newest entry back, so later lines of other levels don't hide the error. With
// no error logged it returns an empty string, which fails the prefix checks made on it.
std::string LastError() {
    const std::vector<engine::LogEntry>& entries = engine::Log::Entries();
    for (auto e = entries.rbegin(); e != entries.rend(); ++e)
        if (e->level == engine::LogLevel::Error) return e->text;
    return {};
}

// One answer of any of the calls, with the values it carried.
struct Answer {
    // A count and not a flag, so that a callback run twice shows as 2 and a missing reply as 0.
    int calls = 0;
    bool success = false;
    uint32_t version = 0;
    int32_t score = 0;
    // No request here starts at -1, so this value surviving means that no page reply came.
    int startPosition = -1;
    std::string leaderboard;
    // Empty when the callback got a null pointer, which keeps a failed call apart from a board
    // that was read and has no rows.
    std::optional<Rows> rows;
    std::optional<engine::LeaderboardEntry> entry;
};

// The helpers share one pattern: send the request, run two frames so that the reply is delivered,
// and return what the callback stored. The callbacks write to locals by reference, so a reply must
// arrive within those two frames. SocialLogin has to come first, because without a login the
// manager answers with failure values.
class PlayFabManagerLeaderboardsTest : public online_test::PlayFabFixture {
protected:
    std::shared_ptr<engine::LocalBackendService> MakeBackend(const engine::LocalBackendSettings& settings) override {
        // The same object is kept under its own type, so that tests can reach the switch and the
        // notes while the fixture uses it as the plain back end.
        boards = std::make_shared<BoardBackend>(settings);
        return boards;
    }

    // Logs in with the social identity, whose picture address the board rows carry.
    bool SocialLogin(const std::string& id, const std::string& picture) {
        social->SetIdentity({id, "Player " + id, "Player", id, picture, ""});
        std::optional<bool> ok;
        // This login goes straight to the back end and not through the manager, so the callback
        // has to hand the manager the player id itself.
        backend->LoginWithSocialToken(social->TokenFor(id), true, {}, [&](const engine::LoginResult& r) {
            ok = true;
            PlayFabManager::SetPlayFabId(r.playerId);
        }, [&](const engine::BackendError&) { ok = false; });
        RunFrames(2);
        // No answer within the two frames counts as a failed login, the same as an error.
        return ok.value_or(false);
    }

    static Answer Version() {
        Answer a;
        PlayFabManager::GetLeaderboardVersion(kDaily, [&](bool ok, uint32_t v) { ++a.calls, a.success = ok, a.version = v; });
        RunFrames(2);
        return a;
    }

    static Answer Submit(int32_t score, uint32_t version) {
        Answer a;
        PlayFabManager::SubmitLeaderboardScore(kDaily, score, version, [&](bool ok, const std::string& name, int32_t s, uint32_t v) {
            ++a.calls, a.success = ok, a.leaderboard = name, a.score = s, a.version = v;
        });
        RunFrames(2);
        return a;
    }

    // The two boards are asked with different limits, 100 for friends and 10 otherwise, so the
    // noted request shows which path was taken.
    static Answer Around(bool friends = false) {
        Answer a;
        const auto answer = [&](bool ok, const Rows* rows) {
            ++a.calls, a.success = ok;
            if (rows) a.rows = *rows;
        };
        if (friends) PlayFabManager::GetFriendsLeaderboardAroundPlayer(kDaily, 100, answer);
        else PlayFabManager::GetLeaderboardAroundPlayer(kDaily, 10, answer);
        RunFrames(2);
        return a;
    }

    static Answer Page(int start) {
        Answer a;
        PlayFabManager::GetLeaderboard(kDaily, start, 100, [&](bool ok, const Rows* rows, int first) {
            ++a.calls, a.success = ok, a.startPosition = first;
            if (rows) a.rows = *rows;
        });
        RunFrames(2);
        return a;
    }

    // The version goes in as a signed int, so a test can pass -1, and comes back cast to unsigned
    // for comparison with the other answers.
    static Answer Entry(std::optional<int> version = std::nullopt) {
        Answer a;
        PlayFabManager::GetLeaderboardEntry(kDaily, [&](const engine::LeaderboardEntry* e, int v) {
            ++a.calls, a.version = static_cast<uint32_t>(v);
            if (e) a.entry = *e;
        }, version);
        RunFrames(2);
        return a;
    }

    std::shared_ptr<BoardBackend> boards;
};

TEST_F(PlayFabManagerLeaderboardsTest, WithoutALoginEveryCallAnswersAtOnceWithItsFailureValues) {
    PlayFabManager::playfabLogging = true;
    // Each callback adds 1 only if all its values are the expected failure values. No frame is run
    // before the check, so reaching 6 proves that the answers came inside the calls. Score 300,
    // version 7 and start 299 are arbitrary arguments that must come back unchanged.
    int answered = 0;
    PlayFabManager::GetLeaderboardVersion(kDaily, [&](bool ok, uint32_t v) { answered += !ok && v == 0; });
    PlayFabManager::SubmitLeaderboardScore(kDaily, 300, 7, [&](bool ok, const std::string& name, int32_t s, uint32_t v) {
        answered += !ok && name == kDaily && s == 300 && v == 7;
    });
    PlayFabManager::GetLeaderboard(kDaily, 299, 1, [&](bool ok, const Rows* rows, int first) { answered += !ok && !rows && first == 299; });
    PlayFabManager::GetLeaderboardAroundPlayer(kDaily, 10, [&](bool ok, const Rows* rows) { answered += !ok && !rows; });
    PlayFabManager::GetFriendsLeaderboardAroundPlayer(kDaily, 100, [&](bool ok, const Rows* rows) { answered += !ok && !rows; });
    PlayFabManager::GetLeaderboardEntry(kDaily, [&](const engine::LeaderboardEntry* e, int v) { answered += !e && v == 0; });
    EXPECT_EQ(answered, 6) << "all answered inside the call";
    EXPECT_EQ(engine::Deliveries::Pending(), 0u) << "nothing was sent";
    EXPECT_TRUE(Logged("Client is not logged in"));
    // Absent callbacks are simply not called.
    PlayFabManager::GetLeaderboardVersion(kDaily, nullptr);
    PlayFabManager::GetLeaderboardEntry(kDaily, nullptr, 3);
}

TEST_F(PlayFabManagerLeaderboardsTest, TwoProcessesOnTwoAccountsSeeBothScores) {
    ASSERT_TRUE(SocialLogin("20000000000001", "https://social.invalid/a.png"));
    const Answer version = Version();
    ASSERT_TRUE(version.success);
    // Version 0 would also make the subtraction for the stale submission below wrap round to the
    // largest unsigned value.
    ASSERT_GT(version.version, 0u);
    ASSERT_TRUE(Submit(500, version.version).success);

    const std::string other = DataDir() + "/other";
    // Rows are ordered by falling score with positions from 0: 500 at 0, then 300 at 1. The size
    // is tested before the rows are indexed, so a short board gives false. Both processes use the
    // same check.
    const auto bothRows = [](const Answer& a) {
        return a.success && a.rows && a.rows->size() == 2 && (*a.rows)[0].statValue == 500 && (*a.rows)[0].position == 0 &&
               (*a.rows)[1].statValue == 300 && (*a.rows)[1].position == 1 &&
               (*a.rows)[0].profile.avatarUrl == "https://social.invalid/a.png" &&
               (*a.rows)[1].profile.avatarUrl == "https://social.invalid/b.png";
    };
    // The child has its own data folder and device but must see the 500 submitted above, so the
    // parent's score has to be in before it starts. It reports through its return value, where
    // true becomes exit code 0.
    EXPECT_EQ(RunChild([&] {
                  StartProcess(other, "device-2");
                  if (!SocialLogin("20000000000002", "https://social.invalid/b.png")) return false;
                  const Answer v = Version();
                  return v.success && Submit(300, v.version).success && bothRows(Around());
              }),
              0);
    // Asked without a new login: the parent has to see the 300 that the child submitted.
    const Answer mine = Around();
    EXPECT_TRUE(bothRows(mine));
    const Answer entry = Entry();
    ASSERT_TRUE(entry.entry);
    EXPECT_EQ(entry.entry->statValue, 500);
    EXPECT_EQ(entry.version, version.version) << "no version asks for the current one and passes on the reply's";
    const Answer page = Page(0);
    EXPECT_TRUE(page.success);
    EXPECT_EQ(page.startPosition, 0);
    EXPECT_EQ(page.rows->size(), 2u);

    // A past version is refused and answered with the same name, score and version.
    const Answer stale = Submit(900, version.version - 1);
    EXPECT_FALSE(stale.success);
    EXPECT_EQ(stale.leaderboard, kDaily);
    EXPECT_EQ(stale.score, 900);
    EXPECT_EQ(stale.version, version.version - 1);
    EXPECT_TRUE(Logged("Failed to update player stat SurvivalZorvikDaily: StatisticVersionMismatch", engine::LogLevel::Error));

    // The friends' board is the board around the player, asked for the current version.
    PlayFabManager::playfabLogging = true;
    // The earlier call to Around left an entry with limit 10, which would break the exact
    // comparison below.
    boards->aroundAsked.clear();
    EXPECT_TRUE(bothRows(Around(true)));
    EXPECT_EQ(boards->aroundAsked, (decltype(boards->aroundAsked){{100, std::nullopt}}));
    EXPECT_TRUE(Logged("Got leaderboard: SurvivalZorvikDaily around player: " + PlayFabManager::PlayFabId()));
}

TEST_F(PlayFabManagerLeaderboardsTest, VersionsEntriesAndErrorsAnswerWithTheirValues) {
    ASSERT_TRUE(SocialLogin("20000000000001", ""));
    const int64_t day = engine::DeviceClock::TicksPerSecond * 86400;
    // Scores on two days make three versions on the third; the last is the current one.
    for (int d = 0; d < 2; ++d) {
        // The version is fetched anew in each pass because the clock has moved on a day. Pass 0
        // stores 100 and pass 1 stores 101, and the last step leaves the clock on a third day
        // without a score.
        ASSERT_TRUE(Submit(100 + d, Version().version).success);
        engine::DeviceClock::SetUtcNowTicks(engine::DeviceClock::UtcNowTicks() + day);
    }
    const Answer third = Version();
    EXPECT_TRUE(third.success);
    EXPECT_EQ(third.version, engine::LocalBackendService::DailyVersion(engine::DeviceClock::UtcNowTicks()));
    boards->emptyVersions = true;
    const Answer none = Version();
    EXPECT_TRUE(none.success);
    EXPECT_EQ(none.version, 0u);
    // Has to be off again before the error cases, or the version request would be answered with
    // the empty list and not with the armed failure.
    boards->emptyVersions = false;

    // The current round has no rows yet; the one before holds the player's.
    const Answer empty = Entry();
    // One answer without an entry and with version 0, although the current round has a version
    // above 0: the version is passed on only along with a row.
    EXPECT_EQ(empty.calls, 1);
    EXPECT_FALSE(empty.entry);
    EXPECT_EQ(empty.version, 0u);
    // One version back is the second day, whose score was 100 + 1 = 101.
    const Answer yesterday = Entry(static_cast<int>(third.version) - 1);
    ASSERT_TRUE(yesterday.entry);
    EXPECT_EQ(yesterday.entry->statValue, 101);
    EXPECT_EQ(yesterday.version, third.version - 1);
    const Answer negative = Entry(-1);
    EXPECT_EQ(negative.calls, 1);
    EXPECT_FALSE(negative.entry);

    // A service error answers each call with its failure values and writes its error line even with
    // the information lines off.
    PlayFabManager::playfabLogging = false;
    // The calls are stored as functions and run only in the loop, after the failure has been
    // armed. The line texts are prefixes compared exactly, spaces included; the error that follows
    // them is not checked.
    const struct {
        const char* line;
        std::function<bool()> call;
    } cases[] = {
        {"Failed to get statistic version SurvivalZorvikDaily: ", [&] { const Answer a = Version(); return a.calls == 1 && !a.success && a.version == 0; }},
        {"Failed to update player stat SurvivalZorvikDaily: ", [&] { const Answer a = Submit(5, third.version); return a.calls == 1 && !a.success && a.score == 5 && a.version == third.version; }},
        {"Failed to get leaderboard SurvivalZorvikDaily: ", [&] { const Answer a = Page(299); return a.calls == 1 && !a.success && !a.rows && a.startPosition == 299; }},
        {"Failed to get leaderboard around playerSurvivalZorvikDaily: ", [&] { const Answer a = Around(); return a.calls == 1 && !a.success && !a.rows; }},
        {"Failed to get leaderboard around playerSurvivalZorvikDaily: ", [&] { const Answer a = Around(true); return a.calls == 1 && !a.success && !a.rows; }},
        {"Failed to get leaderboard around player SurvivalZorvikDaily: ", [&] { const Answer a = Entry(); return a.calls == 1 && !a.entry && a.version == 0; }},
    };
    for (const auto& c : cases) {
        // Taken before the call, so that the check for one more proves a single error line per
        // failure, neither none nor two.
        const uint64_t errors = engine::Log::Total(engine::LogLevel::Error);
        // Arms one failure without naming a call, so the same line serves all the cases.
        boards->FailNext(1, engine::BackendErrorCode::ServiceUnavailable);
        EXPECT_TRUE(c.call()) << c.line;
        EXPECT_EQ(engine::Log::Total(engine::LogLevel::Error), errors + 1) << c.line;
        EXPECT_TRUE(LastError().starts_with(c.line)) << c.line;
    }
    EXPECT_FALSE(Logged("Got leaderboard")) << "information lines only while the switch is on";
}

}  // namespace
