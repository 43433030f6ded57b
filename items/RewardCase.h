#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "items/RewardContainer.h"

namespace zorvik {

// A reward case kind as a template, or a held copy of one. For now only its contents and id.
class RewardCase : public engine::Behaviour {
public:
    engine::Ref<RewardContainer> rewards;
    std::string caseId = "CASE_";
};

}  // namespace zorvik
