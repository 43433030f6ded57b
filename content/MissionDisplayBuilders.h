#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The level map menu's objectives panel: three goal lines, the tab, the reroll button, the counter,
// the set prize, its eight states and the counters its tokens fly to.
void AddMapObjectivesPanel(engine::GameObject& menu);
// The pause menu's mission heading and its current goals.
void AddPauseMissionDisplay(engine::GameObject& menu);

}  // namespace content
