// A bad number in a shipped tuning file: the level still loads and plays, the value is reported with
// its file and JSON path, the builder's value (or a count's most) is used, and memory stays small.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "enemies/Enemy.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/SequencedEnemy.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"

namespace {

// The process's resident memory in KB.
long ResidentKb() {
    // Linux lists the figure as a line such as "VmRSS:   5120 kB". Skipping the six characters of
    // the label leaves stol to pass over the blanks and stop at the unit, giving 5120.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    // Without such a line both readings in the test are 0, and so is the growth worked out from
    // them.
    return 0;
}

std::string ReadFile(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty string, which the test catches when its search
    // text is not found.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Faults are written into a copy of the data folder in the test's own directory, so the shipped
// files are read but never changed.
class ActorTuningTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Remembered before any case redirects the content path, since TearDown and every case
        // need the original.
        shipped = engine::Paths::ContentPath();
        copy = std::filesystem::path(DataDir()) / "content";
        std::filesystem::create_directories(copy);
        // The recursive option is needed to bring the subfolders along, Actors among them.
        std::filesystem::copy(std::filesystem::path(shipped) / "data", copy / "data", std::filesystem::copy_options::recursive);
    }
    void TearDown() override {
        engine::Paths::SetContentPath(shipped);  // the content folder outlives the engine reset
        EngineTest::TearDown();
    }

    // Into a level through the run flow, as the level map sends the player; false when its HUD does not come.
    static bool EnterLevel(const std::string& name) {
        // The transition goes to whichever level is selected, so the selection comes first.
        zorvik::LevelController::SetSelectedLevelByName(name);
        zorvik::GameModeController::TransitionToCurrentLevel("");
        for (int frame = 0; frame < 1200; ++frame) {
            RunFrame();
            const engine::Scene* scene = engine::SceneManager::GetActiveScene();
            if (scene && scene->GetName() == name && zorvik::Hero::GetHero() && testing_support::TopMenuName().starts_with("HUD"))
                return true;
        }
        return false;
    }

    std::string shipped;
    std::filesystem::path copy;
};

TEST_F(ActorTuningTest, ABadTunedValueIsReportedWithItsPathAndTheLevelPlaysOn) {
    // file is a name without its extension; from must occur in the shipped text, and its first
    // occurrence becomes to; fault is the message expected in the log.
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* fault;
    };
    // The rows cover a count cut to its most, numbers outside a field's range, and values that do
    // not fit the type: 3e9 is beyond a 32-bit int's 2147483647. The number in $[1] is the entry's
    // place in the file's top-level array, counted from 0.
    const Case cases[] = {
        {"Henchman", "\"preAllocationCount\": 2", "\"preAllocationCount\": 100000000",
         "Actors/Henchman.json: $[1].preAllocationCount: value 100000000 is above the most field preAllocationCount may hold (0 to 64); the most is used"},
        {"Henchman", "\"maxHealth\": 3", "\"maxHealth\": 1e300",
         "Actors/Henchman.json: $[0].maxHealth: value 1e300 is outside the range of field maxHealth (0 to 1000000)"},
        {"Henchman", "\"maxHealth\": 3", "\"maxHealth\": -5",
         "Actors/Henchman.json: $[0].maxHealth: value -5 is outside the range of field maxHealth (0 to 1000000)"},
        {"Henchman", "\"quantity\": 2", "\"quantity\": -5",
         "Actors/Henchman.json: $[2].quantity: value -5 is outside the range of field quantity (0 to 100)"},
        {"Henchman", "\"hatChance\": 0.3", "\"hatChance\": \"NaN\"",
         "Actors/Henchman.json: $[1].hatChance: value \"NaN\" does not fit field hatChance (float)"},
        {"GunnerHenchman", "\"burstInterval\": 0.2", "\"burstInterval\": 0.2, \"weaponIndex\": 3e9",
         "Actors/GunnerHenchman.json: $[0].weaponIndex: value 3e9 does not fit field weaponIndex (int)"},
        {"GunnerHenchman", "\"dangerShotChance\": 0.2", "\"dangerShotChance\": 3e9",
         "Actors/GunnerHenchman.json: $[0].dangerShotChance: value 3e9 is outside the range of field dangerShotChance (0 to 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        // Clears what the previous case left behind; the echo level and the paths are set again
        // after it.
        engine::Statics::ResetAll();
        // One above Error, so the expected errors are not echoed while Logged can still find them.
        engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
        engine::Paths::SetPersistentDataPath(DataDir());
        const std::filesystem::path file = copy / "data" / "Actors" / (std::string(c.file) + ".json");
        // Read from the shipped file rather than the copy, so that a case carries its own fault
        // and no earlier one.
        std::string text = ReadFile(std::filesystem::path(shipped) / "data" / "Actors" / (std::string(c.file) + ".json"));
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.from).size(), c.to);
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the boot reads it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        engine::Paths::SetContentPath(copy.string());

        // Taken before the boot, so that memory used in loading the templates counts as well as
        // that used in play.
        const long before = ResidentKb();
        ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
        int starts = 0;
        // Added after the boot, so the level started there is not counted and one start is
        // expected.
        zorvik::LevelController::onLevelStart.Add(nullptr, [&starts] { ++starts; });
        ASSERT_TRUE(EnterLevel("Ocean01"));
        // Keeps the idle hero from being killed during the 15 seconds.
        zorvik::Hero::GetHero()->ArmourController->Invincible(true);
        RunSeconds(15.0);
        ASSERT_EQ(engine::SceneManager::GetActiveScene()->GetName(), "Ocean01");
        EXPECT_TRUE(Logged(c.fault, engine::LogLevel::Error));
        EXPECT_EQ(starts, 1) << "the level starts";
        size_t spawned = 0;
        for (zorvik::SequencedEnemy* step : engine::GameObject::FindObjectsOfType<zorvik::SequencedEnemy>(true))
            spawned += step->EnemyInstance() ? 1 : 0;
        EXPECT_GT(spawned, 0u) << "its henchmen come on";
        // Both figures are in KB, so the limit is 100 MB.
        EXPECT_LT(ResidentKb() - before, 100 * 1024);

        const zorvik::Enemy* henchman = engine::Templates::Get("Henchman")->GetComponent<zorvik::Enemy>();
        EXPECT_LE(henchman->preAllocationCount, 64);
        // A NaN fails this comparison too, so it also shows that the unreadable value never
        // reached the field.
        EXPECT_GE(henchman->hatChance, 0.0f);
        // Puts the shipped text back, as the next case may alter another file: the last Henchman
        // fault would otherwise still be there in the GunnerHenchman cases.
        std::filesystem::copy_file(std::filesystem::path(shipped) / "data" / "Actors" / (std::string(c.file) + ".json"), file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace
