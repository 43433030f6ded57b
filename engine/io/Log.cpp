/*
 * Keeps log entries in memory and echoes some of them to stderr. The four level methods and
 * InfoOnce all end in Write, which stores the entry and counts it, then decides whether to echo.
 * Debug and info lines are echoed each time the level allows it; warnings and errors first get the
 * name of their object and are then checked against the set of lines already echoed. Scope tells
 * Write which component is running, for messages that come without a context. All of this shares
 * one LogState and takes no lock.
 */
#include "engine/io/Log.h"

#include <cstdio>
#include <string>
#include <unordered_set>

#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
struct LogState {
    std::vector<LogEntry> entries;
    int echoLevel = static_cast<int>(LogLevel::Info);
    size_t capacity = 100000;
    uint64_t totals[4] = {0, 0, 0, 0};
    // What was echoed of the warnings, errors and once-only notices, to echo each once.
    std::unordered_set<std::string> echoed;
    ObjectId running = 0;  // the component the engine is running, by id: it may die in its call
};

// Built on first use, so a static initializer in another source file can log before this file's
// own statics are set up.
LogState& State() {
    static LogState state;
    return state;
}

// Last, so entries the other resets write are gone as well.
const Statics::Registration reset{"Log", [] { Log::Reset(); }, 1000};

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Echo(LogLevel level, std::string_view text) {
    std::fprintf(stderr, "[%s] %.2f s, frame %lld: %.*s\n", LevelName(level), Time::FrameTime(),
                 static_cast<long long>(Time::FrameCount()), static_cast<int>(text.size()), text.data());
}
}  // namespace

void Log::Debug(std::string_view text, const Object* context) { Write(LogLevel::Debug, text, context); }
void Log::Info(std::string_view text, const Object* context) { Write(LogLevel::Info, text, context); }
void Log::Warning(std::string_view text, const Object* context) { Write(LogLevel::Warning, text, context); }
void Log::Error(std::string_view text, const Object* context) { Write(LogLevel::Error, text, context); }

void Log::Write(LogLevel level, std::string_view text, const Object* context) {
    LogState& s = State();
    // Dropping the older half at once keeps the cost of shifting the vector rare: at 100000
    // entries the first 50000 go. SetCapacity's minimum of 2 ensures that at least one entry is
    // dropped here.
    if (s.entries.size() >= s.capacity) s.entries.erase(s.entries.begin(), s.entries.begin() + s.capacity / 2);
    ++s.totals[static_cast<int>(level)];
    // The entry records the context passed in; the running component found below goes into the
    // echoed line but not into contextId.
    s.entries.push_back({level, std::string(text), context ? context->GetInstanceId() : 0});
    // This return comes before the repeat check, so a warning silenced here is not marked as
    // echoed and can still appear once the level is lowered.
    if (static_cast<int>(level) < s.echoLevel) return;
    if (level < LogLevel::Warning) {
        Echo(level, text);
        return;
    }
    // Lookup by id rather than a stored pointer, since the running component may have been
    // destroyed during its own call.
    const Object* about = context ? context : detail::Lookup(s.running);
    std::string line(text);
    if (about) line += " (" + Describe(about) + ")";
    // The object's name is part of the key, so the same text about two objects is echoed twice,
    // once for each.
    if (!s.echoed.insert(std::string(LevelName(level)) + line).second) return;
    Echo(level, line);
}

void Log::InfoOnce(std::string_view text) {
    LogState& s = State();
    // The "once " prefix keeps notices apart from warning and error keys, which start with their
    // level name.
    const bool first = s.echoed.insert("once " + std::string(text)).second;
    Write(first ? LogLevel::Info : LogLevel::Debug, text);
}

std::string Log::Describe(const Object* object) {
    if (!object) return {};
    const auto* component = dynamic_cast<const Component*>(object);
    const GameObject* go = component ? component->GetGameObject() : dynamic_cast<const GameObject*>(object);
    if (!go) return object->GetName();
    std::string path;
    // Walks up from the object to its root, putting each name in front: Hand, then Arm/Hand. The
    // scene name goes in front last.
    for (const Transform* t = go->GetTransform(); t; t = t->GetParent())
        path = t->GetGameObject()->GetName() + (path.empty() ? "" : "/" + path);
    if (const Scene* scene = go->GetScene()) path = scene->GetName() + "/" + path;
    return component ? path + ": " + component->GetClassName() : path;
}

// Saving the previous id lets scopes nest: when an inner call ends, messages belong to the outer
// component again. A null component means none is running.
Log::Scope::Scope(const Object* component) : saved(State().running) {
    State().running = component ? component->GetInstanceId() : 0;
}
Log::Scope::~Scope() { State().running = saved; }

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

// Clearing echoed lets old warnings be echoed again. The echo level and the running id are kept,
// so a reset inside a live Scope does not disturb it.
void Log::Reset() {
    LogState& s = State();
    s.entries.clear();
    s.capacity = 100000;
    for (uint64_t& total : s.totals) total = 0;
    s.echoed.clear();
}

}  // namespace engine
