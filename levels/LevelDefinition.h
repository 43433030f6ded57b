#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "levels/LevelType.h"
#include "levels/World.h"

namespace engine {
class JsonValue;
}

namespace zorvik {

// The data record of one level. The object's name is its scene's name and the level's identifier
// in save keys, unlock flags and scene loads. Records are data assets of the resource folder
// "LevelDefinitions", read from one JSON file per scene.
class LevelDefinition : public engine::Object {
public:
    LevelDefinition() = default;
    explicit LevelDefinition(std::string name) : engine::Object(std::move(name)) {}

    // A record from its JSON text; none (logged) for text that is not JSON, a missing field or a
    // value of the wrong kind.
    static std::unique_ptr<LevelDefinition> FromJson(const std::string& name, std::string_view json);

    static std::string GetUnlockId(const std::string& name);
    static void UnlockFromSceneName(const std::string& sceneName);
    // Selects the current level's title for the HUD callout; nothing without a selection.
    static void ShowLevelStartNotification();

    int LevelIndex() const;
    int targetScore2() const { return 3 * targetScore1; }
    int targetScore3() const { return 5 * targetScore1; }
    bool TargetScore1Complete() const { return GetHighScore() >= targetScore1; }
    bool TargetScore2Complete() const { return GetHighScore() >= targetScore2(); }
    bool TargetScore3Complete() const { return GetHighScore() >= targetScore3(); }
    // The first, second or third medal's target (index 0 to 2), and whether the high score met it.
    int TargetScore(int index) const;
    bool TargetScoreComplete(int index) const;
    // The medals a run of that score earns for the first time: each target of at least 1 that the
    // score meets and the saved high score does not.
    int NewMedalCount(int score) const;
    // 0, 1 or 2 for the first target not yet met; -1 when all three are.
    int NextScoreTargetIndex() const;
    // The first target not yet met; the high score itself once all three are.
    int NextScoreTarget() const;
    bool MedalsComplete() const;
    int CompletedMedalCount() const;
    int TotalMedalCount() const { return 3; }
    bool IsUnlocked() const;
    bool IsComplete() const;
    bool HasBeenCompleted() const { return IsComplete(); }

    void Unlock() const;
    void MarkAsComplete() const;
    int GetHighScore() const;
    void SetHighScore(int newHighScore) const;
    std::string GetLocalisedLevelName() const;
    std::string GetLocalisedLevelIndex() const;
    std::string GetLocalisedWorldName() const;
    std::string GetLocalisedSubText() const;
    void SelectLevel();

    const std::string& levelNameId() const;
    const std::string& unlockId() const;
    const std::string& completeId() const;
    const std::string& highScoreId() const;

    LevelType levelType = LevelType::Mission;
    int requiredMedals = 0;
    int difficulty = 0;
    int levelEnergyCost = 1;
    int displayIndex = 1;
    std::string nameStringId = "ID_MISSION";
    std::string subTextStringId = "ID_OCEAN";
    std::string worldNameStringId = "ID_OCEAN";
    World world = World::None;
    bool isBossMission = false;
    bool isFinalBoss = false;
    bool unlockedByDefault = false;
    bool showLevelTitle = true;
    bool showAuomatedMap = true;
    int sceneIndex = -1;
    int targetScore1 = 0;

private:
    // Worked out on first use and kept; the object's name does not change.
    mutable std::string levelNameIdCache;
    mutable std::string unlockIdCache;
    mutable std::string completeIdCache;
    mutable std::string highScoreIdCache;
    mutable bool levelNameIdCached = false;
    mutable bool unlockIdCached = false;
    mutable bool completeIdCached = false;
    mutable bool highScoreIdCached = false;
};

}  // namespace zorvik
