/*
 * Tells the four kinds of level apart by fixed numbers.
 */
#pragma once

namespace zorvik {

enum class LevelType { Briefing = 0, Mission = 1, Tutorial = 2, FinalCutScene = 3 };

}  // namespace zorvik
