#include "audiofx/SoundEffectDefinition.h"

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace {

using zorvik::SoundEffectDefinition;
using Selection = SoundEffectDefinition::ClipSelectionType;

class SoundEffectDefinitionTest : public testing_support::EngineTest {
protected:
    SoundEffectDefinition* MakeDefinition(int clipCount, Selection method) {
        auto* definition = engine::World::CreateAsset<SoundEffectDefinition>("Jingle");
        definition->clipSelectionMethod = method;
        for (int i = 0; i < clipCount; ++i) {
            clips.push_back(engine::AudioClip::Create("Clip" + std::to_string(i), 1.0f));
            definition->clips.emplace_back(clips.back());
        }
        return definition;
    }

    int IndexOf(const engine::AudioClip* clip) const {
        for (size_t i = 0; i < clips.size(); ++i)
            if (clips[i] == clip) return static_cast<int>(i);
        return -1;
    }

    std::vector<engine::AudioClip*> clips;
};

TEST_F(SoundEffectDefinitionTest, SequentialListsWrapOrStopAtTheLastClip) {
    struct Case {
        Selection method;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {Selection::Sequential, {0, 1, 2, 0, 1}},
        {Selection::SequentialManualReset, {0, 1, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        clips.clear();
        SoundEffectDefinition* definition = MakeDefinition(3, c.method);
        std::vector<int> picked;
        for (size_t i = 0; i < c.expected.size(); ++i) picked.push_back(IndexOf(definition->SelectClip()));
        EXPECT_EQ(picked, c.expected) << static_cast<int>(c.method);
        EXPECT_EQ(definition->previousClip.Get(), clips[static_cast<size_t>(c.expected.back())]);
        EXPECT_EQ(definition->previousClipIndex, c.expected.back());
    }
}

TEST_F(SoundEffectDefinitionTest, RandomNeverRepeatsWithThreeOrMoreClipsAndReachesEveryClip) {
    SoundEffectDefinition* definition = MakeDefinition(4, Selection::RandomNoRepeat);
    std::vector<int> counts(4, 0);
    int previous = -1;
    for (int i = 0; i < 400; ++i) {
        const int index = IndexOf(definition->SelectClip());
        ASSERT_GE(index, 0);
        ASSERT_NE(index, previous) << "draw " << i;
        ++counts[static_cast<size_t>(index)];
        previous = index;
    }
    for (int count : counts) EXPECT_GT(count, 0);
}

TEST_F(SoundEffectDefinitionTest, EmptyAndSingleClipListsLeaveTheSelectionAlone) {
    SoundEffectDefinition* empty = MakeDefinition(0, Selection::Sequential);
    EXPECT_EQ(empty->SelectClip(), nullptr);
    EXPECT_EQ(empty->previousClipIndex, -1);

    SoundEffectDefinition* single = MakeDefinition(1, Selection::Sequential);
    EXPECT_EQ(single->SelectClip(), clips[0]);
    EXPECT_EQ(single->SelectClip(), clips[0]);
    EXPECT_EQ(single->previousClipIndex, -1);
    EXPECT_EQ(single->previousClip.Get(), nullptr);
    EXPECT_FALSE(Logged("Null clip"));
}

TEST_F(SoundEffectDefinitionTest, AHoleInTheListIsReportedAndGivesNoClip) {
    SoundEffectDefinition* definition = MakeDefinition(2, Selection::Sequential);
    definition->clips.insert(definition->clips.begin(), engine::Ref<engine::AudioClip>());
    EXPECT_EQ(definition->SelectClip(), nullptr);
    EXPECT_TRUE(Logged("Null clip in definition: Jingle", engine::LogLevel::Error));
    EXPECT_EQ(definition->SelectClip(), clips[0]) << "the hole still takes its turn";
}

TEST_F(SoundEffectDefinitionTest, VolumeIsDrawnAfreshFromTheRange) {
    SoundEffectDefinition* definition = MakeDefinition(1, Selection::Sequential);
    EXPECT_FLOAT_EQ(definition->Volume(), 1.0f);  // 1..1 by default
    definition->volumeRange.SetMinMax(0.25f, 0.75f);
    bool varied = false;
    const float first = definition->Volume();
    for (int i = 0; i < 20; ++i) {
        const float volume = definition->Volume();
        EXPECT_GE(volume, 0.25f);
        EXPECT_LE(volume, 0.75f);
        varied = varied || volume != first;
    }
    EXPECT_TRUE(varied);
}

}  // namespace
