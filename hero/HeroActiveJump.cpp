#include "hero/HeroActiveJump.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

bool HeroActiveJump::inputDetectionProcessing = false;
bool HeroActiveJump::jumpped = false;

namespace {
const engine::ClassRegistration<HeroActiveJump> registration{"HeroActiveJump"};
const engine::Statics::Registration reset{"HeroActiveJump", [] {
                                              HeroActiveJump::inputDetectionProcessing = false;
                                              HeroActiveJump::jumpped = false;
                                          }};
}  // namespace

}  // namespace zorvik
