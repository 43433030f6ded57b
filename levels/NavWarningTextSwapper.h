#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class RichText;
}  // namespace engine

namespace zorvik {

// A warning label that shows the next of its texts each time it is shown, in turn.
class NavWarningTextSwapper : public engine::Behaviour {
public:
    void OnEnable() override;

    std::vector<std::string> strings;
    engine::Ref<engine::RichText> text;
    int index = 0;
};

}  // namespace zorvik
