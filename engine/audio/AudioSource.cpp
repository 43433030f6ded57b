/*
 * Tracks playback position over time without producing samples. Play and PlayOneShot put the
 * source's id in a shared registry; a simulation-phase hook runs UpdateAll, which advances the
 * live sources in it and drops those with nothing left to play. Advance runs down one-shots first,
 * then the start delay, then moves the main clip's position and loops or ends it. Stop only clears
 * the source's state; its registry entry goes on the next pass.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Float sums of frame deltas land a hair short of a clip's end.
constexpr double kEndTolerance = 1e-6;

// Sources with something to play, in the order they started; the pass drops the rest.
struct Registry {
    std::vector<ObjectId> sources;
};
Registry& R() {
    // Allocated once and never freed, so calls made during static destruction still find it.
    static Registry* registry = new Registry;
    return *registry;
}

const Statics::Registration reset{"AudioSource", [] { R().sources.clear(); }};
const FrameHooks::Registration hook{FramePhase::Simulation, "Audio", [] { AudioSource::UpdateAll(); }};
const ClassRegistration<AudioSource> registration{"AudioSource", [](auto& c) {
                                                      c.Field("volume", &AudioSource::volume)
                                                          .Field("pitch", &AudioSource::pitch)
                                                          .Field("panStereo", &AudioSource::panStereo)
                                                          .Field("mute", &AudioSource::mute);
                                                  }};
}  // namespace

void AudioSource::Register() {
    // The flag keeps one entry per source, so playing again never makes it advance twice in a
    // pass.
    if (state.registered) return;
    state.registered = true;
    R().sources.push_back(GetInstanceId());
}

bool AudioSource::CanPlay(const char* action) {
    if (IsLive()) return true;
    const std::string owner = GetGameObject() ? GetGameObject()->GetName() : std::string("no object");
    Log::Warning(std::string("Can't ") + action + " on the disabled audio source of '" + owner + "'.", this);
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    // Without a clip nothing starts, but position, pause and delay are still reset. One-shots
    // already running carry on.
    state.playing = clip.Get() != nullptr;
    state.paused = false;
    state.position = 0.0;
    state.delay = 0.0;
    if (state.playing) Register();
}

void AudioSource::PlayDelayed(float seconds) {
    Play();
    // Must follow Play, which zeroes the delay.
    state.delay = std::max(0.0f, seconds);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!CanPlay("play a one-shot")) return;
    if (!oneShot) {
        Log::Warning("A one-shot was asked to play no clip.", this);
        return;
    }
    // The countdown starts at the clip's length at pitch 1; Advance scales each step by the pitch.
    state.oneShots.push_back({oneShot, volumeScale, oneShot->GetLength()});
    Register();
}

void AudioSource::Stop() {
    state.playing = false;
    state.paused = false;
    state.position = 0.0;
    state.delay = 0.0;
    state.oneShots.clear();
}

void AudioSource::Pause() { state.paused = true; }
void AudioSource::UnPause() { state.paused = false; }

bool AudioSource::IsPlaying() const { return !state.paused && (state.playing || !state.oneShots.empty()); }

void AudioSource::SetTime(float seconds) {
    const AudioClip* c = clip.Get();
    state.position = c ? std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(c->GetLength())) : 0.0;
}

float AudioSource::EffectiveVolume() const {
    if (mute) return 0.0f;
    return volume * (ignoreListenerVolume ? 1.0f : AudioListener::GetVolume());
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::UpdateAll() {
    Registry& r = R();
    // Unscaled time, so playback does not follow the game's time scale.
    const float dt = Time::UnscaledDeltaTime();
    // Compacts in place: kept never passes i, so a write can't overwrite an id not yet read.
    size_t kept = 0;
    // Indexing by position: nothing in a step adds sources, but keep it robust to that.
    for (size_t i = 0; i < r.sources.size(); ++i) {
        const ObjectId id = r.sources[i];
        auto* source = static_cast<AudioSource*>(detail::Lookup(id));
        if (!source) continue;
        if (source->IsLive()) source->Advance(dt);
        // Tested after Advance, which may have ended playback. A paused source keeps its playing
        // flag, and so its entry.
        if (source->IsLive() && (source->state.playing || !source->state.oneShots.empty()))
            r.sources[kept++] = id;
        else
            source->state.registered = false;
    }
    r.sources.resize(kept);
}

void AudioSource::Advance(float realDelta) {
    // A pause freezes one-shots and the start delay too, not just the main clip.
    if (state.paused || (AudioListener::IsPaused() && !ignoreListenerPause)) return;
    const double rate = pitch;
    auto& shots = state.oneShots;
    shots.erase(std::remove_if(shots.begin(), shots.end(),
                               [&](OneShot& s) {
                                   // Negative pitch uses a one-shot up as well: at pitch -2 a step
                                   // of 0.1 s takes 0.2 s off.
                                   s.remaining -= realDelta * std::fabs(rate);
                                   return !s.clip || s.remaining <= kEndTolerance;
                               }),
                shots.end());
    if (!state.playing) return;
    const AudioClip* c = clip.Get();
    // This also keeps a zero length away from the fmod below.
    if (!c || c->GetLength() <= 0.0f) {
        state.playing = false;
        state.position = 0.0;
        return;
    }
    double elapsed = realDelta;
    if (state.delay > 0.0) {
        state.delay -= elapsed;
        if (state.delay > 0.0) return;
        // The overshoot is played in this same step: a delay of 0.05 s and a delta of 0.08 s leave
        // 0.03 s of playback.
        elapsed = -state.delay;
        state.delay = 0.0;
    }
    const double length = c->GetLength();
    state.position += elapsed * rate;
    if (loop) {
        if (state.position >= length || state.position < 0.0) {
            state.position = std::fmod(state.position, length);
            // fmod keeps the sign of its first operand. With length 2, a position of 2.3 wraps to
            // 0.3, while -0.3 stays -0.3 and becomes 1.7 here.
            if (state.position < 0.0) state.position += length;
        }
    } else if (state.position >= length - kEndTolerance || state.position < 0.0) {
        state.playing = false;
        state.position = 0.0;
    }
}

}  // namespace engine
