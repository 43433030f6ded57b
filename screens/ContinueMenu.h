#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace zorvik {

// The revive screen after the hero's death. For now only the tip it shows next.
class ContinueMenu : public engine::Behaviour {
public:
    // The text id of the tip the next revive screen shows; empty until a death chose one.
    static const std::string& ProTipId() { return proTipId; }
    static void ProTipId(const std::string& id) { proTipId = id; }

private:
    friend struct ContinueMenuStatics;
    static std::string proTipId;
};

}  // namespace zorvik
