#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// One entry of the initialisation list: a manager template and how to create it.
struct InitialisationParameters {
    // The created or found object; for a uniquely tagged entry it is first looked up by tag.
    engine::GameObject* Instance();
    // A new copy of the template at the origin.
    void Instantiate();

    engine::Ref<engine::GameObject> template_;
    bool uniquelyTagged = false;
    bool singleton = false;
    bool activated = true;
    engine::Ref<engine::GameObject> instance;
};

}  // namespace zorvik
