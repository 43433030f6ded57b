// The music clips, in the resource folder "MusicClips" (headless: a name and a length): the menu
// loop that the audio root starts with, two level loops and a loop for each later world, the boss
// lead-in, the victory sting that plays even with the music switched off, the power-up loop and the
// ambient loops that play in its place.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Statics.h"
#include "engine/scene/Resources.h"

namespace {

struct ClipEntry {
    const char* name;
    float length;
};

constexpr ClipEntry kClips[] = {
    {"MenuLoop", 96.0f},     {"LevelLoop1", 124.0f},  {"LevelLoop2", 108.0f},   {"BossLeadIn", 4.5f},
    {"VictorySting", 3.5f},  {"PowerUpLoop", 12.0f},  {"AmbientWind", 30.0f},   {"AmbientCity", 28.0f},
    {"JungleLoop", 132.0f},  {"AlpineLoop", 118.0f},  {"MoonLoop", 126.0f},     {"RocketbaseLoop", 112.0f},
    {"AmbientJungle", 32.0f},
};

// Registered at the first reset, once every static table of the game exists; the resource tables
// keep what is registered then across later resets.
const engine::Statics::Registration content{"Content.MusicAssets", [] {
    static bool done = false;
    if (done) return;
    done = true;
    for (const ClipEntry& entry : kClips)
        engine::Resources::Register("MusicClips", entry.name, [entry]() -> std::unique_ptr<engine::Object> {
            return std::make_unique<engine::AudioClip>(entry.name, entry.length);
        });
}, -100};

}  // namespace
