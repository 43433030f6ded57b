#pragma once

namespace zorvik {

// The action the hero offers the player through the HUD's action button.
enum class HeroActionState { Disabled = 0, Jump = 1, PreviousState = 2 };

}  // namespace zorvik
