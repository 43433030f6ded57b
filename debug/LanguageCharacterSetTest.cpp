/*
 * Registers the component's five data fields by name, among them the language, the labels and the
 * missing characters; the file holds no other logic, and the class's one method sits in its
 * header.
 */
#include "debug/LanguageCharacterSetTest.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<LanguageCharacterSetTest> registration{"LanguageCharacterSetTest", [](auto& c) {
    c.Field("localisationManager", &LanguageCharacterSetTest::localisationManager)
        .Field("testAlphabet", &LanguageCharacterSetTest::testAlphabet)
        .Field("refresh", &LanguageCharacterSetTest::refresh)
        .Field("fonts", &LanguageCharacterSetTest::fonts)
        .Field("missingCharacters", &LanguageCharacterSetTest::missingCharacters);
}};
}  // namespace

}  // namespace zorvik
