/*
 * Checks how text is percent-escaped for an address, and that the local link service records
 * opened addresses and composed mails, so tests can read them back.
 */
#include "engine/services/LocalLinkService.h"

#include "BackendTestSupport.h"
#include "engine/services/Services.h"

namespace {

using LocalLinkServiceTest = services_test::ServicesTest;

TEST_F(LocalLinkServiceTest, EscapesTextForAnAddress) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // Letters, digits and the marks - _ . ~ pass unchanged. Escaping works on bytes, not
    // characters: the two UTF-8 bytes of the accented letter become %C3 and %A9.
    const Case cases[] = {
        {"plain-Text_1.~", "plain-Text_1.~"},
        {"a b&c=d/e?", "a%20b%26c%3Dd%2Fe%3F"},
        {"caf\xc3\xa9", "caf%C3%A9"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::LinkService::EscapeDataString(c.text), c.escaped) << c.text;
}

TEST_F(LocalLinkServiceTest, RecordsOpenedAddressesAndMails) {
    auto links = std::make_shared<engine::LocalLinkService>();
    // Calls go through the locator, while the records are read through this pointer, so both must
    // reach the same object.
    engine::Services::SetLinks(links);
    engine::Services::Links().OpenUrl("https://store.invalid/app");
    engine::Services::Links().ComposeMail("help@example.invalid", "Feedback", "Send mail");
    ASSERT_EQ(links->OpenedUrls().size(), 1u);
    EXPECT_EQ(links->OpenedUrls()[0], "https://store.invalid/app");
    ASSERT_EQ(links->Mails().size(), 1u);
    EXPECT_EQ(links->Mails()[0].subject, "Feedback");
}

}  // namespace
