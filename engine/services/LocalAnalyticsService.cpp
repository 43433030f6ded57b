/*
 * Turns each analytics call into one line of JSON and appends it to a local file. The public event
 * calls differ only in the type and name they hand to Write, which builds the whole line in memory
 * before it touches the file. The count rises only after a successful append, so it tells how many
 * lines this object has written, not how many the file holds.
 */
#include "engine/services/LocalAnalyticsService.h"

#include <variant>

#include "engine/io/Files.h"
#include "engine/io/JsonWriter.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"

namespace engine {

// These strings are stored as the event's name, so changing one means new lines no longer match
// those already in the file.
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
    // Reached only by a value that has no case above, since each case returns.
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

// One line per event; the members are written in name order.
void LocalAnalyticsService::Write(const std::string& type, const std::string& name, const AnalyticsParams& params) {
    std::string text;
    JsonWriter line(text);
    const bool outer = line.BeginObject();
    line("event", name);
    line("frame", static_cast<int64_t>(Time::FrameCount()));
    line.Key("params");
    // Each BeginObject result goes back to its own EndObject, so the inner object has to be closed
    // before the outer one.
    const bool outerParams = line.BeginObject();
    for (const auto& entry : params) {
        line.Key(entry.first);
        // The value is a variant; the generic lambda picks the Write overload for the type it
        // holds, so a new alternative needs an overload that accepts it.
        std::visit([&line](const auto& v) { line.Write(v); }, entry.second);
    }
    line.EndObject(outerParams);
    line("type", type);
    line("utcTicks", static_cast<int64_t>(DeviceClock::UtcNowTicks()));
    line.EndObject(outer);
    // The newline ends the record, which keeps the file readable line by line as it grows.
    text += '\n';
    // Never through a link at the file's path, as the save is written.
    if (!Files::AppendText(filePath, text)) {
        // A failed write drops the event: it is logged, not kept for a retry and not counted.
        Log::Warning("Analytics event " + name + " could not be written to " + filePath);
        return;
    }
    ++count;
}

}  // namespace engine
