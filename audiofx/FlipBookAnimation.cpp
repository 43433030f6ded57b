/*
 * Picks the texture of a flip book for a given moment by scaling the time to a frame index, and
 * registers the class and its playback names.
 */
#include "audiofx/FlipBookAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Log.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
using Playback = FlipBookAnimation::PlaybackType;

const engine::EnumRegistration<Playback> playbackNames{
    "FlipBookAnimation.PlaybackType", {{"Standard", Playback::Standard}, {"Looping", Playback::Looping}}};

const engine::ClassRegistration<FlipBookAnimation> registration{"FlipBookAnimation", [](auto& c) {
    c.Field("frameTextures", &FlipBookAnimation::frameTextures)
        .Field("playbackType", &FlipBookAnimation::playbackType)
        .Field("length", &FlipBookAnimation::length)
        .Range(1e-3, 1e6);
}};
}  // namespace

engine::Texture* FlipBookAnimation::GetFrame(const float time) const {
    if (frameTextures.empty()) {
        engine::Log::Error("No frames in animation", GetGameObject());
        return nullptr;
    }
    const auto count = static_cast<int64_t>(frameTextures.size());
    // Four frames over 2 seconds at time 2.5 give position 5: a looping book wraps to index 1, a
    // standard one is clamped to its last index, 3.
    const double position = std::max(time, 0.0f) / static_cast<double>(length) * static_cast<double>(count);
    // A length of zero divides to infinity or NaN, which becomes frame 0, and the cap at 1e15
    // keeps the cast within int64_t.
    int64_t index = std::isfinite(position) ? static_cast<int64_t>(std::min(position, 1e15)) : 0;
    if (playbackType == Playback::Looping) index %= count;
    index = std::clamp<int64_t>(index, 0, count - 1);
    return frameTextures[static_cast<size_t>(index)].Get();
}

}  // namespace zorvik
