/*
 * Declares a link service that keeps opened addresses and composed mails in two lists, which tests
 * read back in the order of the calls.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/services/LinkService.h"

namespace engine {

struct MailDraft {
    std::string recipient;
    std::string subject;
    std::string chooserTitle;
};

// Records what the game opened, for tests.
class LocalLinkService : public LinkService {
public:
    void OpenUrl(const std::string& url) override;
    void ComposeMail(const std::string& recipient, const std::string& subject, const std::string& chooserTitle) override;

    // Returned by reference, so the list grows with later calls; copy it to keep a snapshot.
    const std::vector<std::string>& OpenedUrls() const;
    const std::vector<MailDraft>& Mails() const;

private:
    std::vector<std::string> opened;
    std::vector<MailDraft> mails;
};

}  // namespace engine
