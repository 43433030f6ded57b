/*
 * Measures the time left until one day, or ten seconds in the editor, has passed since the last
 * gift; a positive remainder counts as claimed, zero or less does not.
 */
#include "core/prompts/PushActivatedGift.h"

#include "core/time/UnbiasedTime.h"
#include "engine/io/Application.h"

namespace zorvik {

PushActivatedGift::PushActivatedGift() : lastPushGift(2015, 1, 1, 0, 0, 0) {}

engine::TimeSpan PushActivatedGift::GetTimeTillNextPrize() const {
    const engine::TimeSpan wait = engine::Application::IsEditor() ? engine::TimeSpan::FromSeconds(10) : engine::TimeSpan::FromDays(1);
    return lastPushGift.Add(wait) - UnbiasedTime::UtcNow();
}

bool PushActivatedGift::CheckGiftClaimed() const { return GetTimeTillNextPrize().TotalDays() > 0.0; }

}  // namespace zorvik
