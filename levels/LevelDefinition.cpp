/*
 * Turns a level's JSON text into a record and answers for that level's progress, medals and shown
 * texts. Loading runs one table of field readers over the parsed object and gives up at the first
 * field that fails. Progress is not held in the record: the unlock and completion flags go through
 * UnlockablesManager and the high score through GlobalDataManager, under keys built from the
 * object's name. Medals are not stored either but worked out from the high score and the targets
 * at each call, so changing a target also changes the medals an existing save shows.
 */
#include "levels/LevelDefinition.h"

#include <functional>
#include <vector>

#include "core/save/GlobalDataManager.h"
#include "core/save/StatHelper.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "core/util/ToStringExtensions.h"
#include "engine/io/JsonValue.h"
#include "engine/io/Log.h"
#include "engine/reflect/EnumDB.h"
#include "levels/LevelController.h"
#include "screens/ActionCallout.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
// ReadEnum finds these names by the enumeration's type; a member left out here is refused in a
// record, both by name and by number.
const engine::EnumRegistration<LevelType> levelTypeNames{
    "LevelType",
    {{"Briefing", LevelType::Briefing}, {"Mission", LevelType::Mission}, {"Tutorial", LevelType::Tutorial},
     {"FinalCutScene", LevelType::FinalCutScene}}};
const engine::EnumRegistration<World> worldNames{
    "World",
    {{"None", World::None}, {"Ocean", World::Ocean}, {"Jungle", World::Jungle}, {"Alpine", World::Alpine},
     {"RocketBase", World::RocketBase}, {"Moon", World::Moon}}};

constexpr const char* kHighScorePrefix = "LEVEL_HIGHSCORE_";
// The high-score key always names game mode 0, whatever mode is played.
constexpr const char* kHighScoreMode = "Story";

// One field of the record file: how to read it into a definition; false for a value of the wrong kind.
struct FieldReader {
    const char* name;
    std::function<bool(const engine::JsonValue&, LevelDefinition&)> read;
};

// The three plain readers share one contract: a value of another kind returns false and leaves the
// target untouched, with no conversion between kinds.
bool ReadInt(const engine::JsonValue& v, int& out) {
    if (!v.IsInteger()) return false;
    out = static_cast<int>(v.AsInt64());
    return true;
}

bool ReadBool(const engine::JsonValue& v, bool& out) {
    if (!v.IsBool()) return false;
    out = v.AsBool();
    return true;
}

bool ReadString(const engine::JsonValue& v, std::string& out) {
    if (!v.IsString()) return false;
    out = v.AsString();
    return true;
}

// An enumeration by member name or by a member's value.
template <class E>
bool ReadEnum(const engine::JsonValue& v, E& out) {
    const engine::EnumInfo* info = engine::EnumDB::Find(typeid(E));
    int64_t value = 0;
    if (v.IsString()) {
        if (!info || !info->Parse(v.AsString(), value)) return false;
    } else if (v.IsInteger()) {
        value = v.AsInt64();
        // The membership check needs a registration; for an enumeration without one, a number is
        // taken as it stands while a name is refused above.
        if (info && !info->IsMember(value)) return false;
    } else {
        return false;
    }
    out = static_cast<E>(value);
    return true;
}

const std::vector<FieldReader>& Readers() {
    using D = LevelDefinition;
    using J = engine::JsonValue;
    // The names are the keys of the record files and have to match them letter for letter.
    // FromJson requires each entry, so a field added here must also be added to the existing
    // records or they are skipped. The table is built on the first call and then shared.
    static const std::vector<FieldReader> readers = {
        {"levelType", [](const J& v, D& d) { return ReadEnum(v, d.levelType); }},
        {"requiredMedals", [](const J& v, D& d) { return ReadInt(v, d.requiredMedals); }},
        {"difficulty", [](const J& v, D& d) { return ReadInt(v, d.difficulty); }},
        {"levelEnergyCost", [](const J& v, D& d) { return ReadInt(v, d.levelEnergyCost); }},
        {"displayIndex", [](const J& v, D& d) { return ReadInt(v, d.displayIndex); }},
        {"nameStringId", [](const J& v, D& d) { return ReadString(v, d.nameStringId); }},
        {"subTextStringId", [](const J& v, D& d) { return ReadString(v, d.subTextStringId); }},
        {"worldNameStringId", [](const J& v, D& d) { return ReadString(v, d.worldNameStringId); }},
        {"world", [](const J& v, D& d) { return ReadEnum(v, d.world); }},
        {"isBossMission", [](const J& v, D& d) { return ReadBool(v, d.isBossMission); }},
        {"isFinalBoss", [](const J& v, D& d) { return ReadBool(v, d.isFinalBoss); }},
        {"unlockedByDefault", [](const J& v, D& d) { return ReadBool(v, d.unlockedByDefault); }},
        {"showLevelTitle", [](const J& v, D& d) { return ReadBool(v, d.showLevelTitle); }},
        {"showAuomatedMap", [](const J& v, D& d) { return ReadBool(v, d.showAuomatedMap); }},
        {"sceneIndex", [](const J& v, D& d) { return ReadInt(v, d.sceneIndex); }},
        {"targetScore1", [](const J& v, D& d) { return ReadInt(v, d.targetScore1); }},
    };
    return readers;
}
}  // namespace

std::unique_ptr<LevelDefinition> LevelDefinition::FromJson(const std::string& name, std::string_view json) {
    engine::JsonValue root;
    if (!engine::JsonValue::Parse(json, root) || !root.IsObject()) {
        engine::Log::Error("Level definition " + name + " skipped: not a JSON record.");
        return nullptr;
    }
    auto definition = std::make_unique<LevelDefinition>(name);
    // Fields are checked in table order and only the first failure is logged. A key in the file
    // that the table does not list is ignored. On failure the half-filled definition is destroyed
    // with its pointer, so a caller gets a full record or none.
    for (const FieldReader& field : Readers()) {
        const engine::JsonValue* value = root.Find(field.name);
        if (value == nullptr) {
            engine::Log::Error("Level definition " + name + " skipped: field " + field.name + " is missing.");
            return nullptr;
        }
        if (!field.read(*value, *definition)) {
            engine::Log::Error("Level definition " + name + " skipped: field " + field.name + " has a wrong value.");
            return nullptr;
        }
    }
    return definition;
}

// Unlocking by scene name and unlockId both build their key here, so a level can be unlocked
// without its record at hand. The prefix is part of the saved key: with another one, earlier
// unlocks would no longer be found.
std::string LevelDefinition::GetUnlockId(const std::string& name) { return "LEVEL_UNLOCK_" + name; }

void LevelDefinition::UnlockFromSceneName(const std::string& sceneName) { UnlockablesManager::Unlock(GetUnlockId(sceneName)); }

void LevelDefinition::ShowLevelStartNotification() {
    const LevelDefinition* level = LevelController::CurrentLevel();
    if (!level) return;
    ActionCallout::DisplayText(level->GetLocalisedLevelName(), level->subTextStringId, true, true, 2.0f);
}

// Counts from the scene Beach01, which gives 0; a scene before it gives a negative number.
int LevelDefinition::LevelIndex() const { return sceneIndex - SceneHelper::Index(Scene::Beach01); }

int LevelDefinition::TargetScore(const int index) const {
    switch (index) {
        case 0: return targetScore1;
        case 1: return targetScore2();
        // Takes in every index other than 0 and 1, also -1, so a result of NextScoreTargetIndex
        // has to be checked before it is passed here.
        default: return targetScore3();
    }
}

bool LevelDefinition::TargetScoreComplete(const int index) const {
    switch (index) {
        case 0: return TargetScore1Complete();
        case 1: return TargetScore2Complete();
        default: return TargetScore3Complete();
    }
}

int LevelDefinition::NewMedalCount(const int score) const {
    int count = 0;
    for (int i = 0; i < TotalMedalCount(); ++i)
        if (TargetScore(i) >= 1 && score >= TargetScore(i) && !TargetScoreComplete(i)) ++count;
    return count;
}

int LevelDefinition::NextScoreTargetIndex() const {
    if (!TargetScore1Complete()) return 0;
    if (!TargetScore2Complete()) return 1;
    if (!TargetScore3Complete()) return 2;
    return -1;
}

int LevelDefinition::NextScoreTarget() const {
    const int index = NextScoreTargetIndex();
    return index < 0 ? GetHighScore() : TargetScore(index);
}

bool LevelDefinition::MedalsComplete() const {
    return TargetScore1Complete() && TargetScore2Complete() && TargetScore3Complete();
}

int LevelDefinition::CompletedMedalCount() const {
    return (TargetScore1Complete() ? 1 : 0) + (TargetScore2Complete() ? 1 : 0) + (TargetScore3Complete() ? 1 : 0);
}

// A level unlocked by default needs no flag in the save.
bool LevelDefinition::IsUnlocked() const { return unlockedByDefault || UnlockablesManager::IsUnlocked(unlockId()); }

bool LevelDefinition::IsComplete() const { return UnlockablesManager::IsUnlocked(completeId()); }

void LevelDefinition::Unlock() const { UnlockablesManager::Unlock(unlockId()); }

void LevelDefinition::MarkAsComplete() const {
    // A level already complete leaves the statistic untouched. The flag is set before the count is
    // asked for, so that a count made from the flags includes this level.
    if (IsComplete()) return;
    UnlockablesManager::Unlock(completeId());
    StatHelper::SetStatValue(StatID::UniqueMissionsCompleted, static_cast<float>(LevelController::GetMissionsCompletedCount()));
}

// A level without a saved score reads as 0.
int LevelDefinition::GetHighScore() const { return GlobalDataManager::Get<int>(highScoreId(), 0); }

// Stores the value without comparing it, so a caller that wants to keep the best score compares
// first.
void LevelDefinition::SetHighScore(int newHighScore) const { GlobalDataManager::Set<int>(highScoreId(), newHighScore); }

std::string LevelDefinition::GetLocalisedLevelName() const {
    // The level's display number goes along as an argument for the localised text.
    return LocalisationManager::GetLocalisedString(nameStringId, {GetLocalisedLevelIndex()});
}

std::string LevelDefinition::GetLocalisedLevelIndex() const { return ToStringExtensions::ToStringLookup(displayIndex); }

std::string LevelDefinition::GetLocalisedWorldName() const { return LocalisationManager::GetLocalisedString(worldNameStringId); }

std::string LevelDefinition::GetLocalisedSubText() const { return LocalisationManager::GetLocalisedString(subTextStringId); }

void LevelDefinition::SelectLevel() { LevelController::SetSelectedLevel(this); }

const std::string& LevelDefinition::levelNameId() const {
    // The id is taken once and the other keys are built from it, so the object must have its final
    // name before any of them is first asked for.
    if (!levelNameIdCached) {
        levelNameIdCache = GetName();
        levelNameIdCached = true;
    }
    return levelNameIdCache;
}

const std::string& LevelDefinition::unlockId() const {
    if (!unlockIdCached) {
        unlockIdCache = GetUnlockId(levelNameId());
        unlockIdCached = true;
    }
    return unlockIdCache;
}

const std::string& LevelDefinition::completeId() const {
    if (!completeIdCached) {
        completeIdCache = "LEVEL_COMPLETED_" + levelNameId();
        completeIdCached = true;
    }
    return completeIdCache;
}

const std::string& LevelDefinition::highScoreId() const {
    if (!highScoreIdCached) {
        // A level named Beach01 gets LEVEL_HIGHSCORE_Story_Beach01.
        highScoreIdCache = std::string(kHighScorePrefix) + kHighScoreMode + "_" + levelNameId();
        highScoreIdCached = true;
    }
    return highScoreIdCache;
}

}  // namespace zorvik
