#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The local back-end's SQLite file: opening in WAL mode with a busy timeout, the schema, and
// statements. Failures inside are thrown as Failure and caught by the service at its request edge.
class BackendDatabase {
public:
    struct Failure : std::runtime_error {
        Failure(const std::string& what, int code) : std::runtime_error(what), code(code) {}
        int code;
    };

    class Statement {
    public:
        Statement(sqlite3* db, const char* sql);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        Statement& Bind(int index, int64_t value);
        Statement& Bind(int index, const std::string& value);
        bool Step();  // true while a row is available
        void Run();   // steps to the end
        int64_t Int(int column) const;
        std::string Text(int column) const;

    private:
        sqlite3* db;
        sqlite3_stmt* stmt = nullptr;
    };

    BackendDatabase(std::string path, double busyTimeoutSeconds);
    ~BackendDatabase();
    BackendDatabase(const BackendDatabase&) = delete;
    BackendDatabase& operator=(const BackendDatabase&) = delete;

    bool IsUsable() const { return usable; }
    const std::string& Path() const { return path; }
    const std::string& Problem() const { return problem; }
    void MarkDamaged(const std::string& why);

    Statement Prepare(const char* sql);
    void Exec(const char* sql);
    int64_t Changes() const;
    static bool IsDamageCode(int code);

private:
    // Switches the file to WAL and makes the tables; throws Failure.
    void SetUp();

    std::string path;
    std::string problem;
    sqlite3* db = nullptr;
    bool usable = false;
};

}  // namespace engine
