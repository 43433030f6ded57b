#include "engine/services/SocialTokenKey.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/io/Log.h"
#include "engine/io/Paths.h"

namespace engine {

namespace {
constexpr size_t kKeyHexLength = 64;

std::array<uint8_t, 32> Sha256(const std::string& data) {
    static constexpr uint32_t k[64] = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
    uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::string msg = data;
    const uint64_t bits = static_cast<uint64_t>(data.size()) * 8;
    msg.push_back(static_cast<char>(0x80));
    while (msg.size() % 64 != 56) msg.push_back('\0');
    for (int i = 7; i >= 0; --i) msg.push_back(static_cast<char>((bits >> (i * 8)) & 0xFF));
    const auto rotr = [](uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };
    for (size_t block = 0; block < msg.size(); block += 64) {
        uint32_t w[64];
        for (int i = 0; i < 16; ++i) {
            w[i] = 0;
            for (int b = 0; b < 4; ++b) w[i] = (w[i] << 8) | static_cast<uint8_t>(msg[block + static_cast<size_t>(i * 4 + b)]);
        }
        for (int i = 16; i < 64; ++i) {
            const uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
        for (int i = 0; i < 64; ++i) {
            const uint32_t t1 = hh + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
            const uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            hh = g; g = f; f = e; e = d + t1; d = c; c = b; b = a; a = t1 + t2;
        }
        h[0] += a; h[1] += b; h[2] += c; h[3] += d; h[4] += e; h[5] += f; h[6] += g; h[7] += hh;
    }
    std::array<uint8_t, 32> out{};
    for (size_t i = 0; i < 32; ++i) out[i] = static_cast<uint8_t>(h[i / 4] >> (24 - 8 * (i % 4)));
    return out;
}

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

std::string ReadKey(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text;
    std::getline(in, text);
    return text;
}
}  // namespace

std::string SocialTokenKey::Mac(const std::string& key, const std::string& message) {
    std::string block = key.size() > 64 ? [&] { const auto d = Sha256(key); return std::string(d.begin(), d.end()); }() : key;
    block.resize(64, '\0');
    std::string inner(64, '\0'), outer(64, '\0');
    for (size_t i = 0; i < 64; ++i) {
        inner[i] = static_cast<char>(block[i] ^ 0x36);
        outer[i] = static_cast<char>(block[i] ^ 0x5c);
    }
    const auto innerHash = Sha256(inner + message);
    const auto mac = Sha256(outer + std::string(innerHash.begin(), innerHash.end()));
    return ToHex(mac.data(), mac.size());
}

std::string SocialTokenKey::Sign(const std::string& key, const std::string& prefix, const std::string& userId) {
    return prefix + userId + "." + Mac(key, userId);
}

std::optional<std::string> SocialTokenKey::Verify(const std::string& key, const std::string& prefix, const std::string& token) {
    if (key.empty() || token.rfind(prefix, 0) != 0) return std::nullopt;
    const size_t dot = token.rfind('.');
    if (dot == std::string::npos || dot <= prefix.size()) return std::nullopt;
    const std::string id = token.substr(prefix.size(), dot - prefix.size());
    const std::string given = token.substr(dot + 1);
    const std::string expected = Mac(key, id);
    if (given.size() != expected.size()) return std::nullopt;
    unsigned char difference = 0;  // compare in full, not to the first differing digit
    for (size_t i = 0; i < expected.size(); ++i) difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    if (difference != 0) return std::nullopt;
    return id;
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
