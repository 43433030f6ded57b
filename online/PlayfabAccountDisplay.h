#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class RichText;
}

namespace zorvik {

// Shows the back-end player id of a logged-in account holder.
class PlayfabAccountDisplay : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnAccountInfoChanged();

    engine::Ref<engine::RichText> versionText;

private:
    uint64_t accountToken = 0;
};

}  // namespace zorvik
