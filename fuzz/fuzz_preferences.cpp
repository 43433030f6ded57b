// The preferences file: any text gives a usable store (a bad file is moved aside), and what the
// store holds after a write reads back the same from its file.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::EngineForInput fresh;
    engine::Files::WriteAllText(engine::Preferences::FilePath(), std::string(fuzz::Text(data, size)));
    const std::string paths = engine::Preferences::GetString("SAVE_PATHS");
    const int music = engine::Preferences::GetInt("MUTE_MUSIC");
    const float volume = engine::Preferences::GetFloat("VOLUME", 1.0f);
    engine::Preferences::SetString("ACTIVE_USER_ID", "DefaultUserID");
    std::string written;
    engine::Files::ReadAllText(engine::Preferences::FilePath(), written);

    fuzz::RestartEngine();
    if (engine::Preferences::GetString("SAVE_PATHS") != paths || engine::Preferences::GetInt("MUTE_MUSIC") != music ||
        !(engine::Preferences::GetFloat("VOLUME", 1.0f) == volume || volume != volume) ||
        engine::Preferences::GetString("ACTIVE_USER_ID") != "DefaultUserID")
        fuzz::Fail("written preferences read back different", written);
    return 0;
}
