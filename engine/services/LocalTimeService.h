#pragma once

#include <string>

namespace engine {

// The time service the game asks when no other address is set: a loopback HTTP server, started on
// first use, that answers GET /appservices/time.php with the machine's UTC date as six integers
// joined by "-" (year-month-day-hour-minute-second). Reset stops it.
class LocalTimeService {
public:
    static constexpr const char* Path = "/appservices/time.php";

    // "http://127.0.0.1:<port>", starting the server when it is not running; empty when it cannot start.
    static std::string BaseAddress();
    static bool IsRunning();
    static void Stop();
};

}  // namespace engine
