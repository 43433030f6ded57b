#include "audiofx/AudioTheme.h"

#include "engine/core/Statics.h"
#include "engine/scene/Ref.h"

namespace zorvik {

AudioTheme* AudioTheme::DefaultTheme = nullptr;

namespace {
engine::Ref<AudioTheme>& Current() {
    static engine::Ref<AudioTheme> current;
    return current;
}
const engine::Statics::Registration reset{"AudioTheme", [] {
    AudioTheme::DefaultTheme = nullptr;
    Current() = nullptr;
}};
}  // namespace

void AudioTheme::ApplyNewTheme(AudioTheme* theme) { SetNewTheme(theme); }

void AudioTheme::SetNewTheme(AudioTheme* theme) { Current() = theme; }

AudioTheme* AudioTheme::CurrentTheme() { return Current().Get(); }

}  // namespace zorvik
