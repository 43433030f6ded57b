#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The hashes the local services sign and store with, from the system's cryptography library.
class Digest {
public:
    // Lower-case hex SHA-256 of `data`.
    static std::string Sha256Hex(std::string_view data);
    // Lower-case hex HMAC-SHA-256 of `message` under `key`.
    static std::string HmacSha256Hex(std::string_view key, std::string_view message);
    // Equal texts, compared in time that depends on their length only.
    static bool SameText(std::string_view a, std::string_view b);
    // `bytes` random bytes from the system's generator, as hex; empty when it fails.
    static std::string RandomHex(size_t bytes);
};

}  // namespace engine
