#include "hero/HeroCamera.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Ref.h"

namespace zorvik {

namespace {
engine::Ref<HeroCamera> instance;
const engine::ClassRegistration<HeroCamera> registration{"HeroCamera"};
const engine::Statics::Registration reset{"HeroCamera", [] { instance = nullptr; }};
}  // namespace

HeroCamera* HeroCamera::Instance() { return instance.Get(); }

void HeroCamera::StartDamageScreenEffect() {}

void HeroCamera::StartFlashScreenEffect() {}

void HeroCamera::Awake() { instance = this; }

void HeroCamera::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

}  // namespace zorvik
