#pragma once

namespace zorvik {

// What the on-screen action button does. PreviousState only means "keep" in a state's record.
enum class HeroActionState { Disabled = 0, Jump = 1, PreviousState = 2 };

}  // namespace zorvik
