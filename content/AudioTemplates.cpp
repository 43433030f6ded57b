// The audio root that the initialisation scene creates: the audio controller with the default
// settings for bare clips, and the voice pool with its 2D source, on one long-lived object under
// which the pool makes its voices.
#include "audiofx/AudioController.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"

namespace {

// Registered at the first reset, once every static table of the game exists; the template table
// keeps what is registered then across later resets.
const engine::Statics::Registration content{"Content.AudioTemplates", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("AudioController", [](engine::GameObject& root) {
        auto* defaults =
            engine::Resources::Load<zorvik::SoundEffectDefinition>("SoundDefinitions/DefaultAudioSourceSettings");
        // The controller comes first so that the pool finds the root when it makes its voices.
        root.AddComponent<zorvik::AudioController>()->defaultAudioSourceSettings = defaults;
        auto* pool = root.AddComponent<zorvik::SoundEffectManager>();
        auto* source = root.AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        zorvik::SoundEffectDefinition::SetAudioSourceSettings(defaults, source, false);
        pool->audioSource2D = source;
    });
}, -100};

}  // namespace
