#include "screens/PodiumMenuBackground.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"

namespace zorvik {

engine::Ref<PodiumMenuBackground> PodiumMenuBackground::instance;

namespace {
const engine::ClassRegistration<PodiumMenuBackground> registration{"PodiumMenuBackground"};
const engine::Statics::Registration reset{"PodiumMenuBackground", [] { PodiumMenuBackground::instance.Reset(); }};
}  // namespace

bool PodiumMenuBackground::Exists() { return static_cast<bool>(instance); }

void PodiumMenuBackground::SetArmouryState() {
    if (instance) instance->armouryState = true;
}

void PodiumMenuBackground::SpawnArmouryLights() {
    const PodiumMenuBackground* backdrop = instance.Get();
    if (!backdrop) return;
    if (const engine::GameObject* lighting = backdrop->armouryLightingSettings.Get()) engine::Instantiate(lighting);
}

void PodiumMenuBackground::Awake() { instance = this; }

void PodiumMenuBackground::OnDestroy() {
    if (instance == this) instance.Reset();
}

}  // namespace zorvik
