#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/text/FontAsset.h"
#include "engine/text/TextLayout.h"

namespace engine {

// A plain 3D text label: the text and how it is shown, no layout read back.
class TextMesh : public Component {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    Ref<FontAsset> font;
    int fontSize = 0;  // 0: the font's own size
    float characterSize = 1.0f;
    float lineSpacing = 1.0f;
    TextAlignment anchor = TextAlignment::TopLeft;
    Color color = Color::White();
    bool richText = true;

private:
    std::string text;
};

}  // namespace engine
