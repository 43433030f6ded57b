/*
 * Names the game modes, with Story as the zero value.
 */
#pragma once

namespace zorvik {

enum class GameMode { Story = 0, Survival = 1, None = 2 };

}  // namespace zorvik
