#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Takes its object tree off screen (onto the disabled layer) while the back end is logged in.
class PlayFabHideWhenLoggedIn : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnInfoChanged();

    int defaultLayer = 0;

private:
    uint64_t accountToken = 0;
};

}  // namespace zorvik
