#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// Signs local social tokens so that only the holder of the installation's key can issue them.
// The key is a random secret in a file beside the back end's database: every process on that
// folder signs and checks alike. The key is never logged. A token names its user, its expiry (UTC
// ticks) and a serial of its own, so that one token can be revoked: the revoked serials are kept in
// a file beside the key until their tokens expire.
class SocialTokenKey {
public:
    struct Token {
        std::string userId;
        int64_t expiresTicks = 0;
        std::string serial;
    };

    // Reads <folder>/social-token.key, creating it (owner-only) with a fresh secret when missing.
    // Empty when the folder cannot be written or the file is damaged.
    static std::string LoadOrCreate(const std::string& folder);
    // Hex HMAC-SHA-256 of `message` under `key`.
    static std::string Mac(const std::string& key, const std::string& message);
    // prefix + body + "." + Mac(key, body), the body being userId "." expiresTicks "." serial.
    static std::string Sign(const std::string& key, const std::string& prefix, const std::string& userId,
                            int64_t expiresTicks, const std::string& serial);
    // What a token that Sign made with this key and prefix says; nothing for a forged or edited one.
    // Whether it has expired or been revoked is the caller's question.
    static std::optional<Token> Verify(const std::string& key, const std::string& prefix, const std::string& token);
    // Adds the token to the folder's revocation list; false when the list cannot be written.
    static bool Revoke(const std::string& folder, const Token& token, int64_t nowTicks);
    static bool IsRevoked(const std::string& folder, const Token& token);
};

}  // namespace engine
