#pragma once

#include <memory>

#include "core/save/StatID.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

class StatCounter;

// The base of the displays bound to one stat counter: it binds the counter named by displayStat,
// listens to its change, reset and load events while enabled and redraws through the four virtual
// forms below. Displays left unbound (None) redraw only when called directly.
class StatDisplayBase : public engine::Behaviour {
public:
    using DisplayEvent = engine::Event<float, float, float>;  // new value, previous, target

    // Prepares the display once it is bound.
    virtual void Initialise() {}
    // The counter changed (counter may be none when called directly): decide how to reach newValue.
    virtual void UpdateText(::zorvik::StatCounter* counter, float oldValue, float newValue);
    // Show newValue now; previous and target are the ends of the blend in progress.
    virtual void UpdateText(float newValue, float previous, float target);
    // Show a value at once.
    virtual void SetText(float newValue);

    void OnDisplayChanged(float newValue, float previous, float target);
    ::zorvik::StatCounter* GetStatCounter() const { return statCounter.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    DisplayEvent onDisplayChanged;

    // Scene data.
    StatID displayStat = StatID::None;

protected:
    std::shared_ptr<::zorvik::StatCounter> statCounter;

private:
    void OnStatEvent(::zorvik::StatCounter& counter, float oldValue, float newValue);
};

}  // namespace zorvik
