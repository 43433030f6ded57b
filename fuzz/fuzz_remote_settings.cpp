// The remote-settings file: any text keeps the old settings or gives typed values, floats finite,
// and the values the game caches in its save read back the same.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/save/RemoteSettingsCache.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/services/Deliveries.h"
#include "engine/services/LocalRemoteSettingsService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::EngineForInput fresh;
    const std::string path = engine::Paths::Join(fuzz::DataFolder(), "remote-settings.json");
    engine::Files::WriteAllText(path, std::string(fuzz::Text(data, size)));
    // The service is given the path of the file written just above, so the file has to exist
    // first. Pending deliveries are run before the keys are read.
    engine::LocalRemoteSettingsService service(path);
    engine::Deliveries::Deliver();
    for (const std::string& key : service.Keys()) {
        const float value = service.GetFloat(key, 0.0f);
        // Besides being a rule of its own, this makes the exact comparison further down valid,
        // because a NaN never equals itself.
        if (!std::isfinite(value)) fuzz::Fail("a remote setting is not a finite number", key);
        (void)service.GetInt(key, 0);
        (void)service.GetBool(key, false);
        const std::string text = service.GetString(key, "text");
        zorvik::RemoteSettingsCache::Set(key, text);
        if (zorvik::RemoteSettingsCache::Get<std::string>(key, std::string()) != text)
            fuzz::Fail("a cached remote setting reads back different", key);
        // The suffix keeps the number apart from the text cached under the plain key, as with
        // "speed" and "speed#". Each Get directly follows its Set, so an input that holds both
        // names cannot mix them up.
        zorvik::RemoteSettingsCache::Set(key + "#", value);
        if (zorvik::RemoteSettingsCache::GetFloat(key + "#", -1.0f) != value)
            fuzz::Fail("a cached remote number reads back different", key);
    }
    return 0;
}
