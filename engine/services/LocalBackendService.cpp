/*
 * Implements a game back end (accounts, logins, user data, currencies, statistics, leaderboards)
 * on a local database file. Each public call passes a piece of work to Impl::Request, which
 * applies injected faults, checks the session, runs the work in one transaction and posts a single
 * answer for later delivery. Work signals a rejected request by calling Refuse, which throws, so
 * that everything it wrote is rolled back. A login's session is stored when its reply is
 * delivered, just before the caller's success callback, and later calls are checked against the
 * ticket it holds.
 */
#include "engine/services/LocalBackendService.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <limits>
#include <random>
#include <vector>

#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/services/BackendDatabase.h"
#include "engine/services/Deliveries.h"
#include "engine/services/Digest.h"
#include "engine/services/Services.h"
#include "engine/services/SocialLoginService.h"
#include "engine/time/DeviceClock.h"

namespace engine {

namespace {
// 2018-07-06 00:00 UTC, the game's first survival round, so a daily version is the round's number.
constexpr int64_t kVersionEpochTicks = 636664320000000000LL;
// One UTC day in ticks; DailyVersion divides by it.
constexpr int64_t kTicksPerDay = DeviceClock::TicksPerSecond * 86400;
constexpr int kMaxBoardRows = 100;
// Limits a single user data value; the request cap below still applies to the sum of all keys and
// values.
constexpr size_t kMaxValueBytes = 1024 * 1024;
constexpr size_t kMaxRequestBytes = 2 * 1024 * 1024;  // all keys and values of one request
constexpr size_t kMaxKeysPerRequest = 10;
constexpr size_t kMaxNameBytes = 128;  // keys, currency codes, statistic names and ids
// All a player may keep (user data, statistics, display name): at most what one request may carry,
// so no reply (user data, a login's combined info) grows past the request cap.
constexpr int64_t kMaxPlayerBytes = static_cast<int64_t>(kMaxRequestBytes);
// Counted in bytes, not characters: 33 characters of three bytes each fit (99 bytes), 34 do not.
constexpr size_t kMaxDisplayNameBytes = 100;
// 30 days. After that a request id is forgotten and the same id would subtract again.
constexpr int64_t kRedemptionLifetimeTicks = 30 * DeviceClock::TicksPerSecond * 86400;

// Valid UTF-8 with no control characters (C0, DEL, C1).
bool IsPrintableUtf8(const std::string& text) {
    // Unsigned bytes are needed here: with a signed char, bytes from 0x80 up would compare as
    // negative numbers.
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char b = p[i];
        if (b < 0x20 || b == 0x7F) return false;
        if (b < 0x80) {
            ++i;
            continue;
        }
        size_t length = 0;
        // Allowed range of the second byte. A few lead bytes narrow it below; later bytes always
        // use the full 0x80 to 0xBF.
        unsigned char low = 0x80, high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            // E0 followed by less than A0 would be an overlong form of a shorter sequence; ED
            // followed by more than 9F would encode a surrogate.
            if (b == 0xE0) low = 0xA0;
            if (b == 0xED) high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            // F0 followed by less than 90 is overlong, and F4 followed by more than 8F lies beyond
            // U+10FFFF.
            if (b == 0xF0) low = 0x90;
            if (b == 0xF4) high = 0x8F;
        } else {
            // Stray continuation bytes, the overlong leads C0 and C1, and F5 and above.
            return false;
        }
        // The length test comes first, so a sequence cut off at the end of the text is rejected
        // before its missing bytes are read.
        if (i + length > n || p[i + 1] < low || p[i + 1] > high) return false;
        for (size_t k = 2; k < length; ++k)
            if ((p[i + k] & 0xC0) != 0x80) return false;
        if (b == 0xC2 && p[i + 1] <= 0x9F) return false;  // U+0080 to U+009F
        i += length;
    }
    return true;
}

// A request that the service turns down; the transaction is rolled back.
struct Refusal {
    // Thrown by Refuse and caught in Transact, where its error becomes the answer. It is not
    // derived from std::exception, so it needs its own catch clause.
    BackendError error;
};

// Must be called only from work running inside Transact, as nothing else here catches a Refusal.
[[noreturn]] void Refuse(BackendErrorCode code, std::string message) { throw Refusal{{code, std::move(message)}}; }

// Checks the upper limit only. Callers that need a non-empty name test that themselves, since an
// empty request id, for one, is allowed.
void CheckName(const std::string& text, const char* what) {
    if (text.size() > kMaxNameBytes)
        Refuse(BackendErrorCode::InvalidRequest, std::string(what) + " is longer than 128 bytes");
}

// The client's side of a login. An empty ticket means logged out.
struct Session {
    std::string ticket;
    std::string playerId;
};

// What one transaction's work gets to use. For calls that need a login, playerId comes from the
// ticket row in the database, not from the session's own playerId.
struct Context {
    BackendDatabase& db;
    std::string playerId;  // of the ticket; empty for logins
    int64_t now = 0;       // the service's own clock (see ServiceNow)
};

// The service's time: the device clock, but never earlier than the latest time the service has
// recorded, so a clock set back does not bring expired tickets back.
int64_t ServiceNow(BackendDatabase& db) {
    auto read = db.Prepare("SELECT value FROM meta WHERE key = 'clock'");
    // A missing row reads as 0, so the first call records the device time.
    const int64_t recorded = read.Step() ? std::strtoll(read.Text(0).c_str(), nullptr, 10) : 0;
    const int64_t device = DeviceClock::UtcNowTicks();
    // Example: with 1000 recorded and the device at 900, the answer is 1000 and nothing is
    // written; at 1200, the answer is 1200 and it is recorded.
    if (device <= recorded) return recorded;
    auto write = db.Prepare("INSERT OR REPLACE INTO meta(key, value) VALUES('clock', ?)");
    // Written in the caller's transaction, so a request that is refused rolls this back as well.
    write.Bind(1, std::to_string(device)).Run();
    return device;
}

// What the store keeps of a ticket: a copy of the database file gives no ticket that can be used.
std::string TicketHash(const std::string& ticket) { return Digest::Sha256Hex(ticket); }

// The bytes a player keeps: user data keys and values, statistic rows, kept subtraction answers and
// the display name.
int64_t StoredBytes(BackendDatabase& db, const std::string& playerId) {
    // The casts to BLOB make length() count bytes instead of characters, and COALESCE turns the
    // NULL sum of no rows into 0. The added 16 and 32 are flat charges per row. Example: key "ab"
    // with value "xyz" counts 5, and a statistic named "score" counts 5 + 16 = 21.
    auto sum = db.Prepare(
        "SELECT (SELECT COALESCE(SUM(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB))), 0) FROM user_data WHERE player_id = ?1)"
        " + (SELECT COALESCE(SUM(length(CAST(name AS BLOB)) + 16), 0) FROM statistics WHERE player_id = ?1)"
        " + (SELECT COALESCE(SUM(length(CAST(request_id AS BLOB)) + length(CAST(code AS BLOB)) + 32), 0) FROM redemptions WHERE player_id = ?1)"
        " + (SELECT COALESCE(SUM(length(CAST(display_name AS BLOB))), 0) FROM accounts WHERE player_id = ?1)");
    sum.Bind(1, playerId);
    return sum.Step() ? sum.Int(0) : 0;
}

// Call this after the writes and within the same transaction: it measures the result, and its
// refusal undoes those writes. A total of exactly the limit still passes.
void CheckStoredTotal(BackendDatabase& db, const std::string& playerId) {
    if (StoredBytes(db, playerId) > kMaxPlayerBytes)
        Refuse(BackendErrorCode::InvalidRequest, "The player's stored data would pass its total of " +
                                                     std::to_string(kMaxPlayerBytes / (1024 * 1024)) + " MB");
}

// One scripted failure. An empty operation matches every request. With lose set, the request is
// carried out but its answer is replaced by a timeout.
struct FaultRule {
    std::string operation;
    int remaining = 0;
    BackendErrorCode code = BackendErrorCode::ServiceUnavailable;
    bool lose = false;
};

// Result of a transaction: a set value means success, otherwise error says why. Request tests
// value, not the error code, to choose the callback.
template <class T>
struct Outcome {
    std::optional<T> value;
    BackendError error;
};

// Scrambles a number so that neighbouring inputs look unrelated. Each step can be reversed
// (addition, xor with a right shift, multiplication by an odd number), so different inputs give
// different outputs.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// Fixed width of 16 upper-case digits, filled from the right: 255 gives 00000000000000FF.
std::string Hex(uint64_t value) {
    static const char* digits = "0123456789ABCDEF";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4) text[static_cast<size_t>(i)] = digits[value & 0xF];
    return text;
}

// Hashes text by xor and multiplication per byte, wrapping at 64 bits. CreateAccount builds player
// ids from it, so a change here changes the ids of new accounts.
uint64_t Fnv(const std::string& text) {
    uint64_t h = 1469598103934665603ULL;
    for (const unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
    return h;
}

// Wording for error messages. Any kind other than device or custom reads as a social account.
std::string CredentialName(const char* kind) {
    const std::string k = kind;
    if (k == "device") return "device id";
    if (k == "custom") return "custom id";
    return "social account";
}
}  // namespace

// State and shared steps behind the public class. The methods that take a Context must run inside
// Transact, because they rely on its rollback when they refuse halfway.
struct LocalBackendService::Impl {
    LocalBackendSettings settings;
    std::unique_ptr<BackendDatabase> db;
    // Shared so that a login reply still waiting for delivery can hold a weak reference to it (see
    // KeepSession).
    std::shared_ptr<Session> session = std::make_shared<Session>();
    std::vector<FaultRule> faults;
    double replyDelay = 0.0;
    // Runs after the work and before COMMIT in every transaction; an exception thrown from it
    // makes the request fail and roll back.
    std::function<void()> inTransaction;

    // Uses up one count of the oldest rule that fits the operation. Example: a rule with count 2
    // and an empty operation hits the next two requests, whatever they are, and is then removed.
    std::optional<FaultRule> TakeFault(const std::string& operation) {
        for (FaultRule& rule : faults) {
            if (rule.remaining > 0 && (rule.operation.empty() || rule.operation == operation)) {
                --rule.remaining;
                // Copied before the erase, which would leave the reference into the vector
                // dangling.
                FaultRule taken = rule;
                std::erase_if(faults, [](const FaultRule& r) { return r.remaining <= 0; });
                return taken;
            }
        }
        return std::nullopt;
    }

    // Statistics listed as daily move to a new version each UTC day; all others stay at version 0.
    uint32_t CurrentVersion(const std::string& name) const {
        return settings.dailyStatistics.count(name) ? DailyVersion(DeviceClock::UtcNowTicks()) : 0;
    }

    template <class T>
    Outcome<T> Transact(bool needsLogin, const std::string& ticket, const std::function<T(Context&)>& work) {
        // Runs the work between BEGIN and COMMIT and turns each expected way of failing into an
        // error in the outcome. A value is set only after COMMIT has succeeded, so a reported
        // success is stored.
        Outcome<T> outcome;
        BackendDatabase& d = *db;
        try {
            // IMMEDIATE takes the write lock at the start, so work that reads a balance and then
            // writes it cannot have another connection change it in between.
            d.Exec("BEGIN IMMEDIATE");
        } catch (const BackendDatabase::Failure& failure) {
            if (BackendDatabase::IsDamageCode(failure.code)) d.MarkDamaged(failure.what());
            // No transaction was opened, so this path returns without a ROLLBACK.
            outcome.error = {BackendErrorCode::ServiceUnavailable, std::string("The service is busy: ") + failure.what()};
            return outcome;
        }
        try {
            // The time is read once and kept in the context, so all steps of the request that use
            // it agree on what has expired.
            Context context{d, {}, ServiceNow(d)};
            if (needsLogin) {
                // Tickets are kept as their hashes; one without a lifetime row predates lifetimes and
                // is stale like an expired one.
                auto find = d.Prepare(
                    "SELECT t.player_id FROM tickets t JOIN ticket_expiry e ON e.ticket = t.ticket "
                    "WHERE t.ticket = ? AND e.expires_ticks > ?");
                // The expiry must lie strictly after now: a ticket that expires at this very tick
                // is already stale, as in DeleteStaleTickets.
                find.Bind(1, TicketHash(ticket)).Bind(2, context.now);
                if (!find.Step()) {
                    // Nothing was done but keeping the service's time, which stays recorded.
                    d.Exec("COMMIT");
                    outcome.error = {BackendErrorCode::InvalidTicket, "The login ticket is not valid"};
                    return outcome;
                }
                context.playerId = find.Text(0);
            }
            T value = work(context);
            if (inTransaction) inTransaction();
            d.Exec("COMMIT");
            outcome.value = std::move(value);
            return outcome;
        } catch (const Refusal& refusal) {
            // A refusal is an ordinary answer, such as too little currency, and is therefore not
            // logged as an error.
            outcome.error = refusal.error;
        } catch (const BackendDatabase::Failure& failure) {
            // Damage marks the database, which makes later requests fail early in Request; other
            // database failures are logged and affect only this request.
            if (BackendDatabase::IsDamageCode(failure.code)) d.MarkDamaged(failure.what());
            else Log::Error(std::string("Back-end request failed: ") + failure.what());
            outcome.error = {BackendErrorCode::ServiceUnavailable, failure.what()};
        } catch (const std::exception& e) {
            Log::Error(std::string("Back-end request failed: ") + e.what());
            outcome.error = {BackendErrorCode::ServiceUnavailable, e.what()};
        }
        try {
            // Shared by all the failure paths above, including a COMMIT that failed.
            d.Exec("ROLLBACK");
        } catch (const BackendDatabase::Failure&) {
            // Nothing to roll back when the failure already ended the transaction.
        }
        return outcome;
    }

    // The request edge: faults, the ticket check, one transaction, then exactly one answer on a later frame.
    template <class T>
    void Request(const char* operation, bool needsLogin, const std::function<T(Context&)>& work,
                 BackendCallback<T> onSuccess, BackendErrorCallback onError,
                 std::function<void(const T&)> beforeSuccess = {}) {
        // The work runs here, before Request returns; only the answer is delivered later. That is
        // why callers may pass lambdas that capture their parameters by reference, while the
        // callbacks are moved into the posted task.
        Outcome<T> outcome;
        bool lose = false;
        const std::optional<FaultRule> fault = TakeFault(operation);
        // An injected failure replaces the request: the work is not run and the database is not
        // touched.
        if (fault && !fault->lose) {
            outcome.error = {fault->code, std::string("Injected failure of ") + operation};
        } else {
            // A rule that loses the reply lets the request go on, so its changes can be committed
            // although the caller will see a timeout.
            lose = fault.has_value();
            if (needsLogin && session->ticket.empty()) {
                outcome.error = {BackendErrorCode::NotLoggedIn, "Must be logged in to call " + std::string(operation)};
            } else if (!db->IsUsable()) {
                outcome.error = {BackendErrorCode::ServiceUnavailable, "The back-end database is damaged: " + db->Problem()};
            } else {
                // The ticket is passed by reference to the session, so the session may be cleared
                // only after Transact has returned.
                outcome = Transact<T>(needsLogin, session->ticket, work);
                // A stale or revoked ticket is forgotten; the next login gets a fresh one.
                if (outcome.error.code == BackendErrorCode::InvalidTicket) *session = {};
            }
        }
        // Whatever the outcome was, success or refusal, the caller hears only of the timeout.
        // beforeSuccess is skipped too, so a login lost in this way leaves the session as it was,
        // though its account and ticket exist in the store.
        if (lose) {
            Deliveries::PostAfter(settings.replyTimeoutSeconds, [onError, op = std::string(operation)] {
                if (onError) onError({BackendErrorCode::RequestTimedOut, op + " got no answer in time"});
            });
            return;
        }
        Deliveries::PostAfter(replyDelay, [outcome = std::move(outcome), onSuccess = std::move(onSuccess),
                                           onError = std::move(onError), beforeSuccess = std::move(beforeSuccess)] {
            if (outcome.value) {
                // Runs before the caller's callback, so a login callback can at once make requests
                // that need the new session.
                if (beforeSuccess) beforeSuccess(*outcome.value);
                if (onSuccess) onSuccess(*outcome.value);
            } else if (onError) {
                onError(outcome.error);
            }
        });
    }

    // Holds the session weakly: if the service is gone when the reply arrives, nothing is stored
    // and the caller's callback still runs.
    std::function<void(const LoginResult&)> KeepSession() {
        return [weak = std::weak_ptr<Session>(session)](const LoginResult& result) {
            if (const auto s = weak.lock()) *s = {result.sessionTicket, result.playerId};
        };
    }

    // The player id is derived from the row id, so the row is inserted first and given its id by
    // an update. Both happen in one transaction, so no other connection sees an account without an
    // id.
    std::string CreateAccount(Context& c) {
        auto insert = c.db.Prepare("INSERT INTO accounts(created_ticks) VALUES(?)");
        insert.Bind(1, DeviceClock::UtcNowTicks()).Run();
        auto last = c.db.Prepare("SELECT last_insert_rowid()");
        last.Step();
        // Under one title id, different row ids give different player ids, because the sum and Mix
        // keep distinct inputs distinct.
        const std::string playerId = Hex(Mix(static_cast<uint64_t>(last.Int(0)) + Fnv(settings.titleId)));
        auto name = c.db.Prepare("UPDATE accounts SET player_id = ? WHERE id = ?");
        name.Bind(1, playerId).Bind(2, last.Int(0)).Run();
        return playerId;
    }

    // Common part of the three logins. It finds or creates the account for the credential,
    // refreshes the social profile, issues a new ticket and loads the extras asked for. As it is
    // all one transaction, a failure late on leaves neither a new account nor a ticket behind.
    LoginResult Login(Context& c, const char* kind, const std::string& key, bool createAccount,
                      const CombinedInfoRequest& info, const std::optional<SocialIdentity>& identity) {
        LoginResult result;
        auto find = c.db.Prepare("SELECT player_id FROM credentials WHERE kind = ? AND key = ?");
        find.Bind(1, std::string(kind)).Bind(2, key);
        if (find.Step()) {
            result.playerId = find.Text(0);
        } else {
            // Without permission to create, an unknown credential is an error the caller can tell
            // apart by its code.
            if (!createAccount) Refuse(BackendErrorCode::AccountNotFound, "User not found");
            result.playerId = CreateAccount(c);
            result.newlyCreated = true;
            auto link = c.db.Prepare("INSERT INTO credentials(kind, key, player_id) VALUES(?, ?, ?)");
            link.Bind(1, std::string(kind)).Bind(2, key).Bind(3, result.playerId).Run();
        }
        // Only social logins carry an identity; their name and picture are refreshed at every
        // login.
        if (identity) StoreSocialProfile(c, result.playerId, *identity);
        std::random_device random;
        const uint64_t secret = (static_cast<uint64_t>(random()) << 32) ^ random();
        result.sessionTicket = result.playerId + "-" + Hex(Mix(secret));
        // Must come before the insert below: the clean-up removes tickets without an expiry row,
        // and the new ticket has none until the second insert.
        DeleteStaleTickets(c);
        const std::string hash = TicketHash(result.sessionTicket);
        auto ticket = c.db.Prepare("INSERT INTO tickets(ticket, player_id) VALUES(?, ?)");
        ticket.Bind(1, hash).Bind(2, result.playerId).Run();
        auto expiry = c.db.Prepare("INSERT OR REPLACE INTO ticket_expiry(ticket, expires_ticks) VALUES(?, ?)");
        expiry.Bind(1, hash)
            .Bind(2, c.now + static_cast<int64_t>(settings.ticketLifetimeSeconds * DeviceClock::TicksPerSecond))
            .Run();
        // Loaded after the account and profile writes, so the reply already shows their result.
        if (info.accountInfo) result.info.accountInfo = LoadAccount(c, result.playerId);
        if (info.currencies) result.info.currencies = LoadCurrencies(c, result.playerId);
        if (info.userData) result.info.userData = LoadUserData(c, result.playerId);
        return result;
    }

    // Expired tickets, and those of stores older than lifetimes (no expiry row), are deleted.
    static void DeleteStaleTickets(Context& c) {
        // Expiry rows go first, then the tickets left without one. In the opposite order, tickets
        // that have just expired would stay until the next login.
        c.db.Prepare("DELETE FROM ticket_expiry WHERE expires_ticks <= ?").Bind(1, c.now).Run();
        c.db.Exec("DELETE FROM tickets WHERE ticket NOT IN (SELECT ticket FROM ticket_expiry)");
    }

    // Overwrites both columns, so an empty identity clears them; UnlinkSocial relies on this.
    void StoreSocialProfile(Context& c, const std::string& playerId, const SocialIdentity& identity) {
        auto update = c.db.Prepare("UPDATE accounts SET social_name = ?, avatar_url = ? WHERE player_id = ?");
        update.Bind(1, identity.name).Bind(2, identity.pictureUrl).Bind(3, playerId).Run();
    }

    // Joins the account row with its credentials. The social name is reported only while a social
    // credential exists, whereas the avatar address comes straight from the account row.
    AccountInfo LoadAccount(Context& c, const std::string& playerId) {
        auto account = c.db.Prepare("SELECT display_name, social_name, avatar_url FROM accounts WHERE player_id = ?");
        account.Bind(1, playerId);
        if (!account.Step()) Refuse(BackendErrorCode::AccountNotFound, "User not found");
        AccountInfo info;
        info.playerId = playerId;
        info.titleDisplayName = account.Text(0);
        info.avatarUrl = account.Text(2);
        const std::string socialName = account.Text(1);
        auto credentials = c.db.Prepare("SELECT kind, key FROM credentials WHERE player_id = ? ORDER BY kind, key");
        credentials.Bind(1, playerId);
        while (credentials.Step()) {
            const std::string kind = credentials.Text(0);
            // Device ids are collected in key order. For custom ids the field holds one value, so
            // the last in key order remains if there are several.
            if (kind == "device") info.deviceIds.push_back(credentials.Text(1));
            else if (kind == "custom") info.customId = credentials.Text(1);
            else if (kind == "social") info.social = SocialInfo{credentials.Text(1), socialName};
        }
        return info;
    }

    // Currencies the player has never held have no entry, rather than an entry of 0. The cast fits
    // because ChangeCurrency keeps balances within 32 bits.
    std::map<std::string, int> LoadCurrencies(Context& c, const std::string& playerId) {
        std::map<std::string, int> balances;
        auto rows = c.db.Prepare("SELECT code, balance FROM currencies WHERE player_id = ?");
        rows.Bind(1, playerId);
        while (rows.Step()) balances[rows.Text(0)] = static_cast<int>(rows.Int(1));
        return balances;
    }

    std::map<std::string, std::string> LoadUserData(Context& c, const std::string& playerId) {
        std::map<std::string, std::string> data;
        auto rows = c.db.Prepare("SELECT key, value FROM user_data WHERE player_id = ?");
        rows.Bind(1, playerId);
        while (rows.Step()) data[rows.Text(0)] = rows.Text(1);
        return data;
    }

    // Adds a signed change to the player's balance, treating a missing row as 0. The stored
    // balance stays from 0 to 2147483647.
    CurrencyResult ChangeCurrency(Context& c, const std::string& code, int64_t change) {
        auto read = c.db.Prepare("SELECT balance FROM currencies WHERE player_id = ? AND code = ?");
        read.Bind(1, c.playerId).Bind(2, code);
        const int64_t balance = read.Step() ? read.Int(0) : 0;
        // Computed in 64 bits so that the limits can be tested before narrowing. Example: 50 with
        // a change of -80 gives -30 and is refused; 2147483647 with a change of 1 is refused as an
        // overflow.
        const int64_t next = balance + change;
        if (next < 0) Refuse(BackendErrorCode::InsufficientFunds, "Not enough " + code + " for the purchase");
        if (next > std::numeric_limits<int32_t>::max()) Refuse(BackendErrorCode::InvalidRequest, "The balance of " + code + " would overflow");
        auto write = c.db.Prepare("INSERT OR REPLACE INTO currencies(player_id, code, balance) VALUES(?, ?, ?)");
        write.Bind(1, c.playerId).Bind(2, code).Bind(3, next).Run();
        // Returns the new balance along with the signed change, so a subtraction of 30 reports
        // -30.
        return {code, static_cast<int>(next), static_cast<int>(change)};
    }

    // A subtraction under a request id: the kept answer when the id was seen, else a new one, kept.
    CurrencyResult Redeem(Context& c, const std::string& code, int amount, const std::string& requestId) {
        // Old answers of all players are dropped first, so an id past its lifetime counts as new
        // below.
        c.db.Prepare("DELETE FROM redemptions WHERE created_ticks <= ?").Bind(1, c.now - kRedemptionLifetimeTicks).Run();
        auto kept = c.db.Prepare(
            "SELECT code, amount, balance, change FROM redemptions WHERE player_id = ? AND request_id = ?");
        kept.Bind(1, c.playerId).Bind(2, requestId);
        if (kept.Step()) {
            // The same id with another code or amount is a different purchase, so returning the
            // kept answer would be misleading.
            if (kept.Text(0) != code || kept.Int(1) != amount)
                Refuse(BackendErrorCode::InvalidRequest, "The request id was used for another subtraction");
            // The balance is the one from the first time, even if it has changed since. Example:
            // 100 less 30 under id "r1" answers 70 and -30; a repeat answers 70 and -30 again and
            // subtracts nothing.
            return {code, static_cast<int>(kept.Int(2)), static_cast<int>(kept.Int(3))};
        }
        // A refusal here throws before the answer is kept, so an id that failed for lack of funds
        // can be tried again.
        const CurrencyResult result = ChangeCurrency(c, code, -static_cast<int64_t>(amount));
        auto keep = c.db.Prepare(
            "INSERT INTO redemptions(player_id, request_id, code, amount, balance, change, created_ticks) "
            "VALUES(?, ?, ?, ?, ?, ?, ?)");
        keep.Bind(1, c.playerId).Bind(2, requestId).Bind(3, code).Bind(4, amount).Bind(5, result.balance)
            .Bind(6, result.change).Bind(7, c.now).Run();
        // Kept answers count towards the player's total; if they pass it, the subtraction is
        // rolled back along with the row.
        CheckStoredTotal(c.db, c.playerId);
        return result;
    }

    // Ties a credential to the logged-in account. forceLink allows it to be taken from another
    // account, and onePerAccount first removes the account's other credentials of that kind.
    void Link(Context& c, const char* kind, const std::string& key, bool forceLink, bool onePerAccount) {
        if (key.empty()) Refuse(BackendErrorCode::InvalidRequest, "An empty " + CredentialName(kind) + " cannot be linked");
        CheckName(key, "A linked id");
        auto find = c.db.Prepare("SELECT player_id FROM credentials WHERE kind = ? AND key = ?");
        find.Bind(1, std::string(kind)).Bind(2, key);
        if (find.Step()) {
            // Already linked to this player: success with nothing changed, so repeating a link
            // does no harm.
            if (find.Text(0) == c.playerId) return;
            // A custom id is another account's own login: even a forced link does not take it over.
            if (!forceLink || std::string(kind) == "custom")
                Refuse(BackendErrorCode::LinkedToAnotherAccount, "The " + CredentialName(kind) + " is linked to another account");
        }
        // Comes after the ownership checks, so the old credential is dropped only when the new one
        // will be linked.
        if (onePerAccount) {
            auto drop = c.db.Prepare("DELETE FROM credentials WHERE kind = ? AND player_id = ?");
            drop.Bind(1, std::string(kind)).Bind(2, c.playerId).Run();
        }
        // REPLACE lets a forced link take over the row that names the other account.
        auto link = c.db.Prepare("INSERT OR REPLACE INTO credentials(kind, key, player_id) VALUES(?, ?, ?)");
        link.Bind(1, std::string(kind)).Bind(2, key).Bind(3, c.playerId).Run();
    }

    // An empty key removes all credentials of the kind, otherwise just the one named. The player
    // id is part of both conditions, so another account's credential cannot be removed.
    void Unlink(Context& c, const char* kind, const std::string& key) {
        // Numbered parameters keep the player id at 3 in both statements; number 2 is bound only
        // where the key is used.
        auto drop = key.empty() ? c.db.Prepare("DELETE FROM credentials WHERE kind = ?1 AND player_id = ?3")
                                : c.db.Prepare("DELETE FROM credentials WHERE kind = ?1 AND key = ?2 AND player_id = ?3");
        drop.Bind(1, std::string(kind)).Bind(3, c.playerId);
        if (!key.empty()) drop.Bind(2, key);
        drop.Run();
        // Changes is read straight after the delete, before another statement can alter it. Zero
        // rows means there was nothing to unlink.
        if (c.db.Changes() == 0) Refuse(BackendErrorCode::NotLinked, "No " + CredentialName(kind) + " of this account to unlink");
    }

    struct BoardRow {
        std::string playerId;
        int32_t value;
        std::string displayName;
        std::string avatarUrl;
    };

    // Reads one version of a statistic in full, in ranking order: higher value first, then the
    // lower sequence, meaning whoever reached the value earlier, then the player id so that the
    // order is always definite. The outer join keeps scores whose account row is missing, with
    // empty names.
    std::vector<BoardRow> Board(Context& c, const std::string& name, uint32_t version) {
        std::vector<BoardRow> rows;
        auto query = c.db.Prepare(
            "SELECT s.player_id, s.value, COALESCE(a.display_name, ''), COALESCE(a.avatar_url, '') FROM statistics s "
            "LEFT JOIN accounts a ON a.player_id = s.player_id WHERE s.name = ? AND s.version = ? "
            "ORDER BY s.value DESC, s.sequence ASC, s.player_id ASC");
        query.Bind(1, name).Bind(2, static_cast<int64_t>(version));
        while (query.Step()) rows.push_back({query.Text(0), static_cast<int32_t>(query.Int(1)), query.Text(2), query.Text(3)});
        return rows;
    }

    // Cuts a window out of a full board. Positions are zero-based and count from the top of the
    // board, not of the page; a start past the end gives no entries, but still the version.
    static LeaderboardResult Page(const std::vector<BoardRow>& rows, size_t start, size_t count, uint32_t version) {
        LeaderboardResult result;
        result.version = version;
        for (size_t i = start; i < rows.size() && i < start + count; ++i) {
            const BoardRow& row = rows[i];
            result.entries.push_back({row.displayName, row.playerId, static_cast<int>(i), row.value,
                                      {row.playerId, row.displayName, row.avatarUrl}});
        }
        return result;
    }
};

// For logs and messages: the name, the number in brackets, then the message.
std::string BackendError::Text() const { return std::string(CodeName(code)) + " (" + std::to_string(Code()) + "): " + message; }

// The names appear in Text, which is used in log lines. A value with no case here yields Unknown.
const char* BackendError::CodeName(BackendErrorCode code) {
    switch (code) {
        case BackendErrorCode::None: return "None";
        case BackendErrorCode::InvalidRequest: return "InvalidRequest";
        case BackendErrorCode::AccountNotFound: return "AccountNotFound";
        case BackendErrorCode::NotLoggedIn: return "NotLoggedIn";
        case BackendErrorCode::InvalidTicket: return "InvalidTicket";
        case BackendErrorCode::AccessDenied: return "AccessDenied";
        case BackendErrorCode::InsufficientFunds: return "InsufficientFunds";
        case BackendErrorCode::LinkedToAnotherAccount: return "LinkedToAnotherAccount";
        case BackendErrorCode::NotLinked: return "NotLinked";
        case BackendErrorCode::StatisticVersionMismatch: return "StatisticVersionMismatch";
        case BackendErrorCode::InvalidSocialToken: return "InvalidSocialToken";
        case BackendErrorCode::ServiceUnavailable: return "ServiceUnavailable";
        case BackendErrorCode::RequestTimedOut: return "RequestTimedOut";
    }
    return "Unknown";
}

LocalBackendService::LocalBackendService(LocalBackendSettings settings) : impl(std::make_unique<Impl>()) {
    // An empty folder selects "backend" below the persistent data folder.
    if (settings.folder.empty()) settings.folder = Paths::Join(Paths::PersistentDataPath(), "backend");
    impl->settings = std::move(settings);
    // Built after the settings are in place and from impl's copy, since the parameter has been
    // moved from by now.
    impl->db = std::make_unique<BackendDatabase>(Paths::Join(impl->settings.folder, "backend.db"),
                                                 impl->settings.busyTimeoutSeconds);
}

// Defined here because destroying the unique_ptr needs the complete Impl type.
LocalBackendService::~LocalBackendService() = default;

bool LocalBackendService::IsAvailable() const { return impl->db->IsUsable(); }
const std::string& LocalBackendService::DatabasePath() const { return impl->db->Path(); }

uint32_t LocalBackendService::DailyVersion(int64_t utcTicks) {
    // Earlier times share version 0 with the first day; a negative difference would otherwise wrap
    // round to a huge unsigned number.
    if (utcTicks < kVersionEpochTicks) return 0;
    // Whole days since the epoch, rounded down: 36 hours after it gives 1.
    return static_cast<uint32_t>((utcTicks - kVersionEpochTicks) / kTicksPerDay);
}

// Rules add up and are used in the order they were added. A count of 0 or less adds nothing.
void LocalBackendService::FailNext(int count, BackendErrorCode code, std::string operation) {
    if (count > 0) impl->faults.push_back({std::move(operation), count, code, false});
}

// Unlike FailNext, the affected requests are carried out; only their answers go missing. This is
// the case that the request id of SubtractCurrency is for.
void LocalBackendService::LoseNextReplies(int count, std::string operation) {
    if (count > 0) impl->faults.push_back({std::move(operation), count, BackendErrorCode::RequestTimedOut, true});
}

void LocalBackendService::SetReplyDelay(double realSeconds) { impl->replyDelay = realSeconds; }
void LocalBackendService::SetInTransactionHook(std::function<void()> hook) { impl->inTransaction = std::move(hook); }

const std::string& LocalBackendService::TitleId() const { return impl->settings.titleId; }
// Affects the ids of accounts created from now on; existing accounts keep theirs, as the id is
// stored in their row.
void LocalBackendService::SetTitleId(const std::string& titleId) { impl->settings.titleId = titleId; }
bool LocalBackendService::IsLoggedIn() const { return !impl->session->ticket.empty(); }
const std::string& LocalBackendService::SessionTicket() const { return impl->session->ticket; }
const std::string& LocalBackendService::LoggedInPlayerId() const { return impl->session->playerId; }
// Logs out at once, without a callback. It calls Transact directly, so injected faults and the
// reply delay do not apply.
void LocalBackendService::ForgetAllCredentials() {
    Impl& i = *impl;
    // Copied before the session is cleared, because the copy is needed to find the stored row.
    // Clearing first means the client is logged out even if the database step fails.
    const std::string ticket = i.session->ticket;
    *i.session = {};
    if (ticket.empty() || !i.db->IsUsable()) return;
    // Revoked in the store too, so a copy of the ticket is worth nothing after logout.
    const auto outcome = i.Transact<BackendNone>(false, {}, [&](Context& c) {
        // Looked up by hash, the form in which Login stored it. Transact is told that no login is
        // needed, so an expired ticket can be removed too.
        c.db.Prepare("DELETE FROM tickets WHERE ticket = ?").Bind(1, TicketHash(ticket)).Run();
        c.db.Prepare("DELETE FROM ticket_expiry WHERE ticket = ?").Bind(1, TicketHash(ticket)).Run();
        return BackendNone{};
    });
    if (!outcome.value) Log::Error("Back-end: the login ticket could not be revoked: " + outcome.error.Text());
}

// Installs a ticket without checking it. The next request that needs a login does so, and acts for
// the player the database links to the ticket, whatever playerId says here.
void LocalBackendService::PresentTicket(const std::string& ticket, const std::string& playerId) {
    *impl->session = {ticket, playerId};
}

void LocalBackendService::LoginWithDeviceId(const std::string& deviceId, const std::string& deviceModel, bool createAccount,
                                            const CombinedInfoRequest& info, BackendCallback<LoginResult> onSuccess,
                                            BackendErrorCallback onError) {
    (void)deviceModel;
    Impl& i = *impl;
    impl->Request<LoginResult>(
        "LoginWithDeviceId", false,
        [&](Context& c) {
            // Validated inside the work, so a bad argument is answered through the error callback
            // like any other refusal.
            if (deviceId.empty()) Refuse(BackendErrorCode::InvalidRequest, "A device id is required");
            CheckName(deviceId, "A device id");
            return i.Login(c, "device", deviceId, createAccount, info, std::nullopt);
        },
        std::move(onSuccess), std::move(onError), impl->KeepSession());
}

void LocalBackendService::LoginWithCustomId(const std::string& customId, bool createAccount, const CombinedInfoRequest& info,
                                            BackendCallback<LoginResult> onSuccess, BackendErrorCallback onError) {
    Impl& i = *impl;
    impl->Request<LoginResult>(
        "LoginWithCustomId", false,
        [&](Context& c) {
            if (customId.empty()) Refuse(BackendErrorCode::InvalidRequest, "A custom id is required");
            CheckName(customId, "A custom id");
            return i.Login(c, "custom", customId, createAccount, info, std::nullopt);
        },
        std::move(onSuccess), std::move(onError), impl->KeepSession());
}

void LocalBackendService::LoginWithSocialToken(const std::string& accessToken, bool createAccount,
                                               const CombinedInfoRequest& info, BackendCallback<LoginResult> onSuccess,
                                               BackendErrorCallback onError) {
    Impl& i = *impl;
    // Resolved before the request, so the transaction is not held open meanwhile. The result is
    // judged in the work, where a bad token can be refused in the usual way.
    const std::optional<SocialIdentity> identity = Services::Social().ResolveToken(accessToken);
    impl->Request<LoginResult>(
        "LoginWithSocialToken", false,
        [&](Context& c) {
            if (!identity || identity->id.empty()) Refuse(BackendErrorCode::InvalidSocialToken, "The social access token is not valid");
            // The credential key is the provider's id for the person, not the token, so a later
            // token for the same id finds the same account.
            return i.Login(c, "social", identity->id, createAccount, info, identity);
        },
        std::move(onSuccess), std::move(onError), impl->KeepSession());
}

void LocalBackendService::GetAccountInfo(const std::string& playerId, BackendCallback<AccountInfo> onSuccess,
                                         BackendErrorCallback onError) {
    Impl& i = *impl;
    impl->Request<AccountInfo>(
        "GetAccountInfo", true,
        [&](Context& c) {
            // An empty id means the player's own account; naming oneself is allowed as well.
            if (!playerId.empty() && playerId != c.playerId) Refuse(BackendErrorCode::AccessDenied, "Only the logged-in player's account can be read");
            return i.LoadAccount(c, c.playerId);
        },
        std::move(onSuccess), std::move(onError));
}

void LocalBackendService::UpdateDisplayName(const std::string& displayName, BackendCallback<std::string> onSuccess,
                                            BackendErrorCallback onError) {
    impl->Request<std::string>(
        "UpdateDisplayName", true,
        [&](Context& c) {
            // Emptiness is tested separately because IsPrintableUtf8 accepts an empty text.
            if (displayName.empty() || displayName.size() > kMaxDisplayNameBytes || !IsPrintableUtf8(displayName))
                Refuse(BackendErrorCode::InvalidRequest, "A display name has 1 to 100 bytes of printable UTF-8 text");
            auto update = c.db.Prepare("UPDATE accounts SET display_name = ? WHERE player_id = ?");
            update.Bind(1, displayName).Bind(2, c.playerId).Run();
            // The name counts towards the stored total, so even a valid one is refused when the
            // player's data leaves no room.
            CheckStoredTotal(c.db, c.playerId);
            return displayName;
        },
        std::move(onSuccess), std::move(onError));
}

// Sets or deletes several keys as one unit: if any key is refused, those written earlier in the
// loop are rolled back.
void LocalBackendService::UpdateUserData(const std::map<std::string, std::string>& data, BackendCallback<BackendNone> onSuccess,
                                         BackendErrorCallback onError) {
    impl->Request<BackendNone>(
        "UpdateUserData", true,
        [&](Context& c) {
            if (data.size() > kMaxKeysPerRequest) Refuse(BackendErrorCode::InvalidRequest, "Too many user data keys in one request");
            // Two values of exactly 1 MB each pass the limit per value, but together with their
            // keys they exceed 2 MB and are refused here, before anything is written.
            size_t total = 0;
            for (const auto& [key, value] : data) total += key.size() + value.size();
            if (total > kMaxRequestBytes) Refuse(BackendErrorCode::InvalidRequest, "The user data request is too large");
            for (const auto& [key, value] : data) {
                if (key.empty()) Refuse(BackendErrorCode::InvalidRequest, "A user data key may not be empty");
                CheckName(key, "A user data key");
                if (value.size() > kMaxValueBytes) Refuse(BackendErrorCode::InvalidRequest, "The value of " + key + " is too large");
                // An empty value means delete, so no empty values are stored by this call;
                // deleting a key that does not exist succeeds.
                if (value.empty()) {
                    auto drop = c.db.Prepare("DELETE FROM user_data WHERE player_id = ? AND key = ?");
                    drop.Bind(1, c.playerId).Bind(2, key).Run();
                } else {
                    auto write = c.db.Prepare("INSERT OR REPLACE INTO user_data(player_id, key, value) VALUES(?, ?, ?)");
                    write.Bind(1, c.playerId).Bind(2, key).Bind(3, value).Run();
                }
            }
            // Measured after all keys are handled, so a request may free space with one key and
            // use it with another.
            CheckStoredTotal(c.db, c.playerId);
            return BackendNone{};
        },
        std::move(onSuccess), std::move(onError));
}

void LocalBackendService::GetUserData(const std::string& playerId, BackendCallback<std::map<std::string, std::string>> onSuccess,
                                      BackendErrorCallback onError) {
    Impl& i = *impl;
    impl->Request<std::map<std::string, std::string>>(
        "GetUserData", true,
        [&](Context& c) {
            if (!playerId.empty() && playerId != c.playerId) Refuse(BackendErrorCode::AccessDenied, "Only the logged-in player's data can be read");
            return i.LoadUserData(c, c.playerId);
        },
        std::move(onSuccess), std::move(onError));
}

void LocalBackendService::AddCurrency(const std::string& code, int amount, BackendCallback<CurrencyResult> onSuccess,
                                      BackendErrorCallback onError) {
    Impl& i = *impl;
    impl->Request<CurrencyResult>(
        "AddCurrency", true,
        [&](Context& c) {
            // A negative amount is refused so that adding cannot be used to subtract. Zero passes
            // and answers with the current balance.
            if (code.empty() || amount < 0) Refuse(BackendErrorCode::InvalidRequest, "A currency code and an amount of 0 or more are required");
            CheckName(code, "A currency code");
            return i.ChangeCurrency(c, code, amount);
        },
        std::move(onSuccess), std::move(onError));
}

void LocalBackendService::SubtractCurrency(const std::string& code, int amount, const std::string& requestId,
                                           BackendCallback<CurrencyResult> onSuccess, BackendErrorCallback onError) {
    Impl& i = *impl;
    impl->Request<CurrencyResult>(
        "SubtractCurrency", true,
        [&](Context& c) {
            if (code.empty() || amount < 0) Refuse(BackendErrorCode::InvalidRequest, "A currency code and an amount of 0 or more are required");
            CheckName(code, "A currency code");
            CheckName(requestId, "A request id");
            // With a request id a repeat returns the first answer; without one, every call
            // subtracts again.
            if (!requestId.empty()) return i.Redeem(c, code, amount, requestId);
            return i.ChangeCurrency(c, code, -static_cast<int64_t>(amount));
        },
        std::move(onSuccess), std::move(onError));
}

void LocalBackendService::GetInventory(BackendCallback<InventoryResult> onSuccess, BackendErrorCallback onError) {
    Impl& i = *impl;
    impl->Request<InventoryResult>(
        "GetInventory", true, [&](Context& c) { return InventoryResult{i.LoadCurrencies(c, c.playerId)}; },
        std::move(onSuccess), std::move(onError));
}

// Lists the past versions that have scores, oldest first, then the current one.
void LocalBackendService::GetStatisticVersions(const std::string& name, BackendCallback<std::vector<StatisticVersion>> onSuccess,
                                               BackendErrorCallback onError) {
    Impl& i = *impl;
    impl->Request<std::vector<StatisticVersion>>(
        "GetStatisticVersions", true,
        [&](Context& c) {
            const uint32_t current = i.CurrentVersion(name);
            std::vector<StatisticVersion> versions;
            // Strictly below the current version, which is added separately, so it appears exactly
            // once even when nobody has a score in it yet.
            auto rows = c.db.Prepare("SELECT DISTINCT version FROM statistics WHERE name = ? AND version < ? ORDER BY version");
            rows.Bind(1, name).Bind(2, static_cast<int64_t>(current));
            while (rows.Step()) versions.push_back({name, static_cast<uint32_t>(rows.Int(0)), false});
            versions.push_back({name, current, true});
            return versions;
        },
        std::move(onSuccess), std::move(onError));
}

// Submits scores, keeping each player's best per statistic and version. A single refused entry
// undoes the whole list.
void LocalBackendService::UpdateStatistics(const std::vector<StatisticUpdate>& updates, BackendCallback<BackendNone> onSuccess,
                                           BackendErrorCallback onError) {
    Impl& i = *impl;
    impl->Request<BackendNone>(
        "UpdateStatistics", true,
        [&](Context& c) {
            for (const StatisticUpdate& update : updates) {
                if (update.name.empty()) Refuse(BackendErrorCode::InvalidRequest, "A statistic needs a name");
                CheckName(update.name, "A statistic name");
                const uint32_t current = i.CurrentVersion(update.name);
                // The caller must name the version it played for. A score from day 12 sent on day
                // 13 is refused instead of landing on the new day's board.
                if (update.version != current) {
                    Refuse(BackendErrorCode::StatisticVersionMismatch, "Statistic " + update.name + " is at version " +
                                                                           std::to_string(current) + ", not " + std::to_string(update.version));
                }
                // One running number across all statistics, used by Board to break ties. The write
                // lock of the transaction keeps two connections from drawing the same one.
                auto sequence = c.db.Prepare("SELECT COALESCE(MAX(sequence), 0) + 1 FROM statistics");
                sequence.Step();
                // The row changes only for a higher value. With 50 stored, another 50 leaves value
                // and sequence alone, so the earlier place among equals is kept; 60 replaces both.
                auto write = c.db.Prepare(
                    "INSERT INTO statistics(player_id, name, version, value, sequence) VALUES(?, ?, ?, ?, ?) "
                    "ON CONFLICT(player_id, name, version) DO UPDATE SET value = excluded.value, sequence = excluded.sequence "
                    "WHERE excluded.value > statistics.value");
                write.Bind(1, c.playerId).Bind(2, update.name).Bind(3, static_cast<int64_t>(current)).Bind(4, update.value).Bind(5, sequence.Int(0)).Run();
            }
            CheckStoredTotal(c.db, c.playerId);
            return BackendNone{};
        },
        std::move(onSuccess), std::move(onError));
}

void LocalBackendService::GetLeaderboard(const std::string& name, int startPosition, int maxCount,
                                         BackendCallback<LeaderboardResult> onSuccess, BackendErrorCallback onError) {
    Impl& i = *impl;
    impl->Request<LeaderboardResult>(
        "GetLeaderboard", true,
        [&](Context& c) {
            const uint32_t version = i.CurrentVersion(name);
            // A page has 1 to 100 rows: a request for 0 gives 1, and one for 500 gives 100.
            const size_t count = static_cast<size_t>(std::clamp(maxCount, 1, kMaxBoardRows));
            // A negative start is raised to 0 before the cast, which would otherwise turn it into
            // a huge position.
            return Impl::Page(i.Board(c, name, version), static_cast<size_t>(std::max(0, startPosition)), count, version);
        },
        std::move(onSuccess), std::move(onError));
}

void LocalBackendService::GetLeaderboardAroundPlayer(const std::string& name, int maxCount, std::optional<uint32_t> version,
                                                     BackendCallback<LeaderboardResult> onSuccess, BackendErrorCallback onError) {
    Impl& i = *impl;
    impl->Request<LeaderboardResult>(
        "GetLeaderboardAroundPlayer", true,
        [&](Context& c) {
            // Without a version the current one is used; passing an older one reads a past day's
            // board.
            const uint32_t v = version.value_or(i.CurrentVersion(name));
            const size_t count = static_cast<size_t>(std::clamp(maxCount, 1, kMaxBoardRows));
            const std::vector<Impl::BoardRow> rows = i.Board(c, name, v);
            const auto me = std::find_if(rows.begin(), rows.end(), [&](const Impl::BoardRow& r) { return r.playerId == c.playerId; });
            // Stays 0 for a player without a score, who then sees the top of the board.
            size_t start = 0;
            if (me != rows.end()) {
                const size_t index = static_cast<size_t>(me - rows.begin());
                // Puts the player in the middle, with (count - 1) / 2 rows above. Example: index
                // 10 with a count of 5 starts at 8 and shows 8 to 12; index 1 starts at 0.
                start = index > (count - 1) / 2 ? index - (count - 1) / 2 : 0;
                // Near the end the window moves up to stay full: index 19 of 20 with a count of 5
                // would start at 17 and is moved to 15. The size test keeps the unsigned
                // subtraction from wrapping.
                if (rows.size() >= count) start = std::min(start, rows.size() - count);
            }
            return Impl::Page(rows, start, count, v);
        },
        std::move(onSuccess), std::move(onError));
}

void LocalBackendService::LinkDeviceId(const std::string& deviceId, bool forceLink, BackendCallback<BackendNone> onSuccess,
                                       BackendErrorCallback onError) {
    Impl& i = *impl;
    // The last argument is false, so an account can have several devices linked at once.
    impl->Request<BackendNone>(
        "LinkDeviceId", true, [&](Context& c) { i.Link(c, "device", deviceId, forceLink, false); return BackendNone{}; },
        std::move(onSuccess), std::move(onError));
}

void LocalBackendService::UnlinkDeviceId(const std::string& deviceId, BackendCallback<BackendNone> onSuccess,
                                         BackendErrorCallback onError) {
    Impl& i = *impl;
    impl->Request<BackendNone>(
        "UnlinkDeviceId", true, [&](Context& c) { i.Unlink(c, "device", deviceId); return BackendNone{}; },
        std::move(onSuccess), std::move(onError));
}

void LocalBackendService::LinkCustomId(const std::string& customId, bool forceLink, BackendCallback<BackendNone> onSuccess,
                                       BackendErrorCallback onError) {
    Impl& i = *impl;
    // A custom id owned by another account is refused by Link even when forceLink is true.
    impl->Request<BackendNone>(
        "LinkCustomId", true, [&](Context& c) { i.Link(c, "custom", customId, forceLink, false); return BackendNone{}; },
        std::move(onSuccess), std::move(onError));
}

void LocalBackendService::UnlinkCustomId(const std::string& customId, BackendCallback<BackendNone> onSuccess,
                                         BackendErrorCallback onError) {
    Impl& i = *impl;
    impl->Request<BackendNone>(
        "UnlinkCustomId", true, [&](Context& c) { i.Unlink(c, "custom", customId); return BackendNone{}; },
        std::move(onSuccess), std::move(onError));
}

void LocalBackendService::LinkSocialToken(const std::string& accessToken, bool forceLink, BackendCallback<BackendNone> onSuccess,
                                          BackendErrorCallback onError) {
    Impl& i = *impl;
    const std::optional<SocialIdentity> identity = Services::Social().ResolveToken(accessToken);
    impl->Request<BackendNone>(
        "LinkSocialToken", true,
        [&](Context& c) {
            if (!identity || identity->id.empty()) Refuse(BackendErrorCode::InvalidSocialToken, "The social access token is not valid");
            // The last argument is true: an account has one social credential, so linking another
            // replaces the previous one.
            i.Link(c, "social", identity->id, forceLink, true);
            // Same transaction as the link, so the stored name and picture belong to the linked
            // identity.
            i.StoreSocialProfile(c, c.playerId, *identity);
            return BackendNone{};
        },
        std::move(onSuccess), std::move(onError));
}

void LocalBackendService::UnlinkSocial(BackendCallback<BackendNone> onSuccess, BackendErrorCallback onError) {
    Impl& i = *impl;
    impl->Request<BackendNone>(
        "UnlinkSocial", true,
        [&](Context& c) {
            // The empty key removes the social credential without the caller having to know its
            // id. If there is none, Unlink refuses and the profile below is left alone.
            i.Unlink(c, "social", {});
            // An empty identity clears the stored name and avatar, which would otherwise outlive
            // the link.
            i.StoreSocialProfile(c, c.playerId, {});
            return BackendNone{};
        },
        std::move(onSuccess), std::move(onError));
}

}  // namespace engine
