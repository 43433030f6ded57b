/*
 * Checks that a label holding a string key shows the text of that key in the current language, and
 * follows when the language changes. MakeLabel builds an object whose LocalisedRichText writes
 * into the RichText beside it, Switch installs a one-entry language, and Shown reads the result
 * back. A live label is translated during the change itself, while one that is off catches up when
 * it is enabled again.
 */
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "support/EngineTest.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/localisation/LocalisedRichText.h"

using zorvik::LocalisationManager;
using zorvik::LocalisedRichText;

namespace {

class LocalisedRichTextTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The language is static and outlives a test, so an "xx" table left by Switch is replaced
        // before the next test reads English texts.
        LocalisationManager::ChangeLanguage("Languages/en");
    }

    // Fields are set before the object's first activation, as a scene builder does.
    static LocalisedRichText* MakeLabel(const std::string& key, bool withLabel = true) {
        engine::GameObject* go = engine::GameObject::Create("Label");
        go->SetActive(false);
        if (withLabel) go->AddComponent<engine::RichText>();
        auto* text = go->AddComponent<LocalisedRichText>();
        text->stringID = key;
        go->SetActive(true);
        return text;
    }

    static std::string Shown(const LocalisedRichText* text) {
        return text->GetComponent<engine::RichText>()->GetText();
    }

    static void Switch(const std::string& key, const std::string& value) {
        LocalisationManager::ChangeLanguage("xx", {{key, value}});
    }
};

TEST_F(LocalisedRichTextTest, ShowsTheTextOfItsKey) {
    struct Case {
        const char* key;
        const char* shown;
    } cases[] = {{"ID_CASE_TRAINING", "Training Case"}, {"", ""}, {"ID_NOT_IN_ANY_FILE", "ID_NOT_IN_ANY_FILE"}};
    // An empty key gives an empty text, and a key without an entry is shown as itself.
    for (const Case& c : cases) EXPECT_EQ(Shown(MakeLabel(c.key)), c.shown) << c.key;
}

TEST_F(LocalisedRichTextTest, LiveLabelTranslatesAtOnceAndInactiveOneWhenEnabled) {
    LocalisedRichText* live = MakeLabel("ID_PLAY");
    LocalisedRichText* hidden = MakeLabel("ID_PLAY");
    LocalisedRichText* disabled = MakeLabel("ID_PLAY");
    // Two ways of being off: here the whole object is inactive, below only the component is
    // disabled. Both must keep "Play" through the change.
    hidden->GetGameObject()->SetActive(false);
    disabled->SetEnabled(false);

    Switch("ID_PLAY", "Jouer");
    EXPECT_EQ(Shown(live), "Jouer");
    EXPECT_EQ(Shown(hidden), "Play");
    EXPECT_EQ(Shown(disabled), "Play");

    hidden->GetGameObject()->SetActive(true);
    disabled->SetEnabled(true);
    EXPECT_EQ(Shown(hidden), "Jouer");
    EXPECT_EQ(Shown(disabled), "Jouer");
}

TEST_F(LocalisedRichTextTest, PluralLabelsUseTheirCount) {
    struct Case {
        int count;
        bool includeValue;
        const char* shown;
    } cases[] = {{1, true, "1 Coin"}, {2, true, "2 Coins"}, {1, false, "Coin"}, {0, false, "Coins"}};
    for (const Case& c : cases) {
        LocalisedRichText* text = MakeLabel("PLURAL_CURRENCYCOINS");
        text->plural = true;
        text->pluralCount = c.count;
        text->includePluralValue = c.includeValue;
        // MakeLabel has already activated the label, so the plural fields come too late for its
        // first translation and the text must be built again. With count 0 and no value, that
        // gives "Coins".
        text->LocaliseString();
        EXPECT_EQ(Shown(text), c.shown) << c.count;
    }
}

TEST_F(LocalisedRichTextTest, WithoutALabelNothingFailsAndTheChangeIsKept) {
    LocalisedRichText* text = MakeLabel("ID_PLAY", false);
    Switch("ID_PLAY", "Jouer");
    EXPECT_TRUE(text->NeedsRetranslate());

    text->GetGameObject()->AddComponent<engine::RichText>();
    // The change was remembered while there was no RichText to write to; enabling the component
    // again applies it and clears the flag.
    text->SetEnabled(false);
    text->SetEnabled(true);
    EXPECT_EQ(Shown(text), "Jouer");
    EXPECT_FALSE(text->NeedsRetranslate());

    engine::Object::DestroyImmediate(text->GetGameObject());
    // Holds only if destroying the label removed its subscription, so the change raised next has
    // no destroyed label to reach.
    EXPECT_FALSE(LocalisationManager::onLanguageChanged.HasSubscribers());
    Switch("ID_PLAY", "Spielen");
}

}  // namespace
