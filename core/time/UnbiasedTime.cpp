/*
 * Keeps the offset between a time server and the device clock and adds it to clock readings. A
 * task asks the server until a reply passes ReadServerTime, then stores the offset in the shared
 * State and marks it verified. Losing focus or pausing drops the mark, and the task asks again.
 * Saves write a verified offset to the preferences, from which Initialise restores it as
 * unverified. The first instance alone runs the task and owns the subscriptions, while the clock
 * readers work from State.
 */
#include "core/time/UnbiasedTime.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/save/LoadSaveManager.h"
#include "core/save/UnlockablesManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Device.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/math/Random.h"
#include "engine/net/HttpRequest.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/LocalTimeService.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "online/AnalyticsManager.h"

namespace zorvik {

engine::Event<> UnbiasedTime::onTimeVerified;

namespace {
// A six-number reply is a few bytes; anything much longer is not one.
constexpr size_t kReplyLimit = 4096;

struct State {
    bool verifiedByInternet = false;
    bool offlineModeUnlocked = false;
    // Server time minus device time, so it is positive when the device clock is behind.
    int64_t ticksOffset = 0;
    // A frame number that stands for nothing cached yet.
    int64_t cachedFrame = -1;
    engine::DateTime cachedUtcNow;
    engine::Ref<UnbiasedTime> instance;
    // Set once a stored offset has been looked at, readable or not.
    bool initilised = false;
    bool loggedVerificationFailed = false;
    bool subscribed = false;
};

State& S() {
    // Reset assigns to this object in place, so references to it held across waits, as in
    // GetServerTimeOffset, stay valid.
    static State s;
    return s;
}

std::string& BaseAddressSetting() {
    static std::string address;
    return address;
}

const engine::Statics::Registration reset{"UnbiasedTime", [] { UnbiasedTime::Reset(); }};
const engine::ClassRegistration<UnbiasedTime> registration{"UnbiasedTime", [](auto&) {}};

const engine::HttpHeaders& Headers() {
    static const engine::HttpHeaders headers{{"Cache-Control", "no-cache"}};
    return headers;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A 32-bit decimal integer, surrounding white space and a leading '+' allowed.
bool ParseInt32(std::string_view text, int& out) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    // std::from_chars does not accept a plus sign, so it is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // Tested after the plus is gone, so "+-5" is refused as well; std::from_chars would read the
    // minus.
    if (text.empty() || text.front() == '-') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Reading must also reach the end of the text: "12x" parses as 12 but is refused, and a number
    // too large for int sets the error.
    return error == std::errc() && end == text.data() + text.size();
}

// Shortens what a server sent for a log line or an analytics parameter.
std::string Quoted(std::string_view text) {
    std::string out;
    // Bytes outside printable ASCII become question marks, so a reply cannot break up a log line.
    for (const char c : text.substr(0, 32)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
    if (text.size() > 32) out += "...";
    return "\"" + out + "\"";
}

void Subscribe() {
    State& s = S();
    // The flag makes repeated calls harmless and keeps each handler from being added twice;
    // Unsubscribe relies on it in the same way.
    if (s.subscribed) return;
    s.subscribed = true;
    LoadSaveManager::onPreSave.Add(&UnbiasedTime::OnSave);
    LoadSaveManager::onPostLoad.Add(&UnbiasedTime::OnLoad);
    UnlockablesManager::RegisterUnlockableEvent(UnbiasedTime::UNLOCK_OFFLINE_MODE, &UnbiasedTime::UnlockableChanged);
}

void Unsubscribe() {
    State& s = S();
    if (!s.subscribed) return;
    s.subscribed = false;
    LoadSaveManager::onPreSave.Remove(&UnbiasedTime::OnSave);
    LoadSaveManager::onPostLoad.Remove(&UnbiasedTime::OnLoad);
    UnlockablesManager::UnregisterUnlockableEvent(UnbiasedTime::UNLOCK_OFFLINE_MODE, &UnbiasedTime::UnlockableChanged);
}
}  // namespace

engine::DateTime UnbiasedTime::UtcNow() {
    State& s = S();
    const int64_t frame = engine::Time::FrameCount();
    // All calls within one frame get the same time. An offset accepted after the first call
    // therefore shows from the next frame on.
    if (s.cachedFrame == frame) return s.cachedUtcNow;
    Initialise();
    s.cachedFrame = frame;
    s.cachedUtcNow = engine::DateTime::UtcNow().AddTicks(s.ticksOffset);
    return s.cachedUtcNow;
}

// Not cached, so two calls in one frame can differ, unlike UtcNow.
engine::DateTime UnbiasedTime::Now() {
    Initialise();
    return engine::DateTime::Now().AddTicks(S().ticksOffset);
}

bool UnbiasedTime::VerifiedOnline() { return S().verifiedByInternet; }

bool UnbiasedTime::VerifiedOnlineOrOfflineModeEnabled() { return S().verifiedByInternet || S().offlineModeUnlocked; }

void UnbiasedTime::Initialise() {
    State& s = S();
    // A verified offset must not be replaced by an older stored one. While no key exists, later
    // calls look again.
    if (s.verifiedByInternet || s.initilised || !engine::Preferences::HasKey(ticksOffsetKey)) return;
    // Set before parsing, so an unreadable value is warned about once and not on each clock
    // reading.
    s.initilised = true;
    const std::string text = engine::Preferences::GetString(ticksOffsetKey);
    int64_t offset = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), offset);
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning("UnbiasedTime: the stored clock offset is not a number and was ignored: " + Quoted(text));
        return;
    }
    s.ticksOffset = offset;
}

void UnbiasedTime::OnSave() {
    const State& s = S();
    // An offset that was merely restored, or has lost its verification, is not written back.
    if (!s.verifiedByInternet) return;
    // Each preference write reaches the disk; an unchanged offset is not written again.
    const std::string text = std::to_string(s.ticksOffset);
    if (engine::Preferences::GetString(ticksOffsetKey) != text) engine::Preferences::SetString(ticksOffsetKey, text);
}

void UnbiasedTime::OnLoad() {
    UnlockablesManager::Unlock(UNLOCK_OFFLINE_MODE);
    S().offlineModeUnlocked = UnlockablesManager::IsUnlocked(UNLOCK_OFFLINE_MODE);
}

void UnbiasedTime::UnlockableChanged() { S().offlineModeUnlocked = UnlockablesManager::IsUnlocked(UNLOCK_OFFLINE_MODE); }

std::string& UnbiasedTime::timeServiceBaseAddress() { return BaseAddressSetting(); }

std::string UnbiasedTime::URL() {
    std::string base = BaseAddressSetting();
    // Resolved on each call, so a changed address setting applies to the next request.
    if (base.empty()) base = engine::LocalTimeService::BaseAddress();
    return URLAntiCacheRandomizer(base + timeServicePath);
}

// Joins two seven-digit numbers, for example 1234567 and 7654321 into "?p=12345677654321", so that
// a cache on the way does not answer with an old time. The address passed in must not have a query
// yet.
std::string UnbiasedTime::URLAntiCacheRandomizer(const std::string& url) {
    const int first = engine::Random::Range(1000000, 8000000);
    const int second = engine::Random::Range(1000000, 8000000);
    return url + "?p=" + std::to_string(first) + std::to_string(second);
}

std::shared_ptr<engine::HttpRequest> UnbiasedTime::GetServerTimeRequest() {
    engine::HttpOptions options;
    options.headers = Headers();
    options.maxBytes = kReplyLimit;
    return engine::HttpRequest::Get(URL(), options);
}

UnbiasedTime::ReplyResult UnbiasedTime::ReadServerTime(const engine::HttpRequest& request, int64_t& offsetTicks,
                                                       std::string& reason) {
    // A failed request is told apart here, so its text is never parsed as a time.
    if (!request.Error().empty()) {
        reason = "www error: " + request.Error();
        return ReplyResult::RequestError;
    }
    return ReadServerTime(request.Text(), offsetTicks, reason);
}

UnbiasedTime::ReplyResult UnbiasedTime::ReadServerTime(std::string_view body, int64_t& offsetTicks,
                                                       std::string& reason) {
    std::vector<std::string_view> parts;
    // Splits at every dash and keeps empty pieces: "2024-5-17-8-30-0" gives six parts. A minus
    // sign counts as a separator too, so a negative number adds an empty part.
    for (size_t start = 0;;) {
        const size_t dash = body.find('-', start);
        parts.push_back(body.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    reason.clear();
    // A reply of another shape leaves the reason empty, and the caller retries without a log line.
    if (parts.size() != 6) return ReplyResult::Dropped;
    int values[6] = {};
    for (size_t i = 0; i < 6; ++i) {
        if (!ParseInt32(parts[i], values[i])) {
            reason = "Exception reading date data: part " + std::to_string(i + 1) + " " + Quoted(parts[i]) +
                     " is not a 32-bit whole number";
            return ReplyResult::Unreadable;
        }
    }
    const auto [year, month, day, hour, minute, second] = values;
    // Checks each field alone; 31 April passes here and is left to TryCreate.
    if (year < 2018 || month < 0 || month > 12 || day < 0 || day > 31 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59) {
        reason = "Bogus date data from server";
        return ReplyResult::Bogus;
    }
    engine::DateTime date;
    if (!engine::DateTime::TryCreate(year, month, day, hour, minute, second, 0, date)) {
        reason = "Exception reading date data: " + Quoted(body) + " is not a date";
        return ReplyResult::Unreadable;
    }
    // Written on acceptance alone, so a rejected reply leaves the caller's value as it was. A
    // device 90 s behind the server gets plus 90 s in ticks.
    offsetTicks = date.Ticks() - engine::DeviceClock::UtcNowTicks();
    return ReplyResult::Accepted;
}

// Runs for as long as the instance does: it idles while verified and resumes asking once
// LoseVerification clears the flag.
engine::Task UnbiasedTime::GetServerTimeOffset() {
    State& s = S();
    while (true) {
        while (s.verifiedByInternet) co_await engine::NextFrame{};
        // Being offline sends no request and does not lengthen the retry delay.
        while (engine::Device::Reachability() == engine::InternetReachability::NotReachable)
            co_await engine::NextFrame{};

        std::shared_ptr<engine::HttpRequest> request = GetServerTimeRequest();
        while (!request->IsDone()) co_await engine::NextFrame{};

        int64_t offset = 0;
        std::string reason;
        const ReplyResult result = ReadServerTime(*request, offset, reason);
        if (result == ReplyResult::Accepted) {
            s.ticksOffset = offset;
            s.verifiedByInternet = true;
            tryAgainTimer = 5.0f;
            // Raised after the offset and the flag are set, so subscribers find both up to date.
            onTimeVerified.Raise();
            AnalyticsManager::LogServerTimeVerified();
            s.loggedVerificationFailed = false;
        } else if (result != ReplyResult::Dropped) {
            engine::Log::Warning("UnbiasedTime: time reply rejected: " + reason);
            // One analytics event covers a run of failures, and the next success allows a new one;
            // the log line above is written each time.
            if (!s.loggedVerificationFailed) {
                s.loggedVerificationFailed = true;
                AnalyticsManager::LogServerTimeVerificationFailed(reason);
            }
        }
        // Released before the waits, which can last a minute or, once verified, much longer.
        request.reset();

        if (!s.verifiedByInternet) {
            // From the 5 s set by a success, repeated failures wait 5, 10, 20, 40 and then 60 s
            // each.
            co_await engine::WaitRealSeconds{std::min(60.0f, tryAgainTimer)};
            tryAgainTimer *= 2.0f;
        }
    }
}

int64_t UnbiasedTime::TicksOffset() { return S().ticksOffset; }

void UnbiasedTime::Awake() {
    State& s = S();
    // A duplicate leaves before subscribing. Start and OnDestroy compare with the instance again,
    // so it neither starts a second task nor removes the first one's handlers.
    if (s.instance && s.instance.Get() != this) {
        engine::Object::Destroy(this);
        return;
    }
    s.instance = this;
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    Subscribe();
    // Makes up for a load that finished before Subscribe.
    if (LoadSaveManager::HasLoaded()) OnLoad();
    Initialise();
}

void UnbiasedTime::Start() {
    if (S().instance.Get() == this) StartTask(GetServerTimeOffset());
}

// The device clock can be changed while the game is in the background, so the offset must be
// checked again; until then it stays in use.
void UnbiasedTime::LoseVerification() {
    if (S().instance.Get() != this) return;
    // Must come before the flag is cleared, as OnSave writes nothing without it.
    OnSave();
    S().verifiedByInternet = false;
}

void UnbiasedTime::OnApplicationFocus(bool focused) {
    if (!focused) LoseVerification();
}

void UnbiasedTime::OnApplicationPause(bool paused) {
    if (paused) LoseVerification();
}

void UnbiasedTime::OnDestroy() {
    if (S().instance.Get() != this) return;
    Unsubscribe();
    S().instance.Reset();
}

void UnbiasedTime::Reset() {
    // Has to run before the state is replaced, since it reads the subscribed flag; with a fresh
    // State the handlers would stay attached.
    Unsubscribe();
    S() = State{};
    BaseAddressSetting().clear();
    onTimeVerified.Clear();
}

}  // namespace zorvik
