/*
 * Turns text into percent-encoded form for an address, and stands in for the browser and mail app
 * by appending each request to an in-memory list in call order.
 */
#include "engine/services/LocalLinkService.h"

#include "engine/io/Log.h"

namespace engine {

// Works byte by byte, so a multi-byte UTF-8 character gives several escapes: a space becomes %20,
// and the bytes C3 A9 become %C3%A9. Pass single components only, since ':' and '/' are escaped
// too.
std::string LinkService::EscapeDataString(const std::string& text) {
    static const char* digits = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    // Unsigned, because a negative char would make c >> 4 index before the digits.
    for (const unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                                c == '_' || c == '.' || c == '~';
        if (unreserved) {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            escaped += digits[c >> 4];
            escaped += digits[c & 0xF];
        }
    }
    return escaped;
}

void LocalLinkService::OpenUrl(const std::string& url) {
    Log::Info("Open address " + url);
    opened.push_back(url);
}

void LocalLinkService::ComposeMail(const std::string& recipient, const std::string& subject, const std::string& chooserTitle) {
    mails.push_back({recipient, subject, chooserTitle});
}

const std::vector<std::string>& LocalLinkService::OpenedUrls() const { return opened; }
const std::vector<MailDraft>& LocalLinkService::Mails() const { return mails; }

}  // namespace engine
