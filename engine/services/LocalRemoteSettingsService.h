#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/services/RemoteSettingsService.h"

namespace engine {

// Reads a JSON object of key -> number, bool or text from a file (default
// <data folder>/remote-settings.json). A fetch reads the file at once; its values and the update
// event arrive together on a later frame. A missing or bad file keeps the old values (a bad one is
// logged). Tests set values and fire updates.
class LocalRemoteSettingsService : public RemoteSettingsService {
public:
    using Value = std::variant<int, float, bool, std::string>;

    explicit LocalRemoteSettingsService(std::string filePath = {}, bool fetchAtStart = true);
    ~LocalRemoteSettingsService() override;

    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    bool GetBool(const std::string& key, bool defaultValue = false) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const override;
    std::vector<std::string> Keys() const override;
    int AddUpdatedListener(std::function<void()> listener) override;
    void RemoveUpdatedListener(int id) override;
    void FetchNow() override;

    const std::string& FilePath() const;
    void SetValue(const std::string& key, Value value);  // at once, without an update event
    void ClearValues();
    void FireUpdate();  // raises the update event on a later frame
    int UpdateCount() const;

    struct State;

private:
    std::string filePath;
    std::shared_ptr<State> state;
};

}  // namespace engine
