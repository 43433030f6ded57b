/*
 * Subscribes in Awake to the transition-off event of the menu on its own object and clears the
 * shared particles each time, whatever the transition type. OnDestroy removes the same handler;
 * without a menu, nothing is subscribed.
 */
#include "audiofx/ClearParticlesOnTrasitionOff.h"

#include "audiofx/SharedParticleManager.h"
#include "engine/reflect/Registration.h"
#include "ui/menus/UIMenu.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ClearParticlesOnTrasitionOff> registration{"ClearParticlesOnTrasitionOff"};
}  // namespace

void ClearParticlesOnTrasitionOff::Awake() {
    menu = GetComponent<UIMenu>();
    if (UIMenu* own = menu.Get()) own->onTransitionOff.Add(this, &ClearParticlesOnTrasitionOff::OnTransitionOff);
}

void ClearParticlesOnTrasitionOff::OnDestroy() {
    if (UIMenu* own = menu.Get()) own->onTransitionOff.Remove(this, &ClearParticlesOnTrasitionOff::OnTransitionOff);
}

void ClearParticlesOnTrasitionOff::OnTransitionOff(UIMenuManager::TransitionType /*type*/) {
    SharedParticleManager::ClearParticles();
}

}  // namespace zorvik
