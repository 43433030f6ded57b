/*
 * Builds language buttons by hand and checks that their label and their selected and not-selected
 * objects follow the current language. A press is made by a reflection call, which changes the
 * language and so marks the pressed button.
 */
#include "engine/reflect/ClassDB.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "support/EngineTest.h"
#include "ui/localisation/LanguageButton.h"
#include "ui/localisation/LocalisationManager.h"

using zorvik::LanguageButton;
using zorvik::LocalisationManager;

namespace {

using LanguageButtonTest = testing_support::EngineTest;

struct ButtonParts {
    LanguageButton* button;
    engine::GameObject* selected;
    engine::GameObject* notSelected;
    engine::RichText* label;
};

// The object stays inactive until its references are filled in, so activation finds a complete
// button. The tests read label and markers straight afterwards, without running a frame.
ButtonParts MakeButton(const char* language) {
    engine::GameObject* go = engine::GameObject::Create("LanguageButton");
    go->SetActive(false);
    ButtonParts parts{nullptr, engine::GameObject::Create("Selected"), engine::GameObject::Create("NotSelected"),
                      go->AddComponent<engine::RichText>()};
    parts.button = go->AddComponent<LanguageButton>();
    parts.button->language = language;
    parts.button->selected = parts.selected;
    parts.button->notSelected = parts.notSelected;
    parts.button->buttonText = parts.label;
    go->SetActive(true);
    return parts;
}

TEST_F(LanguageButtonTest, PressingPicksTheLanguageAndMarksTheCurrentButton) {
    LocalisationManager::LoadStrings("Languages/Global");
    const ButtonParts english = MakeButton("Languages/en");
    // The label key is ID_ followed by the last part of the path, so this button asks for ID_zz.
    const ButtonParts other = MakeButton("Languages/zz");
    EXPECT_EQ(english.label->GetText(), "English");
    EXPECT_FALSE(english.selected->ActiveSelf());
    EXPECT_TRUE(english.notSelected->ActiveSelf());

    // The call goes by name, so the method must stay registered under this string.
    engine::ClassDB::Call(*english.button, "SetLanguage", {});
    EXPECT_EQ(LocalisationManager::GetCurrentLanguageCode(), "en");
    EXPECT_TRUE(english.selected->ActiveSelf());
    EXPECT_FALSE(english.notSelected->ActiveSelf());
    EXPECT_FALSE(other.selected->ActiveSelf());
    EXPECT_EQ(other.label->GetText(), "ID_zz");  // a label key no file holds shows the key
}

TEST_F(LanguageButtonTest, DisabledButtonCatchesUpWhenEnabled) {
    const ButtonParts button = MakeButton("Languages/en");
    // The disabled button misses the change and keeps its old marker. Enabling it must read the
    // current language.
    button.button->SetEnabled(false);
    LocalisationManager::ChangeLanguage("Languages/en");
    EXPECT_FALSE(button.selected->ActiveSelf());
    button.button->SetEnabled(true);
    EXPECT_TRUE(button.selected->ActiveSelf());
}

}  // namespace
