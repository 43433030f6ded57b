#pragma once

#include <string>

namespace engine {

// Opening web addresses and app links, and the mail composer.
class LinkService {
public:
    virtual ~LinkService() = default;

    virtual void OpenUrl(const std::string& url) = 0;
    virtual void ComposeMail(const std::string& recipient, const std::string& subject, const std::string& chooserTitle) = 0;

    // Percent-encodes every byte but the unreserved A-Z a-z 0-9 - _ . ~ (UTF-8 texts byte by byte).
    static std::string EscapeDataString(const std::string& text);
};

}  // namespace engine
