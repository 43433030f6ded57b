#include "engine/time/DeviceClock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/time/DateTime.h"

namespace engine {

namespace {
// 2026-01-01T00:00:00 as ticks since 0001-01-01.
constexpr int64_t kDefaultUtc = 639028224000000000LL;
// 1970-01-01T00:00:00, the system clock's epoch, as ticks since 0001-01-01.
constexpr int64_t kUnixEpoch = 621355968000000000LL;

// The UTC count is atomic: the local time service's thread reads it while the frame advances it.
struct State {
    std::atomic<int64_t> utc = kDefaultUtc;
    int64_t offset = 0;
    double fraction = 0.0;
};

State& S() {
    static State s;
    return s;
}

const Statics::Registration reset{"DeviceClock", [] { DeviceClock::Reset(); }, -100};

// The kept time: the ticks are what is read; the text is for people looking into the folder.
struct KeptRecord {
    int64_t utcTicks = -1;
    std::string utc;

    template <class V>
    void Fields(V& v) {
        v("utcTicks", utcTicks);
        v("utc", utc);
    }
};

// Readable files are a few dozen bytes; anything much larger is not one.
constexpr size_t kKeptMaxBytes = 4096;
}  // namespace

int64_t DeviceClock::UtcNowTicks() { return S().utc; }
int64_t DeviceClock::LocalNowTicks() { return S().utc.load() + S().offset; }
int64_t DeviceClock::LocalOffsetTicks() { return S().offset; }
void DeviceClock::SetUtcNowTicks(int64_t ticks) { S().utc = ticks; }
void DeviceClock::SetLocalOffsetTicks(int64_t offset) { S().offset = offset; }

void DeviceClock::SetFromSystem() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    tzset();  // the zone as the environment names it now, not as it was at the first look
    std::tm local{};
    const int64_t offset = localtime_r(&seconds, &local) ? static_cast<int64_t>(local.tm_gmtoff) * TicksPerSecond : 0;
    State& s = S();
    s.utc = kUnixEpoch + std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count();
    s.offset = offset;
    s.fraction = 0.0;
}

void DeviceClock::Advance(double realSeconds) {
    State& s = S();
    const double ticks = realSeconds * static_cast<double>(TicksPerSecond) + s.fraction;
    const double whole = std::floor(ticks);
    s.fraction = ticks - whole;
    s.utc += static_cast<int64_t>(whole);
}

std::string DeviceClock::KeptPath(const std::string& folder) { return Paths::Join(folder, keptFileName); }

DeviceClock::Kept DeviceClock::ReadKept(const std::string& folder, int64_t& utcTicks, std::string& problem) {
    const std::string path = KeptPath(folder);
    problem.clear();
    if (!Files::Exists(path)) return Kept::Missing;
    if (!Files::FileExists(path)) {
        problem = "not a file";
        return Kept::Unreadable;
    }
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > kKeptMaxBytes) {
        problem = std::to_string(size) + " bytes, too large";
        return Kept::Unreadable;
    }
    std::string text;
    if (!Files::ReadAllText(path, text)) {
        problem = "it cannot be read";
        return Kept::Unreadable;
    }
    KeptRecord record;
    std::string error;
    if (!Json::Read(text, record, error)) {
        problem = error;
        return Kept::Unreadable;
    }
    if (record.utcTicks < 0 || record.utcTicks > DateTime::MaxTicks) {
        problem = "its utcTicks are missing or outside the years 1 to 9999";
        return Kept::Unreadable;
    }
    utcTicks = record.utcTicks;
    return Kept::Read;
}

bool DeviceClock::WriteKept(const std::string& folder) {
    KeptRecord record;
    record.utcTicks = UtcNowTicks();
    record.utc = DateTime(record.utcTicks).ToIsoString() + "Z";
    return Files::WriteAllText(KeptPath(folder), Json::Write(record) + "\n");
}

void DeviceClock::Reset() {
    State& s = S();
    s.utc = kDefaultUtc;
    s.offset = 0;
    s.fraction = 0.0;
}

}  // namespace engine
