#include "screens/ContinueMenu.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

std::string ContinueMenu::proTipId;

struct ContinueMenuStatics {
    static void Reset() { ContinueMenu::proTipId.clear(); }
};

namespace {
const engine::ClassRegistration<ContinueMenu> registration{"ContinueMenu"};
const engine::Statics::Registration reset{"ContinueMenu", [] { ContinueMenuStatics::Reset(); }};
}  // namespace

}  // namespace zorvik
