// The shipped language list must name languages the way the device reports them.
#include <regex>
#include <string>

#include "engine/io/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"
#include "ui/localisation/LocalisationManager.h"

namespace {

using LanguageListTest = testing_support::EngineTest;

// Reads the language list from the registered localisation template and holds every code in it,
// and the locale the device reports, to one pattern, so that the two can be compared as strings.
TEST_F(LanguageListTest, EachListedLanguageIsChosenByTheDevicesOwnLocaleForm) {
    engine::GameObject* manager = engine::Templates::Get("LocalisationManager");
    ASSERT_NE(manager, nullptr);
    const auto* localisation = manager->GetComponent<zorvik::LocalisationManager>();
    ASSERT_NE(localisation, nullptr);
    ASSERT_FALSE(localisation->languages.empty());
    // regex_match needs the whole string to fit: "en_US" passes, while "en", "en-US" and "en_us"
    // fail.
    const std::regex deviceForm("[a-z]{2}_[A-Z]{2}");
    for (const auto& definition : localisation->languages) {
        SCOPED_TRACE(definition.languageCode);
        EXPECT_TRUE(std::regex_match(definition.languageCode, deviceForm)) << "the device reports \"en_US\", never \"en-US\"";
        EXPECT_TRUE(std::regex_match(engine::Device::LocaleId(), deviceForm));
    }
}

}  // namespace
