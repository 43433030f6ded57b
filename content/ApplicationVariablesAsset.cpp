// The build's own facts as a data asset: the build date, which every build writes to a generated
// header (yyyymmddhh, UTC).
#include <memory>

#include "BuildDate.h"
#include "core/startup/ApplicationVariables.h"
#include "engine/core/Statics.h"
#include "engine/scene/Resources.h"

namespace {

const engine::Statics::Registration content{"Content.ApplicationVariables", [] {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Resources::Register("Settings", "ApplicationVariables", []() -> std::unique_ptr<engine::Object> {
        auto variables = std::make_unique<zorvik::ApplicationVariables>("ApplicationVariables");
        variables->buildDateInt = ZORVIK_BUILD_DATE;
        return variables;
    });
}, -100};

}  // namespace
