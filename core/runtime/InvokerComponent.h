#pragma once

#include "core/runtime/Invoker.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// One invoker in a component of its own, so that other components can fire it.
class InvokerComponent : public engine::Behaviour {
public:
    void Fire() { invoker.Fire(false); }
    void FireDebug(bool debugEvent) { invoker.Fire(debugEvent); }

    void Awake() override;
    void OnDestroy() override;

    Invoker invoker;

private:
    void OnPostLoad();
};

}  // namespace zorvik
