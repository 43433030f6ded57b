#pragma once

#include <cstdint>
#include <string>

#include "engine/services/AnalyticsService.h"

namespace engine {

// Writes every event as one JSON line to a file (default <data folder>/analytics.jsonl); nothing is
// sent anywhere.
class LocalAnalyticsService : public AnalyticsService {
public:
    explicit LocalAnalyticsService(std::string filePath = {});

    void CustomEvent(const std::string& name, const AnalyticsParams& params = {}) override;
    void StandardEvent(AnalyticsEvent kind, const AnalyticsParams& params = {}) override;
    void SetUserGender(AnalyticsGender gender) override;

    const std::string& FilePath() const;
    int64_t EventCount() const;

private:
    void Write(const std::string& type, const std::string& name, const AnalyticsParams& params);

    std::string filePath;
    int64_t count = 0;
};

}  // namespace engine
