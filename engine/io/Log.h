#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
    uint64_t contextId = 0;  // instance id of the object the entry is about, 0 for none
};

// The engine's log: four levels, echoed to stderr from a chosen level with the game time and the
// frame number, kept for tests to read. A warning or error names the object it is about (its path
// in its scene, and the component's class): the one given, or else the component the engine is
// running. A warning or error that repeats word for word about the same object is echoed once.
class Log {
public:
    static void Debug(std::string_view text, const Object* context = nullptr);
    static void Info(std::string_view text, const Object* context = nullptr);
    static void Warning(std::string_view text, const Object* context = nullptr);
    static void Error(std::string_view text, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view text, const Object* context = nullptr);
    // An info notice that may come again (each load, each frame): echoed the first time, at debug
    // level after.
    static void InfoOnce(std::string_view text);

    // "Scene/Parent/Child: Class" for a component, "Scene/Parent/Child" for a game object, the name
    // for anything else.
    static std::string Describe(const Object* object);

    // While one lives, warnings and errors without an object of their own are about `component`.
    class Scope {
    public:
        explicit Scope(const Object* component);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        uint64_t saved;
    };

    static const std::vector<LogEntry>& Entries();
    static bool Contains(std::string_view fragment, LogLevel level);
    static bool Contains(std::string_view fragment);
    static size_t Count(LogLevel level);
    // Entries written at this level since the last reset, including those the cap dropped.
    static uint64_t Total(LogLevel level);
    static void Clear();

    // Entries at or above this level are echoed; Error + 1 silences the echo.
    static void SetEchoLevel(int level);
    // Entries kept in memory are capped so that long runs stay bounded.
    static void SetCapacity(size_t entries);
    static void Reset();
};

}  // namespace engine
