#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class TextMesh;
}

namespace zorvik {

class Mesh9Slice;

// A horizontal bar of two nine-slice meshes: a fixed background and a fill inset by a border that
// grows from the left with the progress, with an optional "value / total" counter.
class ProgressBar : public engine::Behaviour {
public:
    void SetProgress(float percentCompete);
    void SetProgress(int32_t progress);
    void SetTotal(int32_t newTotal, int32_t progress);
    float Percent() const { return percent; }

    // Scene data.
    float width = 10.0f;
    float height = 2.5f;
    float boarderWidth = 1.0f;
    engine::Ref<engine::TextMesh> text;
    engine::Ref<Mesh9Slice> fill;
    engine::Ref<Mesh9Slice> background;
    std::string counterString = "ID_PROGRESS_COUNTER";
    int32_t fillTotal = 10000;

private:
    // A total of 0 or less stands for no progress rather than a division by zero.
    float Fraction(int32_t progress) const;

    float percent = 0.0f;
};

}  // namespace zorvik
