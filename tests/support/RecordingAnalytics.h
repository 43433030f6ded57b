#pragma once

#include <string>
#include <vector>

#include "engine/services/AnalyticsService.h"

namespace testing_support {

// An analytics service that keeps every event it is sent, standard events under their kind's name.
class RecordingAnalytics : public engine::AnalyticsService {
public:
    struct Sent {
        std::string name;
        engine::AnalyticsParams params;
    };

    void CustomEvent(const std::string& name, const engine::AnalyticsParams& params) override {
        events.push_back({name, params});
    }
    void StandardEvent(engine::AnalyticsEvent kind, const engine::AnalyticsParams& params) override {
        events.push_back({engine::AnalyticsService::EventName(kind), params});
    }
    void SetUserGender(engine::AnalyticsGender value) override { gender = value; }

    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& event : events) count += event.name == name;
        return count;
    }
    // The last event of that name; none when there is none.
    const Sent* Last(const std::string& name) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }

    std::vector<Sent> events;
    engine::AnalyticsGender gender = engine::AnalyticsGender::Unknown;
};

}  // namespace testing_support
