#include "engine/services/SocialTokenKey.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/services/Digest.h"

namespace engine {

namespace {
constexpr size_t kKeyHexLength = 64;

std::string ToHex(const uint8_t* bytes, size_t count) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0xF]);
    }
    return text;
}

bool IsKey(const std::string& text) {
    if (text.size() != kKeyHexLength) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// The revocation list: one "serial expiry" line per revoked token.
std::vector<std::pair<std::string, int64_t>> ReadRevoked(const std::string& path) {
    std::vector<std::pair<std::string, int64_t>> entries;
    std::ifstream in(path, std::ios::binary);
    std::string serial;
    int64_t expires = 0;
    while (in >> serial >> expires) entries.emplace_back(serial, expires);
    return entries;
}

std::string ReadKey(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text;
    std::getline(in, text);
    return text;
}
}  // namespace

std::string SocialTokenKey::Mac(const std::string& key, const std::string& message) { return Digest::HmacSha256Hex(key, message); }

std::string SocialTokenKey::Sign(const std::string& key, const std::string& prefix, const std::string& userId,
                                 int64_t expiresTicks, const std::string& serial) {
    const std::string body = userId + "." + std::to_string(expiresTicks) + "." + serial;
    return prefix + body + "." + Mac(key, body);
}

std::optional<SocialTokenKey::Token> SocialTokenKey::Verify(const std::string& key, const std::string& prefix,
                                                            const std::string& token) {
    if (key.empty() || token.rfind(prefix, 0) != 0) return std::nullopt;
    const size_t dot = token.rfind('.');
    if (dot == std::string::npos || dot <= prefix.size()) return std::nullopt;
    const std::string body = token.substr(prefix.size(), dot - prefix.size());
    if (!Digest::SameText(token.substr(dot + 1), Mac(key, body))) return std::nullopt;
    // user id "." expiry "." serial, read from the right so that an id may hold dots.
    const size_t serialDot = body.rfind('.');
    const size_t expiryDot = serialDot == std::string::npos || serialDot == 0 ? std::string::npos : body.rfind('.', serialDot - 1);
    if (expiryDot == std::string::npos || expiryDot == 0) return std::nullopt;
    Token parsed;
    parsed.userId = body.substr(0, expiryDot);
    parsed.serial = body.substr(serialDot + 1);
    const std::string expiry = body.substr(expiryDot + 1, serialDot - expiryDot - 1);
    const auto result = std::from_chars(expiry.data(), expiry.data() + expiry.size(), parsed.expiresTicks);
    if (result.ec != std::errc() || result.ptr != expiry.data() + expiry.size()) return std::nullopt;
    return parsed;
}

bool SocialTokenKey::Revoke(const std::string& folder, const Token& token, int64_t nowTicks) {
    const std::string path = Paths::Join(folder, "social-token.revoked");
    // Entries are kept until their token would have expired anyway.
    std::vector<std::pair<std::string, int64_t>> kept;
    for (const auto& entry : ReadRevoked(path))
        if (entry.second > nowTicks && entry.first != token.serial) kept.push_back(entry);
    kept.emplace_back(token.serial, token.expiresTicks);
    std::string text;
    for (const auto& [serial, expires] : kept) text += serial + " " + std::to_string(expires) + "\n";
    return Files::WriteAllText(path, text);
}

bool SocialTokenKey::IsRevoked(const std::string& folder, const Token& token) {
    for (const auto& entry : ReadRevoked(Paths::Join(folder, "social-token.revoked")))
        if (entry.first == token.serial) return true;
    return false;
}

std::string SocialTokenKey::LoadOrCreate(const std::string& folder) {
    const std::string path = Paths::Join(folder, "social-token.key");
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        std::filesystem::create_directories(folder, ignored);
        std::random_device random;
        uint8_t bytes[32];
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
        const std::string secret = ToHex(bytes, sizeof bytes);
        // Written whole under a private name, then linked in: another process either sees no key or
        // the whole of one, and a key already there is never replaced.
        std::ostringstream temp;
        temp << path << ".tmp" << ::getpid() << '-' << random();
        const std::string tempPath = temp.str();
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
        if (fd >= 0) {
            const std::string line = secret + "\n";
            const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
            ::close(fd);
            if (written) (void)::link(tempPath.c_str(), path.c_str());
            ::unlink(tempPath.c_str());
        }
    }
    const std::string key = ReadKey(path);
    if (!IsKey(key)) {
        Log::Error("Social token key in " + folder + " is missing or damaged; social tokens are refused.");
        return {};
    }
    return key;
}

}  // namespace engine
