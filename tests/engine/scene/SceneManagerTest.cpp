#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace {

// Anonymous resident memory of this process in kB.
long long ResidentAnonymousKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("RssAnon:", 0) == 0) return std::atoll(line.c_str() + 8);
    return 0;
}

constexpr size_t kBlocks = 512;
constexpr size_t kBlockBytes = 16 * 1024;  // 8 MB in all, each block well over a page

// Small blocks that outlive the level, one after each of its big ones, so that the space the level
// frees lies in holes the allocator cannot hand back by shrinking its heap.
std::vector<std::unique_ptr<char[]>> pins;

class LevelData : public engine::Behaviour {
public:
    void Awake() override {
        for (size_t i = 0; i < kBlocks; ++i) {
            blocks.emplace_back(kBlockBytes, '\1');  // written, so resident
            pins.emplace_back(new char[64]);
        }
    }
    std::vector<std::vector<char>> blocks;
};

class SceneManagerTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        pins.clear();
        EngineTest::TearDown();
    }
};

TEST_F(SceneManagerTest, ALevelChangeHandsTheOldLevelsFreedPagesBackToTheSystem) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator keeps freed blocks in quarantine";
#endif
    engine::SceneManager::Register("Old", [](engine::Scene&) {
        engine::GameObject::Create("level")->AddComponent<LevelData>();
    });
    engine::SceneManager::Register("New", [](engine::Scene&) { engine::GameObject::Create("next"); });
    ASSERT_TRUE(engine::SceneManager::LoadScene("Old"));
    RunFrame();
    ASSERT_NE(engine::GameObject::Find("level"), nullptr);
    const long long withTheOldLevel = ResidentAnonymousKb();

    ASSERT_TRUE(engine::SceneManager::LoadScene("New"));
    RunFrame();
    ASSERT_EQ(engine::GameObject::Find("level"), nullptr);
    // At least half of the 8 MB: each hole keeps its edges, which share pages with the pins.
    EXPECT_LT(ResidentAnonymousKb(), withTheOldLevel - static_cast<long long>(kBlocks * kBlockBytes / 2048));
}

}  // namespace
