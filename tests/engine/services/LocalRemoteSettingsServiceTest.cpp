/*
 * Covers settings read from a JSON file and settings put in by the test itself. Loading and
 * raising the update are both deferred, so each test runs a frame before it looks for results.
 * Getters convert between number types and otherwise fall back to the caller's default.
 */
#include "engine/services/LocalRemoteSettingsService.h"

#include <fstream>

#include "BackendTestSupport.h"
#include "engine/io/Log.h"

namespace {

using services_test::Frame;
using LocalRemoteSettingsServiceTest = services_test::ServicesTest;

class SettingsFile : public services_test::ServicesTest {
protected:
    // The stream is a temporary, so the text is flushed and the file closed when the statement
    // ends, before a service can read it.
    void WriteSettings(const std::string& text) const { std::ofstream(folder + "/remote-settings.json") << text; }
};

TEST_F(SettingsFile, ValuesAndTheUpdateArriveTogetherOnALaterFrame) {
    WriteSettings(R"({"NotchPhones": "iPhone10,3", "onlineRequiredVersion": 2, "dropRate": 0.25, "showAds": true, "list": [1]})");
    engine::LocalRemoteSettingsService settings;
    int updates = 0;
    int seenVersion = -1;
    settings.AddUpdatedListener([&] {
        ++updates;
        // Reading inside the listener shows that the new values are in place before listeners are
        // called; otherwise this would store -1.
        seenVersion = settings.GetInt("onlineRequiredVersion", -1);
    });
    EXPECT_FALSE(settings.HasKey("NotchPhones")) << "nothing before the delivery";
    Frame();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(seenVersion, 2);
    EXPECT_EQ(settings.GetString("NotchPhones"), "iPhone10,3");
    EXPECT_FLOAT_EQ(settings.GetFloat("dropRate"), 0.25f);
    EXPECT_FLOAT_EQ(settings.GetFloat("onlineRequiredVersion"), 2.0f);
    // A fraction read as an integer is cut to 0; the default 9 is for values that cannot be
    // converted.
    EXPECT_EQ(settings.GetInt("dropRate", 9), 0);
    EXPECT_TRUE(settings.GetBool("showAds"));
    EXPECT_EQ(settings.GetBool("NotchPhones", true), true) << "a text is no bool: the default";
    EXPECT_FALSE(settings.HasKey("list"));
    EXPECT_EQ(settings.GetInt("absent", 7), 7);
}

TEST_F(SettingsFile, ABadFileIsLoggedAndKeepsTheOldValues) {
    WriteSettings(R"({"a": 1})");
    engine::LocalRemoteSettingsService settings;
    Frame();
    // The text breaks off after a changed value, so a partly applied parse would show up as 2.
    WriteSettings(R"({"a": 2,)");
    settings.FetchNow();
    Frame();
    EXPECT_EQ(settings.GetInt("a"), 1);
    EXPECT_TRUE(engine::Log::Contains("remote-settings.json", engine::LogLevel::Error));
    // The failed fetch counts as an update too, after the one from construction.
    EXPECT_EQ(settings.UpdateCount(), 2);
}

TEST_F(LocalRemoteSettingsServiceTest, TestsSetValuesAndFireUpdates) {
    engine::LocalRemoteSettingsService settings(folder + "/none.json", false);
    settings.SetValue("name", "text");
    settings.SetValue("count", 3);
    EXPECT_EQ(settings.GetString("name"), "text");
    EXPECT_EQ(settings.GetInt("count"), 3);

    int first = 0;
    int second = 0;
    int secondId = 0;
    settings.AddUpdatedListener([&] {
        ++first;
        // The id is captured by reference because it is assigned only after this listener is
        // added. That works since the raise waits for the next frame.
        settings.RemoveUpdatedListener(secondId);
    });
    secondId = settings.AddUpdatedListener([&] { ++second; });
    settings.FireUpdate();
    EXPECT_EQ(first, 0);
    Frame();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "a listener removed during the raise is skipped";
}

}  // namespace
