#pragma once

#include "engine/math/Color.h"
#include "engine/math/CornerGradient.h"
#include "engine/scene/Component.h"

namespace zorvik {

// Scene data: the rich-text gradient of one currency's texts.
class CurrencyGraphicDefinition : public engine::Component {
public:
    engine::Color textColor() const { return textGradient.topLeft; }

    engine::CornerGradient textGradient;
};

}  // namespace zorvik
