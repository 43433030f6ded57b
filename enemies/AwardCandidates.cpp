/*
 * Compares an award with the current candidate through the Callout on each, and writes the winner
 * and its position together.
 */
#include "enemies/AwardCandidates.h"

#include "screens/Callout.h"

namespace zorvik::award_candidates {

namespace {
const Callout* CalloutOf(const engine::GameObject* award) { return award ? award->GetComponent<Callout>() : nullptr; }
}  // namespace

bool Offer(engine::Ref<engine::GameObject>& best, engine::Vector3& bestPosition, engine::GameObject* award,
           const engine::Vector3& position) {
    const Callout* offered = CalloutOf(award);
    if (!offered) return false;
    const Callout* current = CalloutOf(best.Get());
    if (!current) {
        best = award;
        bestPosition = position;
        return true;
    }
    // Worth can refuse an offer, but only priority replaces the candidate. Against worth 2 and
    // priority 5, an offer of 3 and 4 returns true and changes nothing.
    if (current->multiplierAddition > offered->multiplierAddition) return false;
    if (current->priority < offered->priority) {
        best = award;
        bestPosition = position;
    }
    return true;
}

}  // namespace zorvik::award_candidates
