#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "levels/Companion.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace zorvik {

class SpeechBubble;

// How one tutorial bubble is shown. An unset pause leaves the template's own setting.
struct TutorialBubbleShow {
    std::string key;
    engine::Vector3 position;
    SpeechBubbleTagPosition tag = SpeechBubbleTagPosition::Right;
    PopupAvatarType avatar = PopupAvatarType::Default;
    float minReadTime = 0.5f;
    bool dismissable = true;
    std::optional<bool> pauseGame;
};

// The one bubble a tutorial script shows at a time: a new one replaces the old, which plays its off
// animation, gives back a pause it made and runs its dismissal action on the way out.
class TutorialBubble {
public:
    // Returns the new bubble, or null (with a warning) when there is no template.
    SpeechBubble* Replace(const SpeechBubble* bubbleTemplate, const TutorialBubbleShow& show);
    // Force-dismisses the bubble shown (not instantly) and forgets it.
    void Clear();
    // No bubble, or the one shown is dismissed.
    bool Free() const;
    SpeechBubble* Get() const { return bubble.Get(); }
    // The text key of the bubble up, or empty when free.
    std::string Key() const { return Free() ? std::string() : key; }

private:
    engine::Ref<SpeechBubble> bubble;
    std::string key;
};

}  // namespace zorvik
