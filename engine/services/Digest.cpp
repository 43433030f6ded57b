/*
 * Wraps the OpenSSL hash, HMAC and random calls and returns their bytes as lower-case hex. A
 * failure in any of them gives an empty string, which callers have to check for.
 */
#include "engine/services/Digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <vector>

namespace engine {

namespace {
std::string ToHex(const unsigned char* bytes, size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        // High half first: the byte 0xAF becomes "af".
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 0xF]);
    }
    return text;
}
}  // namespace

std::string Digest::Sha256Hex(std::string_view data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), out, &length, EVP_sha256(), nullptr) != 1) return {};
    // SHA-256 yields 32 bytes, so the text has 64 characters.
    return ToHex(out, length);
}

std::string Digest::HmacSha256Hex(std::string_view key, std::string_view message) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
              message.size(), out, &length))
        return {};
    return ToHex(out, length);
}

bool Digest::SameText(std::string_view a, std::string_view b) {
    // The sizes are compared first because CRYPTO_memcmp reads the same count from both sides.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Digest::RandomHex(size_t bytes) {
    std::vector<unsigned char> random(bytes);
    // Zero bytes also give an empty string, which then does not mean failure.
    if (bytes > 0 && RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) return {};
    return ToHex(random.data(), bytes);
}

}  // namespace engine
