#include "levels/LightingSettings.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

engine::Ref<LightingSettings> LightingSettings::current;

namespace {
const engine::ClassRegistration<LightingSettings> registration{"LightingSettings"};
const engine::Statics::Registration reset{"LightingSettings", [] { LightingSettings::current.Reset(); }};
}  // namespace

void LightingSettings::OnEnable() {
    LightingSettings* previous = current.Get();
    if (previous && previous != this) engine::Object::Destroy(previous->GetGameObject());
    current = this;
}

void LightingSettings::OnDestroy() {
    if (current == this) current.Reset();
}

}  // namespace zorvik
