#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// The analytics event sink. For now only what the save and the remote settings read: the build
// date and the player's test group.
class AnalyticsManager : public engine::Behaviour {
public:
    // The build's date as the digits yyyymmddhh; scene data, set when the application is built.
    int buildDateInt = 0;

    // The build date of the first manager; 0 when there is none.
    static int AppBuildDate();
    // The test group kept in the save, "None" when none was drawn yet.
    static std::string GetTestGroup();

    static AnalyticsManager* Instance();

    void Awake() override;

    static void Reset();
};

}  // namespace zorvik
