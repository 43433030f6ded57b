#include "screens/PodiumMenuBackground.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"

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

void PodiumMenuBackground::SetMapState() {
    if (!instance) return;
    instance->armouryState = false;
    instance->mapState = true;
}

void PodiumMenuBackground::Awake() { instance = this; }

void PodiumMenuBackground::OnDestroy() {
    if (instance == this) instance.Reset();
}

}  // namespace zorvik
