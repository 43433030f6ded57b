/*
 * Keeps a shared, priority-sorted list of entries and switches on only the listener and cameras of
 * the last one. An entry joins in Start and on later enables, and leaves in OnDisable; each change
 * ends in Reevaluate, which sets every remaining entry again.
 */
#include "audiofx/AudioListenerStack.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

std::vector<engine::Ref<AudioListenerStack>> AudioListenerStack::listeners;

namespace {
const engine::Statics::Registration reset{"AudioListenerStack", [] { AudioListenerStack::listeners.clear(); }};
const engine::ClassRegistration<AudioListenerStack> registration{"AudioListenerStack"};
}  // namespace

// The first enable comes before the start, when the scene's other entries may not exist yet.
void AudioListenerStack::OnEnable() {
    if (start) Register();
}

void AudioListenerStack::Start() {
    start = true;
    Register();
}

void AudioListenerStack::OnDisable() {
    std::erase_if(listeners, [this](const engine::Ref<AudioListenerStack>& entry) { return entry.Get() == this; });
    Reevaluate();
}

void AudioListenerStack::Register() {
    if (!listener) listener = GetComponent<engine::AudioListener>();
    const bool known = std::any_of(listeners.begin(), listeners.end(),
                                   [this](const engine::Ref<AudioListenerStack>& entry) { return entry.Get() == this; });
    // OnEnable and Start can both lead here, so an entry already listed is not added again.
    if (!known) listeners.emplace_back(this);
    Reevaluate();
}

void AudioListenerStack::Reevaluate() {
    // Dead entries must go before the sort, because its comparison dereferences both sides.
    for (size_t i = listeners.size(); i-- > 0;)
        if (!listeners[i]) listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(i));
    // The stable sort lets the latest entry win a tie: with priorities 0, 5 and a newly added 5,
    // the new one stays last and is switched on.
    std::stable_sort(listeners.begin(), listeners.end(),
                     [](const engine::Ref<AudioListenerStack>& a, const engine::Ref<AudioListenerStack>& b) {
                         return a->stackPriority < b->stackPriority;
                     });
    for (size_t i = 0; i < listeners.size(); ++i) {
        const bool top = i + 1 == listeners.size();
        AudioListenerStack* entry = listeners[i].Get();
        if (entry->listener) entry->listener->SetEnabled(top);
        for (const auto& camera : entry->disableCameras)
            if (camera) camera->SetEnabled(top);
    }
}

}  // namespace zorvik
