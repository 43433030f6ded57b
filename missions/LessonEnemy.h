#pragma once

namespace zorvik {

class Enemy;
class SequencedEnemy;

// What the scripted lessons do to the enemy they stage.
namespace LessonEnemy {

// The spawn record too, so that the enemy's own begin and end of spawn keep the choice.
void SetInvincible(Enemy& enemy, bool invincible);
// How long the enemy's spawn clip plays: the lesson speaks once it is done.
float SpawnSeconds(const Enemy* enemy);
// The step's enemy attacks only when the lesson asks: its attack clip is its idle loop, and it
// cannot be killed until the lesson lets it.
void HoldAttack(SequencedEnemy& step);

}  // namespace LessonEnemy

}  // namespace zorvik
