#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

using AnalyticsValue = std::variant<int, float, bool, std::string>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

// The standard event kinds; their parameters travel in the params map.
enum class AnalyticsEvent {
    AdOffer, AdStart, AdComplete, AdSkip,
    ItemAcquired, ItemSpent,
    UserSignup, PushEnable, PushClick,
    TutorialStart, TutorialStep, TutorialComplete, TutorialSkip,
    LevelStart, LevelComplete, LevelFail, LevelQuit,
    StoreOpened, FirstInteraction,
};

enum class AnalyticsGender { Male = 0, Female = 1, Unknown = 2 };

// Analytics events. Results are never read; a failed write changes nothing for the game.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void CustomEvent(const std::string& name, const AnalyticsParams& params = {}) = 0;
    virtual void StandardEvent(AnalyticsEvent kind, const AnalyticsParams& params = {}) = 0;
    virtual void SetUserGender(AnalyticsGender gender) = 0;

    static const char* EventName(AnalyticsEvent kind);  // "ad_offer", "item_acquired" ...
    static const char* GenderName(AnalyticsGender gender);
};

}  // namespace engine
