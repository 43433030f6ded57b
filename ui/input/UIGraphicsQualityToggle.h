#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class RichText;
}  // namespace engine

namespace zorvik {

// Shows the localised name of the current quality level, with the arrows that can still move it.
class UIGraphicsQualityToggle : public engine::Behaviour {
public:
    void LowerQuality();
    void RaiseQuality();
    void SetState();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Scene data.
    engine::Ref<engine::GameObject> leftArrow;
    engine::Ref<engine::GameObject> rightArrow;
    engine::Ref<engine::RichText> qualityName;
    int32_t qualityLevel = 4;

private:
    void Subscribe();
    void OnLanguageChanged(const std::string& languageCode);
    bool started = false;
};

}  // namespace zorvik
