#include "engine/io/Log.h"

#include <cstdio>

#include "engine/core/Statics.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {
struct LogState {
    std::vector<LogEntry> entries;
    int echoLevel = static_cast<int>(LogLevel::Info);
    size_t capacity = 100000;
    uint64_t totals[3] = {0, 0, 0};
};

LogState& State() {
    static LogState state;
    return state;
}

// Last, so entries the other resets write are gone as well.
const Statics::Registration reset{"Log", [] { Log::Reset(); }, 1000};

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Info(std::string_view text, const Object* context) { Write(LogLevel::Info, text, context); }
void Log::Warning(std::string_view text, const Object* context) { Write(LogLevel::Warning, text, context); }
void Log::Error(std::string_view text, const Object* context) { Write(LogLevel::Error, text, context); }

void Log::Write(LogLevel level, std::string_view text, const Object* context) {
    LogState& s = State();
    if (s.entries.size() >= s.capacity) s.entries.erase(s.entries.begin(), s.entries.begin() + s.capacity / 2);
    ++s.totals[static_cast<int>(level)];
    s.entries.push_back({level, std::string(text), context ? context->GetInstanceId() : 0});
    if (static_cast<int>(level) >= s.echoLevel) {
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
}

const std::vector<LogEntry>& Log::Entries() { return State().entries; }

bool Log::Contains(std::string_view fragment, LogLevel level) {
    for (const LogEntry& e : State().entries)
        if (e.level == level && e.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool Log::Contains(std::string_view fragment) {
    for (const LogEntry& e : State().entries)
        if (e.text.find(fragment) != std::string::npos) return true;
    return false;
}

size_t Log::Count(LogLevel level) {
    size_t n = 0;
    for (const LogEntry& e : State().entries) n += e.level == level ? 1 : 0;
    return n;
}

uint64_t Log::Total(LogLevel level) { return State().totals[static_cast<int>(level)]; }

void Log::Clear() { State().entries.clear(); }
void Log::SetEchoLevel(int level) { State().echoLevel = level; }
void Log::SetCapacity(size_t entries) { State().capacity = entries < 2 ? 2 : entries; }

void Log::Reset() {
    LogState& s = State();
    s.entries.clear();
    s.capacity = 100000;
    for (uint64_t& total : s.totals) total = 0;
}

}  // namespace engine
