// Language files: any text is loaded or refused with a message; every look-up of every key stays
// within the expansion cap and costs little, whatever the texts reference.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/save/StringPair.h"
#include "engine/io/Paths.h"
#include "engine/time/TimeSpan.h"
#include "ui/localisation/LocalisationManager.h"

using zorvik::LocalisationManager;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::EngineForInput fresh;
    const std::filesystem::path content = std::filesystem::path(fuzz::DataFolder()) / "content";
    std::filesystem::create_directories(content / "data" / "Languages");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // ChangeLanguage looks for the file.
    std::ofstream(content / "data" / "Languages" / "xx.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::string shipped = engine::Paths::ContentPath();
    engine::Paths::SetContentPath(content.string());

    // The clock starts after the folder and file are made, so only the loading and the look-ups
    // count towards the time limit.
    const auto start = std::chrono::steady_clock::now();
    LocalisationManager::ChangeLanguage("Languages/xx");
    std::vector<zorvik::StringPair> pairs;
    // The file is read a second time to get its keys as a plain list, and each key is then looked
    // up through the language loaded above. A refused file skips the look-ups but is still timed.
    if (LocalisationManager::ReadLanguageFile("Languages/xx", pairs)) {
        for (const zorvik::StringPair& pair : pairs) {
            const std::string text = LocalisationManager::GetLocalisedString(pair.key);
            if (text.size() > 16 * 1024) fuzz::Fail("a look-up grew past the cap", pair.key);
            const std::string plural = LocalisationManager::GetPluralString(2, pair.key, true, "", " ");
            const std::string special = LocalisationManager::GetSpecialString(pair.key, "12");
            (void)plural;
            (void)special;
        }
        (void)LocalisationManager::GetTimerString(engine::TimeSpan::FromSeconds(93784), 1, 4, true);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    engine::Paths::SetContentPath(shipped);
    // The allowance is two seconds plus ten microseconds for each input byte, so a file of 100,000
    // bytes may take three seconds.
    if (seconds > 2.0 + static_cast<double>(size) * 1e-5) fuzz::Fail("a language file took seconds to use");
    return 0;
}
