#include "hero/HeroActiveRoll.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

bool HeroActiveRoll::inputDetectionProcessing = false;
bool HeroActiveRoll::rolled = false;

namespace {
const engine::ClassRegistration<HeroActiveRoll> registration{"HeroActiveRoll"};
const engine::Statics::Registration reset{"HeroActiveRoll", [] {
                                              HeroActiveRoll::inputDetectionProcessing = false;
                                              HeroActiveRoll::rolled = false;
                                          }};
}  // namespace

}  // namespace zorvik
