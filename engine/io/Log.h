#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
    uint64_t contextId = 0;  // instance id of the object the entry is about, 0 for none
};

// The engine's log: three levels, echoed to stderr from a chosen level, kept for tests to read.
class Log {
public:
    static void Info(std::string_view text, const Object* context = nullptr);
    static void Warning(std::string_view text, const Object* context = nullptr);
    static void Error(std::string_view text, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view text, const Object* context = nullptr);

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
