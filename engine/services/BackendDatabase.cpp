/*
 * Opens the SQLite file, prepares its schema and wraps prepared statements. The constructor turns
 * SQLite failures into a recorded problem instead of throwing them, so an owner has to ask
 * IsUsable before sending requests. After that, Prepare, Exec and Step report errors by throwing
 * Failure with the SQLite code, which IsDamageCode can sort into damage and the rest.
 */
#include "engine/services/BackendDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/io/Log.h"

namespace engine {

namespace {
// Also sets the number of attempts: a busy time-out of 5 seconds gives 5000 / 20 = 250.
constexpr int kSetUpRetryMs = 20;

// Runs at every opening, so each statement must tolerate what already exists. A table that is
// present keeps its old columns; editing its definition here does not alter existing files. The
// key of redemptions allows one row per player and request id.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS accounts(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player_id TEXT UNIQUE,
    display_name TEXT NOT NULL DEFAULT '',
    social_name TEXT NOT NULL DEFAULT '',
    avatar_url TEXT NOT NULL DEFAULT '',
    created_ticks INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS credentials(
    kind TEXT NOT NULL, key TEXT NOT NULL, player_id TEXT NOT NULL, PRIMARY KEY(kind, key));
CREATE INDEX IF NOT EXISTS credentials_player ON credentials(player_id);
CREATE TABLE IF NOT EXISTS tickets(ticket TEXT PRIMARY KEY, player_id TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS ticket_expiry(ticket TEXT PRIMARY KEY, expires_ticks INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS user_data(
    player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY(player_id, key));
CREATE TABLE IF NOT EXISTS currencies(
    player_id TEXT NOT NULL, code TEXT NOT NULL, balance INTEGER NOT NULL, PRIMARY KEY(player_id, code));
CREATE TABLE IF NOT EXISTS statistics(
    player_id TEXT NOT NULL, name TEXT NOT NULL, version INTEGER NOT NULL, value INTEGER NOT NULL,
    sequence INTEGER NOT NULL, PRIMARY KEY(player_id, name, version));
CREATE INDEX IF NOT EXISTS statistics_board ON statistics(name, version, value);
CREATE TABLE IF NOT EXISTS redemptions(
    player_id TEXT NOT NULL, request_id TEXT NOT NULL, code TEXT NOT NULL, amount INTEGER NOT NULL,
    balance INTEGER NOT NULL, change INTEGER NOT NULL, created_ticks INTEGER NOT NULL,
    PRIMARY KEY(player_id, request_id));
)";

// With a handle, the text is that of its latest failed call, so ask before using the handle again.
std::string ErrorText(sqlite3* db, int code) {
    return std::string(db ? sqlite3_errmsg(db) : sqlite3_errstr(code)) + " (" + std::to_string(code) + ")";
}
}  // namespace

BackendDatabase::Statement::Statement(sqlite3* d, const char* sql) : db(d) {
    const int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    // The destructor does not run after this throw, but nothing leaks: SQLite leaves the statement
    // null when preparing fails.
    if (rc != SQLITE_OK) throw Failure("prepare failed: " + ErrorText(db, rc), rc);
}

BackendDatabase::Statement::~Statement() { sqlite3_finalize(stmt); }

// Parameter indices start at 1, while the columns read by Int and Text start at 0.
BackendDatabase::Statement& BackendDatabase::Statement::Bind(int index, int64_t value) {
    sqlite3_bind_int64(stmt, index, value);
    return *this;
}

BackendDatabase::Statement& BackendDatabase::Statement::Bind(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string may be a temporary.
    sqlite3_bind_text(stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

bool BackendDatabase::Statement::Step() {
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // A busy or locked database ends up here too, not just a broken one.
    throw Failure(ErrorText(db, rc), rc);
}

// For statements whose rows, if there are any, do not matter.
void BackendDatabase::Statement::Run() {
    while (Step()) {
    }
}

int64_t BackendDatabase::Statement::Int(int column) const { return sqlite3_column_int64(stmt, column); }

// SQL NULL comes back as an empty string, so callers cannot tell the two apart. The byte count is
// asked for after the text, because fetching the text may convert the value and change its size.
std::string BackendDatabase::Statement::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
                : std::string();
}

BackendDatabase::BackendDatabase(std::string p, double busyTimeoutSeconds) : path(std::move(p)) {
    std::error_code ec;
    // The error is dropped on purpose of the flow below: if the directory is missing, opening the
    // database fails and is recorded there.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // Readable by its owner only, as are the journal files the library makes beside it (they take
    // the database file's mode). A file made before this is closed to others too.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0) {
        (void)::fchmod(fd, S_IRUSR | S_IWUSR);
        ::close(fd);
    }
    // Covers files left by an earlier run; when there are none the call fails harmlessly.
    for (const char* suffix : {"-wal", "-shm"}) (void)::chmod((path + suffix).c_str(), S_IRUSR | S_IWUSR);
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite normally hands out a handle even when opening fails. It supplies the message here
        // and is closed by the destructor.
        MarkDamaged("cannot be opened: " + ErrorText(db, rc));
        return;
    }
    sqlite3_busy_timeout(db, static_cast<int>(busyTimeoutSeconds * 1000.0));
    // Switching a new file to WAL can report busy without waiting while another process sets the
    // same file up, so the set-up is tried again for as long as the busy time-out allows.
    const int attempts = std::max(1, static_cast<int>(busyTimeoutSeconds * 1000.0 / kSetUpRetryMs));
    for (int attempt = 1;; ++attempt) {
        try {
            SetUp();
            usable = true;
            return;
        } catch (const Failure& failure) {
            // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517,
            // and 517 & 0xff is 5, SQLITE_BUSY.
            const int primary = failure.code & 0xff;
            if ((primary == SQLITE_BUSY || primary == SQLITE_LOCKED) && attempt < attempts) {
                sqlite3_sleep(kSetUpRetryMs);
                continue;
            }
            // Reached by an error that waiting cannot cure, or when the attempts are used up.
            MarkDamaged(failure.what());
            return;
        }
    }
}

void BackendDatabase::SetUp() {
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=FULL");
    // Takes the write lock at once, so two processes starting together create the tables one after
    // the other.
    Exec("BEGIN IMMEDIATE");
    try {
        Exec(kSchema);
        Exec("COMMIT");
    } catch (...) {
        // Without this the transaction could stay open and the next attempt's BEGIN would fail.
        // Its own result is ignored, so the first error is the one reported.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // The check answers with a single row "ok", or with rows that describe problems; the first row
    // is enough to decide. SQLITE_CORRUPT is not a code the constructor retries.
    Statement check(db, "PRAGMA quick_check");
    const std::string verdict = check.Step() ? check.Text(0) : std::string("no answer");
    if (verdict != "ok") throw Failure("integrity check failed: " + verdict, SQLITE_CORRUPT);
}

// Accepts a null handle. If a Statement is still alive, SQLite puts off the real close until that
// one is finalized.
BackendDatabase::~BackendDatabase() { sqlite3_close_v2(db); }

void BackendDatabase::MarkDamaged(const std::string& why) {
    // The first reason is kept and logged once; later reports on a database already marked change
    // nothing.
    if (!usable && !problem.empty()) return;
    usable = false;
    problem = why;
    Log::Error("Back-end database " + path + " is damaged or unreadable; every request fails: " + why);
}

BackendDatabase::Statement BackendDatabase::Prepare(const char* sql) {
    if (!db) throw Failure("database not open", SQLITE_CANTOPEN);
    return Statement(db, sql);
}

void BackendDatabase::Exec(const char* sql) {
    if (!db) throw Failure("database not open", SQLITE_CANTOPEN);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        // Copied before the free below, because SQLite owns the message buffer.
        const std::string text = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        throw Failure(text + " (" + std::to_string(rc) + ")", rc);
    }
}

// Counts the rows of the latest INSERT, UPDATE or DELETE on this connection, so read it before
// running another one.
int64_t BackendDatabase::Changes() const { return db ? sqlite3_changes(db) : 0; }

// Extended codes count as well: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff is 11, SQLITE_CORRUPT.
// Busy and constraint errors are not damage.
bool BackendDatabase::IsDamageCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_CANTOPEN;
}

}  // namespace engine
