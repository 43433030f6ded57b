#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/DateTime.h"

namespace zorvik {

struct CloudHandOff;
struct DiskSaveData;
struct PrivateSaveData;
class CloudSaveDataManager;

// Owns the player's saved game: one file per user in the persistent data folder, the users and
// their file names in the preferences. It keeps no game state itself; the four stores do, and every
// owner reads its values in onPostLoad and writes them in onPreSave. Nearly everything is static;
// the component exists so that the save loads when the manager scene creates it.
//
// A write goes to a temporary file renamed over the old one, and the previous good file is kept as
// a backup. A damaged file is moved aside, never overwritten, and the backup is tried before a new
// game starts.
class LoadSaveManager : public engine::Behaviour {
public:
    static constexpr const char* fileNameBase = "tarlozorvik2";
    static constexpr const char* extension = ".save";
    static constexpr const char* DefaultUserID = "DefaultUserID";
    static constexpr const char* backupExtension = ".bak";
    static constexpr const char* asideExtension = ".corrupt";

    bool autoLoadOnStart = true;

    void Awake() override;

    static void Initialise(bool autoLoadOnStart);
    // A missing or unreadable file starts a new game only when asked to.
    static void Load(bool resetGameIfNotSaveFound);
    // Raises onPreSave, then hands the record to the registered cloud, or writes it when there is none.
    static void Save();
    // Writes now, without onPreSave. A failed write leaves the state dirty so the next check retries.
    static void SaveToDisk();
    static void SaveIfNeeded();
    static void SaveToDiskIfNeeded();
    static void MarkDirty();
    static bool IsDirty();
    static void NewGame();

    static const std::string& ActiveUserID();
    // Switches user: loads that user's file or starts a new game for a user without one.
    static void SetActiveUserID(const std::string& value);
    static bool IsDefaultUser();
    static void TransferSaveGame(const std::string& oldUser, const std::string& newUser);
    static void EnableAllLoadAndSave();
    static void DeleteSaveGames();

    static std::string GetFileName();
    static std::string GetFullFileName();
    static std::string GetSaveDirectory();
    static std::string GetBackupFileName();

    static PrivateSaveData GetPrivateSaveData();
    static DiskSaveData GetClearSaveData();
    static bool LoadDiskData(std::string_view json);
    static bool LoadDiskData(const DiskSaveData& diskData);
    static void LoadPrivateData(const PrivateSaveData* privateData);
    static bool LoadPrivateData(std::string_view json);
    static void DebugLoadAnonymousData(std::string_view text);

    static bool HasLoaded();
    // The stores were last filled from this device's own save file (or its backup), not from a
    // cloud copy, a new game or a text.
    static bool LoadedFromFile();
    static const PrivateSaveData* LoadedSaveData();
    static const PrivateSaveData* LastCloudSaveData();
    static const std::vector<std::string>& SaveFileUsers();
    static const std::vector<std::string>& SaveFileNames();

    // Debug switches; the two blocks act only in debug builds.
    static void SetDisableSaving(bool disable);
    static void SetDisableLoading(bool disable);
    static void SetLogSaveFiles(bool log);
    static void SetDebugSaveData(std::optional<std::string> text);

    // The cloud side. Save hands each record to the registered implementation, which must call
    // exactly one of SavedToCloud and SaveToDisk later; a later registration replaces it. An
    // implementation that is an engine object is dropped once it is destroyed.
    static void RegisterCloudSaveDataManager(CloudSaveDataManager* newCloudManager);
    static void DeleteAllCloudSaveData();
    static engine::DateTime LastCloudSaveTimeStamp();
    static engine::DateTime SavedDataTimeStamp();
    static bool HasUnsyncedCloudData();
    // Merges a cloud copy into the local save: the local changes since the last cloud copy are
    // applied onto it, and it becomes the live state and the new base. True when local changes were
    // merged in, so the caller saves.
    static bool MergePrivateDataFromCloud(std::string_view cloudJson);
    static bool MergePrivateDataFromCloud(const PrivateSaveData* cloudPrivateData);
    static std::optional<PrivateSaveData> GetPrivateDataFromJson(std::string_view json);
    // The implementation calls this with the record exactly as it goes up, just before it sends it:
    // the file and its backup are written with the record and remember the hand-off, so that a copy
    // the cloud took is known as this device's own even when its answer never comes (the game ended
    // first, the reply was lost). The merge then takes it as the base instead of adding its changes
    // again. False when the files could not be written (saving blocked, a full disk): the record
    // must not leave then, as the file would be behind a cloud that holds it; the state stays dirty.
    [[nodiscard]] static bool UploadingToCloud(const PrivateSaveData& record);
    static const std::vector<CloudHandOff>& CloudHandOffs();
    static void SavedToCloud(const PrivateSaveData& cloudData);
    // The record becomes the base, its cloud time set to its build time.
    static void MergedFromCloud(PrivateSaveData& cloudData);
    // The text merge with the debug loading block and verbose logging off for its duration.
    static void DebugMergePrivateData(std::string_view json);
    static void SetDebugMergeSaveFiles(bool log);

    static engine::Event<> onPostLoad;
    static engine::Event<> onPreSave;
    static engine::Event<> onNewGame;
    // The cloud record and the local patch, before the patch is applied; listeners may rewrite it.
    static engine::Event<PrivateSaveData&, PrivateSaveData&> onCustomMerge;

    static void Reset();

private:
    // The disk write itself: the record with the cloud base and the unanswered hand-offs; false
    // when the file could not be written.
    static bool WriteSaveFile(PrivateSaveData record);
};

}  // namespace zorvik
