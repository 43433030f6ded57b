#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class RichText;
}

namespace zorvik {

// Shows the long version text when it is created.
class VersionNumberDisplay : public engine::Behaviour {
public:
    void Awake() override;

    engine::Ref<engine::RichText> versionText;
};

}  // namespace zorvik
