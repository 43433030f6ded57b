#pragma once

#include <optional>
#include <string>

namespace engine {

// Signs local social tokens so that only the holder of the installation's key can issue them.
// The key is a random secret in a file beside the back end's database: every process on that
// folder signs and checks alike. The key is never logged.
class SocialTokenKey {
public:
    // Reads <folder>/social-token.key, creating it (owner-only) with a fresh secret when missing.
    // Empty when the folder cannot be written or the file is damaged.
    static std::string LoadOrCreate(const std::string& folder);
    // Hex HMAC-SHA-256 of `message` under `key`.
    static std::string Mac(const std::string& key, const std::string& message);
    // prefix + userId + "." + Mac(key, userId).
    static std::string Sign(const std::string& key, const std::string& prefix, const std::string& userId);
    // The user id of a token that Sign made with this key and prefix; nothing for a forged or edited one.
    static std::optional<std::string> Verify(const std::string& key, const std::string& prefix, const std::string& token);
};

}  // namespace engine
