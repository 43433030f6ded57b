/*
 * Checks that preferences keep their values through a file, and that a bad file or a failed write
 * loses as little as possible. Each test works in its own temporary data folder.
 * Preferences::Reset stands in for a restart: it drops what is in memory, so the next read has to
 * come from the file. Faults injected into Files make single writes fail, and the log shows what
 * was reported.
 */
#include <string>

#include "TempFolder.h"
#include "engine/core/FrameHooks.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"

namespace {

using engine::Files;
using engine::Preferences;
using PreferencesTest = io_tests::TempFolderTest;

TEST_F(PreferencesTest, MissingKeysGiveTheDefaultAndWriteNothing) {
    EXPECT_FALSE(Preferences::HasKey("VOLUME"));
    EXPECT_EQ(Preferences::GetInt("MUTE_MUSIC", 7), 7);
    EXPECT_EQ(Preferences::GetFloat("VOLUME", 0.8f), 0.8f);
    EXPECT_EQ(Preferences::GetString("ACTIVE_USER_ID", "none"), "none");
    // With nothing set, saving must not create a file; reading a default does not count as storing
    // it.
    Preferences::Save();
    EXPECT_FALSE(Files::Exists(Preferences::FilePath()));
}

TEST_F(PreferencesTest, ValuesSurviveARestart) {
    // No Save call comes before Reset, so the values must reach the file without one. The strings
    // hold the lowest 64-bit integer and JSON with nested quotes and backslashes, which the file
    // has to escape and restore exactly; 0.1f must come back as the identical float.
    Preferences::SetInt("MUTE_MUSIC", 1);
    Preferences::SetFloat("VOLUME", 0.1f);
    Preferences::SetString("ticksOffset", "-9223372036854775808");
    Preferences::SetString("SAVE_PATHS", "{\"list\":[\"a \\\"b\\\"\"]}");
    Preferences::SetInt("GONE", 3);
    Preferences::DeleteKey("GONE");

    Preferences::Reset();  // the process ends; the file stays
    EXPECT_EQ(Preferences::GetInt("MUTE_MUSIC"), 1);
    EXPECT_EQ(Preferences::GetFloat("VOLUME"), 0.1f);
    EXPECT_EQ(Preferences::GetString("ticksOffset"), "-9223372036854775808");
    EXPECT_EQ(Preferences::GetString("SAVE_PATHS"), "{\"list\":[\"a \\\"b\\\"\"]}");
    EXPECT_FALSE(Preferences::HasKey("GONE"));

    // The deletion has to reach the file as well, or the old values would return after Reset.
    Preferences::DeleteAll();
    Preferences::Reset();
    EXPECT_FALSE(Preferences::HasKey("MUTE_MUSIC"));
}

TEST_F(PreferencesTest, AKeyHoldsOneKindAtATime) {
    Preferences::SetInt("RATE_DELAY", 3);
    // Asking for another kind gives the caller's default, with no conversion of the stored 3.
    // Setting a string then replaces the integer.
    EXPECT_EQ(Preferences::GetFloat("RATE_DELAY", -1.0f), -1.0f);
    EXPECT_EQ(Preferences::GetString("RATE_DELAY", "d"), "d");
    Preferences::SetString("RATE_DELAY", "later");
    EXPECT_EQ(Preferences::GetInt("RATE_DELAY", -1), -1);
    EXPECT_EQ(Preferences::GetString("RATE_DELAY"), "later");
}

TEST_F(PreferencesTest, AGarbageFileIsLoggedAndMovedAsideNotOverwritten) {
    const std::string path = Preferences::FilePath();
    // The JSON lacks its two closing braces. It is written before the first Get, so that read is
    // the one that meets it.
    ASSERT_TRUE(Files::WriteAllText(path, "{\"ints\":{\"MUTE_SFX\":1"));
    EXPECT_EQ(Preferences::GetInt("MUTE_SFX", 5), 5);
    EXPECT_TRUE(engine::Log::Contains("unreadable", engine::LogLevel::Error));
    std::string kept;
    ASSERT_TRUE(Files::ReadAllText(path + ".corrupt", kept));
    EXPECT_EQ(kept, "{\"ints\":{\"MUTE_SFX\":1");

    // A new write makes a good file at the normal path and must leave the copy set aside
    // untouched.
    Preferences::SetInt("MUTE_SFX", 0);
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetInt("MUTE_SFX", 5), 0);
    ASSERT_TRUE(Files::ReadAllText(path + ".corrupt", kept));
    EXPECT_EQ(kept, "{\"ints\":{\"MUTE_SFX\":1");
}

// One value of the wrong type or beyond its range costs only itself: the others are kept, the bad
// ones named, and the file kept aside as it was.
TEST_F(PreferencesTest, ValuesThatDoNotFitAreLeftOutAndTheRestKept) {
    const std::string path = Preferences::FilePath();
    // The misfits are text for an integer, a number of twenty digits, a fraction, 1e300 (a float
    // ends near 3.4e38), a number for a string, and a section that is not known. The error lists
    // them in file order.
    const std::string text =
        R"({"ints":{"MUTE_SFX":1,"RATE_DELAY":"soon","PUSH_OFFERED":99999999999999999999,"HALF":0.5},)"
        R"("floats":{"VOLUME":0.25,"HUGE":1e300},"strings":{"ACTIVE_USER_ID":"Me","SAVE_PATHS":5},"extra":[]})";
    ASSERT_TRUE(Files::WriteAllText(path, text));
    EXPECT_EQ(Preferences::GetInt("MUTE_SFX"), 1);
    EXPECT_EQ(Preferences::GetFloat("VOLUME"), 0.25f);
    EXPECT_EQ(Preferences::GetString("ACTIVE_USER_ID"), "Me");
    for (const char* key : {"RATE_DELAY", "PUSH_OFFERED", "HALF", "HUGE", "SAVE_PATHS"}) EXPECT_FALSE(Preferences::HasKey(key)) << key;
    EXPECT_TRUE(engine::Log::Contains(
        "holds values that do not fit (ints.RATE_DELAY, ints.PUSH_OFFERED, ints.HALF, floats.HUGE, strings.SAVE_PATHS, extra)",
        engine::LogLevel::Error));
    std::string kept;
    ASSERT_TRUE(Files::ReadAllText(path + ".corrupt", kept));
    EXPECT_EQ(kept, text);
}

TEST_F(PreferencesTest, ANewDataFolderReadsItsOwnFile) {
    Preferences::SetInt("LOW_FPS", 1);
    // No Reset is called here: changing the folder alone must make Preferences switch files. Going
    // back yields 1, so the 2 went only to the other file.
    engine::Paths::SetPersistentDataPath(PathOf("other"));
    EXPECT_FALSE(Preferences::HasKey("LOW_FPS"));
    Preferences::SetInt("LOW_FPS", 2);
    engine::Paths::SetPersistentDataPath(folder_);
    EXPECT_EQ(Preferences::GetInt("LOW_FPS"), 1);
}

TEST_F(PreferencesTest, AFailedWriteIsRetriedOnSave) {
    // The fault spoils one write. The value stays readable from memory, and Save must write it
    // again before Reset drops that memory.
    engine::Files::InjectFault(engine::FileFault::Rename);
    Preferences::SetInt("PUSH_OFFERED", 1);
    EXPECT_EQ(Preferences::GetInt("PUSH_OFFERED"), 1);
    Preferences::Save();
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetInt("PUSH_OFFERED"), 1);

    engine::Files::InjectFault(engine::FileFault::WriteTemp);
    Preferences::SetInt("PUSH_ACTIVATED", 1);
    // Here no Save is called; running the Quit hooks has to do the retry.
    engine::FrameHooks::Run(engine::FramePhase::Quit);
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetInt("PUSH_ACTIVATED"), 1) << "quitting writes what is still unsaved";
}

}  // namespace
