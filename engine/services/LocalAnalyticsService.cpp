#include "engine/services/LocalAnalyticsService.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <fstream>

#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"

namespace engine {

const char* AnalyticsService::EventName(AnalyticsEvent kind) {
    switch (kind) {
        case AnalyticsEvent::AdOffer: return "ad_offer";
        case AnalyticsEvent::AdStart: return "ad_start";
        case AnalyticsEvent::AdComplete: return "ad_complete";
        case AnalyticsEvent::AdSkip: return "ad_skip";
        case AnalyticsEvent::ItemAcquired: return "item_acquired";
        case AnalyticsEvent::ItemSpent: return "item_spent";
        case AnalyticsEvent::UserSignup: return "user_signup";
        case AnalyticsEvent::PushEnable: return "push_enable";
        case AnalyticsEvent::PushClick: return "push_click";
        case AnalyticsEvent::TutorialStart: return "tutorial_start";
        case AnalyticsEvent::TutorialStep: return "tutorial_step";
        case AnalyticsEvent::TutorialComplete: return "tutorial_complete";
        case AnalyticsEvent::TutorialSkip: return "tutorial_skip";
        case AnalyticsEvent::LevelStart: return "level_start";
        case AnalyticsEvent::LevelComplete: return "level_complete";
        case AnalyticsEvent::LevelFail: return "level_fail";
        case AnalyticsEvent::LevelQuit: return "level_quit";
        case AnalyticsEvent::StoreOpened: return "store_opened";
        case AnalyticsEvent::FirstInteraction: return "first_interaction";
    }
    return "unknown";
}

const char* AnalyticsService::GenderName(AnalyticsGender gender) {
    switch (gender) {
        case AnalyticsGender::Male: return "male";
        case AnalyticsGender::Female: return "female";
        case AnalyticsGender::Unknown: return "unknown";
    }
    return "unknown";
}

LocalAnalyticsService::LocalAnalyticsService(std::string path)
    : filePath(path.empty() ? Paths::Join(Paths::PersistentDataPath(), "analytics.jsonl") : std::move(path)) {}

void LocalAnalyticsService::CustomEvent(const std::string& name, const AnalyticsParams& params) { Write("custom", name, params); }
void LocalAnalyticsService::StandardEvent(AnalyticsEvent kind, const AnalyticsParams& params) { Write("standard", EventName(kind), params); }
void LocalAnalyticsService::SetUserGender(AnalyticsGender gender) { Write("user", "set_gender", {{"gender", std::string(GenderName(gender))}}); }

const std::string& LocalAnalyticsService::FilePath() const { return filePath; }
int64_t LocalAnalyticsService::EventCount() const { return count; }

void LocalAnalyticsService::Write(const std::string& type, const std::string& name, const AnalyticsParams& params) {
    try {
        nlohmann::json line;
        line["event"] = name;
        line["type"] = type;
        line["frame"] = Time::FrameCount();
        line["utcTicks"] = DeviceClock::UtcNowTicks();
        nlohmann::json values = nlohmann::json::object();
        for (const auto& [key, value] : params) {
            std::visit([&values, &key](const auto& v) { values[key] = v; }, value);
        }
        line["params"] = std::move(values);
        // Texts that are not valid UTF-8 are written with replacement characters rather than dropped.
        const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        std::ofstream out(filePath, std::ios::app | std::ios::binary);
        out << text << '\n';
        if (!out) {
            Log::Warning("Analytics event " + name + " could not be written to " + filePath);
            return;
        }
        ++count;
    } catch (const std::exception& e) {
        Log::Warning("Analytics event " + name + " could not be written: " + e.what());
    }
}

}  // namespace engine
