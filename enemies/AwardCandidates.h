#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Time.h"

// The callout choice the enemy and chicken awards share: one candidate a frame, pending until a
// frame passes without a kill, and one owner of the multi-kill among the instances of a class.
namespace zorvik::award_candidates {

using Callouts = std::vector<engine::Ref<engine::GameObject>>;

// The entry for a count, clamped into the table; none for an empty table.
inline engine::GameObject* Entry(const Callouts& table, int index) {
    if (table.empty()) return nullptr;
    return table[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(table.size()) - 1))].Get();
}

// Offers `award` as the frame's candidate: false when refused (not a callout, or worth less than the
// candidate), true when accepted, even if the candidate of higher priority stays.
bool Offer(engine::Ref<engine::GameObject>& best, engine::Vector3& bestPosition, engine::GameObject* award,
           const engine::Vector3& position);

// The end of an instance's frame: the multi-kill offered by its owner (or claimed), the candidate
// moved to pending, and the pending callout shown once a frame has passed without a kill.
template <class Awards>
void ResolveFrame(Awards& self, const Callouts& multiKill) {
    Awards* owner = Awards::multiKillOwner.Get();
    if (Awards::multiKillCount >= 2 && !multiKill.empty() && (!owner || owner == &self)) {
        if (owner == &self) self.bestAward = self.bestAwardPending;
        const engine::Vector3 position =
            Awards::multiKillPositionTally * (1.0f / static_cast<float>(Awards::multiKillCount)) + self.awardSpawnOffset;
        if (self.SetBestAward(Entry(multiKill, Awards::multiKillCount - 2), position) || !owner) {
            self.bestAwardPending = self.bestAward;
            self.bestAwardPositionPending = self.bestAwardPosition;
            Awards::multiKillOwner = &self;
            self.bestAward.Reset();
        }
    }
    owner = Awards::multiKillOwner.Get();
    if (owner && owner != &self) {
        self.bestAward.Reset();
        self.bestAwardPending.Reset();
    }
    if (!owner && self.bestAward) {
        self.bestAwardPending = self.bestAward;
        self.bestAwardPositionPending = self.bestAwardPosition;
        self.bestAward.Reset();
    }
    if (engine::Time::FrameCount() - Awards::lastKillFrame >= 1) {
        if (engine::GameObject* pending = self.bestAwardPending.Get()) {
            self.bestAwardPending.Reset();
            self.SpawnAward(pending, self.bestAwardPositionPending);
        }
        owner = Awards::multiKillOwner.Get();
        if (!owner || owner == &self) self.ResetMultiKillVariables();
    }
    self.bestAward.Reset();
}

}  // namespace zorvik::award_candidates
