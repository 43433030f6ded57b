#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "screens/ActionCalloutText.h"

namespace engine {
class AnimationClip;
class Animator;
class Object;
class Renderer;
class RichText;
}  // namespace engine

namespace zorvik {

class UIMenu;
class UIMenuManager;

// The large centre-screen text of the in-level HUD: one text at a time with an optional subtitle
// and background, an on and an off animation, and a read time after which it leaves by itself, or
// it stays until dismissed. It is shown by moving it to the UI layer and hidden on the disabled
// layer; all its timing runs on real time.
class ActionCallout : public engine::Behaviour {
public:
    // Shows actionText as it is with the localised subtitle key. The text already shown and visible
    // is not restarted.
    static void DisplayText(const std::string& actionText, const std::string& subtitle, bool autoOff,
                            bool displayBackground, float extraReadTime);
    static void DisplayText(ActionCalloutText id, const std::string& subtitle, bool autoOff, float extraReadTime);
    static void DisplayText(ActionCalloutText id, bool autoOff, float extraReadTime);
    static void DisplayText(ActionCalloutText id, float extraReadTime);
    static std::string TranslateActionCalloutText(ActionCalloutText id);
    // Lets the shown text leave when it is the id's text.
    static void Dismiss(ActionCalloutText id);
    static void DismissAll();
    static bool IsVisible();

    void ShowLevelTitle();
    void OnMenuChanged(UIMenu* newMenu, UIMenu* previousMenu);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    static engine::Ref<ActionCallout> instance;
    static uint32_t onHash;
    static uint32_t offHash;
    static bool dismissed;
    // The text being shown, empty when none is.
    static std::string displayedText;

    // Scene data.
    engine::Ref<engine::RichText> richText;
    engine::Ref<engine::RichText> subtitleText;
    engine::Ref<engine::Renderer> backgroundRenderer;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Object> onSound;
    engine::Ref<engine::Object> offSound;
    float readTime = 1.0f;
    engine::Ref<engine::AnimationClip> onAnimation;
    engine::Ref<engine::AnimationClip> offAnimation;
    std::vector<engine::Ref<UIMenu>> calloutActiveMenus;

    engine::TaskHandle displayText;

private:
    engine::Task DisplayRoutine(std::string text, std::string subtitle, bool autoOff, bool displayBackground,
                                float extraReadTime);
    void SetVisible(bool visible);
    static float ClipLength(const engine::AnimationClip* clip);

    engine::Ref<UIMenuManager> menuManager;
};

}  // namespace zorvik
