/*
 * Keeps each user's progress in a hashed save file with a backup and merges it with a record from
 * the cloud. The static methods share one State behind S(). Load finds the active user's file,
 * LoadFile checks it and LoadDiskData pushes its record into the stores, with the backup as
 * fallback. Saving runs the other way: GetPrivateSaveData gathers the stores and WriteSaveFile
 * writes them, directly or when the cloud manager calls back. The last known cloud record is the
 * base against which a merge finds local changes. Initialise reads the user lists and must run
 * before they are written.
 */
#include "core/save/LoadSaveManager.h"

#include <algorithm>

#include "core/save/DiskData.h"
#include "core/save/CloudSaveDataManager.h"
#include "core/save/DiskSaveData.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/OwedRecords.h"
#include "core/save/PlayerPrefsKeys.h"
#include "core/save/PrivateSaveData.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/time/UnbiasedTime.h"
#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/JsonWrappers.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/reflect/Registration.h"
#include "engine/time/DateTime.h"
#include "online/AnalyticsManager.h"

namespace zorvik {

engine::Event<> LoadSaveManager::onPostLoad;
engine::Event<> LoadSaveManager::onPreSave;
engine::Event<> LoadSaveManager::onNewGame;
engine::Event<PrivateSaveData&, PrivateSaveData&> LoadSaveManager::onCustomMerge;

namespace {
struct State {
    std::string activeUserID = LoadSaveManager::DefaultUserID;
    // The two file lists run in parallel: the user at an index owns the file name at the same
    // index.
    std::vector<std::string> saveFileUsers;
    std::vector<std::string> saveFileNames;
    std::optional<PrivateSaveData> loadedSaveData;
    // The base of the next merge: the record last confirmed by, or merged from, the cloud. It goes
    // into the save file too, so a merge after a restart can still tell local changes from old
    // data.
    std::optional<PrivateSaveData> lastCouldSaveData;
    // Records sent to the cloud whose success has not been seen, written with every save.
    std::vector<CloudHandOff> cloudHandOffs;
    // True from the first record pushed into the stores, once its onPostLoad listeners have run.
    bool HasLoaded = false;
    // True from the first text given to LoadDiskData, whether or not it is accepted; Initialise
    // uses it to decide on loading again.
    bool hasLoaded = false;
    bool initialised = false;
    // Cleared before a write and set again if the write fails, so SaveIfNeeded or
    // SaveToDiskIfNeeded tries again.
    bool dirty = false;
    bool disableSaving = false;
    bool disableLoading = false;
    bool logSaveFiles = false;
    std::optional<std::string> DebugSaveData;
    // The text of the save file last read or written whole, so a save can tell the file on disk is
    // good without parsing it again.
    std::string knownGoodPath;
    std::string knownGoodText;
    CloudSaveDataManager* cloudSaveDataManager = nullptr;
    engine::ObjectId cloudSaveDataManagerObject = 0;  // when the implementation is an engine object
    bool debugMergeSaveFiles = false;
    // Raised by LoadFile around the push, so that PushIntoStores can note in loadedFromFile
    // whether the record came from disk or from elsewhere, such as a new game or the cloud.
    bool readingFile = false;
    bool loadedFromFile = false;
};

// Built on the first call, so code that runs during static initialisation can already use it.
State& S() {
    static State s;
    return s;
}

const engine::Statics::Registration reset{"LoadSaveManager", [] { LoadSaveManager::Reset(); }};
const engine::ClassRegistration<LoadSaveManager> registration{"LoadSaveManager", [](auto&) {}};

enum class FileState { Loaded, Missing, Damaged };

engine::DateTime UtcNow() { return UnbiasedTime::UtcNow(); }

// Both switches work in debug builds only; other builds ignore them.
bool SavingBlocked() { return S().disableSaving && DebugTarloZorvik::IsDebugBuild(); }
bool LoadingBlocked() { return S().disableLoading && DebugTarloZorvik::IsDebugBuild(); }

std::string Framed(std::string_view title, std::string_view text) {
    std::string out(title);
    out += "\n------\n\n";
    out += text;
    out += "\n\n------\n";
    return out;
}

void Verbose(std::string_view text) {
    if (S().logSaveFiles) engine::Log::Info(text);
}

int IndexOf(const std::vector<std::string>& list, const std::string& value) {
    const auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::string ListJson(const std::vector<std::string>& list) {
    return engine::Json::Write(engine::ListContainer<std::string>{list});
}

std::vector<std::string> ReadList(const char* key, const char* title) {
    const std::string text = engine::Preferences::GetString(key);
    Verbose(Framed(title, text));
    engine::ListContainer<std::string> container;
    if (!engine::Json::Read(text, container)) {
        engine::Log::Warning(std::string("Preference ") + key + " is unreadable and was ignored: " + text);
        return {};
    }
    return container.list;
}

// Writes a preference only when it changes: each write goes to disk at once.
void StorePreference(const char* key, const std::string& value) {
    if (engine::Preferences::HasKey(key) && engine::Preferences::GetString(key) == value) return;
    engine::Preferences::SetString(key, value);
}

void StoreUserLists() {
    const State& s = S();
    const std::string paths = ListJson(s.saveFileNames);
    const std::string users = ListJson(s.saveFileUsers);
    Verbose(Framed("Save paths", paths));
    Verbose(Framed("Save users", users));
    StorePreference(PlayerPrefsKeys::SAVE_PATHS, paths);
    StorePreference(PlayerPrefsKeys::SAVE_USERS, users);
}

// A file name from the preferences must name a file directly inside the data folder.
bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
    // The cast matters where char is signed: the bytes of a non-ASCII UTF-8 name would be negative
    // there, fall below 0x20 and be refused.
    for (const char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

// Counts up from 1 to the first number not in the list: with 1 and 3 taken it gives 2. A list of n
// names blocks at most n numbers, so the loop ends.
std::string FreshFileName(const std::vector<std::string>& taken) {
    for (int n = 1;; ++n) {
        std::string name = std::string(LoadSaveManager::fileNameBase) + std::to_string(n) + LoadSaveManager::extension;
        if (IndexOf(taken, name) < 0) return name;
    }
}

void ReplaceUnsafeFileNames(std::vector<std::string>& names) {
    // Names are replaced inside the list while it is walked, so a later replacement sees the
    // earlier one: two bad names in an otherwise empty list get the numbers 1 and 2.
    for (std::string& name : names) {
        if (IsPlainFileName(name)) continue;
        const std::string fresh = FreshFileName(names);
        engine::Log::Warning("Save file name " + engine::Json::Quote(name) + " in " + PlayerPrefsKeys::SAVE_PATHS +
                             " is not a plain file name in the data folder; " + fresh + " is used instead");
        name = fresh;
    }
}

// Reads an envelope and checks its hash; logs what is wrong with it.
bool ReadEnvelope(const std::string& path, DiskData& envelope, bool quiet, std::string* fileText = nullptr) {
    std::string text;
    if (!engine::Files::ReadAllText(path, text)) {
        if (!quiet) engine::Log::Error("Could not read save file: " + path);
        return false;
    }
    if (text.empty()) {
        if (!quiet) engine::Log::Warning("Save file empty: " + path);
        return false;
    }
    std::string error;
    if (!engine::Json::Read(text, envelope, error)) {
        if (!quiet) engine::Log::Warning("No save game found: " + path + " (" + error + ")");
        return false;
    }
    if (!envelope.IsValid()) {
        if (!quiet) engine::Log::Warning("Save file corrupt: " + path);
        return false;
    }
    // The text is handed out only after the checks have passed, so a caller can remember it as
    // good.
    if (fileText) *fileText = std::move(text);
    return true;
}

// The text is taken by value because Load passes knownGoodText itself; a reference would be moved
// onto its own source.
void RememberGoodFile(const std::string& path, std::string text) {
    S().knownGoodPath = path;
    S().knownGoodText = std::move(text);
}

// Whether the file at the path is a readable save: the one last read or written, or one that checks out.
bool IsGoodSaveFile(const std::string& path) {
    const State& s = S();
    std::string text;
    // The file is read even when its path is known, as its content may have changed on disk since;
    // equal text spares the parsing and the hash check.
    if (s.knownGoodPath == path && engine::Files::ReadAllText(path, text) && text == s.knownGoodText) return true;
    DiskData envelope;
    return ReadEnvelope(path, envelope, true);
}

// Keeps an unreadable file under a name no later write uses.
void MoveAside(const std::string& path) {
    std::string aside = path + LoadSaveManager::asideExtension;
    for (int n = 2; engine::Files::Exists(aside); ++n)
        aside = path + LoadSaveManager::asideExtension + std::to_string(n);
    if (engine::Files::Move(path, aside))
        engine::Log::Warning("Unreadable save file kept as " + aside);
    else
        engine::Log::Error("Unreadable save file could not be moved aside: " + path);
}

// Tells a missing file from a damaged one, because Load moves only damaged ones aside. A record
// that LoadDiskData refuses counts as damaged even if its hash is right.
FileState LoadFile(const std::string& path) {
    if (engine::Files::DirectoryExists(path)) {
        engine::Log::Warning("Save file is a folder: " + path);
        return FileState::Damaged;
    }
    if (!engine::Files::FileExists(path)) return FileState::Missing;
    DiskData envelope;
    std::string text;
    if (!ReadEnvelope(path, envelope, false, &text)) return FileState::Damaged;
    Verbose("Loading data from " + path);
    S().readingFile = true;
    const bool loaded = LoadSaveManager::LoadDiskData(envelope.json);
    S().readingFile = false;
    if (!loaded) return FileState::Damaged;
    RememberGoodFile(path, std::move(text));
    return FileState::Loaded;
}

// A file left from before the user lists existed is taken over only when it can be the active
// user's: the default user, or a record that names the active user.
bool Adoptable(const std::string& path) {
    const State& s = S();
    if (s.activeUserID == LoadSaveManager::DefaultUserID) return true;
    DiskData envelope;
    DiskSaveData disk;
    // An unreadable file is adopted as well: Load then finds it damaged, moves it aside and tries
    // the backup.
    if (!ReadEnvelope(path, envelope, true) || !engine::Json::Read(envelope.json, disk)) return true;
    return disk.privateData.userId == s.activeUserID;
}

// Pushes a record into the stores, keeps it as the loaded record and tells the owners.
void PushIntoStores(PrivateSaveData record) {
    record.Load();
    State& s = S();
    s.loadedFromFile = s.readingFile;
    // Set before the event, so listeners of onPostLoad can read the record through LoadedSaveData.
    s.loadedSaveData = std::move(record);
    LoadSaveManager::onPostLoad.Raise();
    s.HasLoaded = true;
}

// A manager that is an engine object may be destroyed without being unregistered; its id is then
// no longer alive and the pointer is dropped before use. Id 0 marks a manager of another kind,
// which must stay alive until RegisterCloudSaveDataManager replaces it.
CloudSaveDataManager* LiveCloudSaveDataManager() {
    State& s = S();
    if (s.cloudSaveDataManagerObject != 0 && !engine::Object::IsAlive(s.cloudSaveDataManagerObject)) {
        s.cloudSaveDataManager = nullptr;
        s.cloudSaveDataManagerObject = 0;
    }
    return s.cloudSaveDataManager;
}

// More than one hand-off is unanswered only when answers were lost; the oldest are let go.
constexpr size_t kMaxCloudHandOffs = 8;

// Identifies a sent record by user, time and the hash of its JSON, so that records with the same
// time but different content are told apart.
CloudHandOff HandOffOf(const PrivateSaveData& record) {
    return {record.userId, record.timeStamp, DiskData::Hash(engine::Json::Write(record))};
}

void KeepHandOffs(std::vector<CloudHandOff> handOffs) {
    // New hand-offs are appended, so the oldest stand first: of 10 entries the first 2 are erased
    // and 8 stay.
    if (handOffs.size() > kMaxCloudHandOffs)
        handOffs.erase(handOffs.begin(), handOffs.end() - static_cast<std::ptrdiff_t>(kMaxCloudHandOffs));
    S().cloudHandOffs = std::move(handOffs);
}

bool IsOwnHandOff(const PrivateSaveData& cloud) {
    const auto& handOffs = S().cloudHandOffs;
    const auto sameStamp = [&](const CloudHandOff& h) { return h.userId == cloud.userId && h.timeStamp == cloud.timeStamp; };
    // The cheap test comes first: the record is turned into JSON and hashed only when user and
    // time match.
    if (std::none_of(handOffs.begin(), handOffs.end(), sameStamp)) return false;
    return std::find(handOffs.begin(), handOffs.end(), HandOffOf(cloud)) != handOffs.end();
}

// The cloud holds this record now, so it has overtaken the hand-offs built before it.
void ForgetHandOffsUpTo(const PrivateSaveData& record) {
    // With hand-offs of times 10, 20 and 30, a record of time 20 leaves only 30. Those of other
    // users stay.
    std::erase_if(S().cloudHandOffs, [&](const CloudHandOff& h) {
        return h.userId == record.userId && h.timeStamp <= record.timeStamp;
    });
}

void NotFound(const std::string& path, bool resetGameIfNotSaveFound) {
    Verbose("No save game found: " + path);
    if (resetGameIfNotSaveFound) LoadSaveManager::NewGame();
}
}  // namespace

void LoadSaveManager::Awake() { Initialise(autoLoadOnStart); }

// Reads the user lists and the active user from the preferences, once. The flag is set before
// anything is read because Load calls back into this method, which then returns at once.
void LoadSaveManager::Initialise(bool autoLoad) {
    State& s = S();
    if (s.initialised) return;
    s.initialised = true;
    if (engine::Preferences::HasKey(PlayerPrefsKeys::SAVE_PATHS)) {
        s.saveFileNames = ReadList(PlayerPrefsKeys::SAVE_PATHS, "Loaded save paths");
        ReplaceUnsafeFileNames(s.saveFileNames);
    }
    if (engine::Preferences::HasKey(PlayerPrefsKeys::SAVE_USERS))
        s.saveFileUsers = ReadList(PlayerPrefsKeys::SAVE_USERS, "Loaded save users");
    const std::string previous = s.activeUserID;
    if (engine::Preferences::HasKey(PlayerPrefsKeys::ACTIVE_USER_ID))
        s.activeUserID = engine::Preferences::GetString(PlayerPrefsKeys::ACTIVE_USER_ID);
    const bool changed = previous != s.activeUserID;
    // With autoLoad the save is loaded unless one was already loaded for the same user. Without
    // it, a load happens only to replace what was loaded before the stored user id was known.
    if (autoLoad ? (!s.hasLoaded || changed) : (s.hasLoaded && changed)) Load(false);
}

void LoadSaveManager::Load(bool resetGameIfNotSaveFound) {
    Initialise(false);
    State& s = S();
    // The debug text stands in for the save file; saving and loading are blocked afterwards so
    // that it does not overwrite the file on disk.
    if (engine::Application::IsEditor() && DebugTarloZorvik::IsDebugBuild() && s.DebugSaveData) {
        DebugLoadAnonymousData(*s.DebugSaveData);
        s.disableSaving = true;
        s.disableLoading = true;
        return;
    }
    const bool blocked = LoadingBlocked();
    const bool listed = IndexOf(s.saveFileUsers, s.activeUserID) >= 0;
    const std::string path = GetFullFileName();

    // A blocked load has to stop before LoadFile: LoadDiskData would refuse the record, the file
    // would count as damaged, and MoveAside would rename a good save.
    bool proceed = listed && !blocked;
    // Without listed users GetFileName falls back to the first free number, so `path` is where an
    // unlisted save would lie. It is listed for the active user if the name list is empty too and
    // Adoptable agrees.
    if (s.saveFileUsers.empty() && engine::Files::FileExists(path)) {
        proceed = false;
        if (s.saveFileUsers.size() == s.saveFileNames.size() && Adoptable(path)) {
            s.saveFileNames.push_back(GetFileName());
            s.saveFileUsers.push_back(s.activeUserID);
            Verbose(Framed("Fixed save users", ListJson(s.saveFileUsers)));
            Verbose(Framed("Fixed save paths", ListJson(s.saveFileNames)));
            StoreUserLists();
            proceed = !blocked;
        }
    }
    if (!proceed) {
        NotFound(path, resetGameIfNotSaveFound);
        return;
    }

    const FileState main = LoadFile(path);
    if (main == FileState::Loaded) return;
    // Moved before the backup is tried, so the path is free for the copy made from it.
    if (main == FileState::Damaged) MoveAside(path);

    const std::string backup = GetBackupFileName();
    const FileState fallback = LoadFile(backup);
    if (fallback == FileState::Loaded) {
        engine::Log::Warning("Save file restored from backup: " + backup);
        // The lost file may have held owed records made after the backup: new ones take other ids.
        OwedRecords::NewMaker();
        // Put back in place, so that the next load (start-up loads twice) reads the save file and
        // does not restore it again.
        if (engine::Files::Copy(backup, path)) RememberGoodFile(path, S().knownGoodText);
        return;
    }
    if (fallback == FileState::Damaged) MoveAside(backup);
    if (main == FileState::Missing) {
        NotFound(path, resetGameIfNotSaveFound);
        return;
    }
    if (resetGameIfNotSaveFound) NewGame();
}

// With a live cloud manager the disk write is left to its callbacks: SavedToCloud takes the record
// as the new base and then saves, SaveToDisk only saves.
void LoadSaveManager::Save() {
    if (SavingBlocked()) {
        Verbose("Saving games is disabled");
        return;
    }
    // Raised before GetPrivateSaveData gathers the stores, so that what listeners change is still
    // saved. SaveToDisk itself raises no such event.
    onPreSave.Raise();
    CloudSaveDataManager* cloud = LiveCloudSaveDataManager();
    if (!cloud) {
        SaveToDisk();
        return;
    }
    const State& s = S();
    const PrivateSaveData record = GetPrivateSaveData();
    // The base is passed as null when there is none. Otherwise the pointer aims into the shared
    // state, where SavedToCloud puts the new base.
    cloud->Save(record, s.lastCouldSaveData ? &*s.lastCouldSaveData : nullptr, &LoadSaveManager::SavedToCloud,
                &LoadSaveManager::SaveToDisk);
}

void LoadSaveManager::SaveToDisk() {
    // The user lists must be read before they are written back.
    Initialise(false);
    State& s = S();
    s.dirty = false;
    if (SavingBlocked()) {
        Verbose("Saving games is disabled");
        return;
    }
    WriteSaveFile(GetPrivateSaveData());
}

// Writes the file first and lists it afterwards, so a failed write adds no entry to the
// preferences. On failure it returns false and sets dirty; the user lists and loadedSaveData stay
// as they were.
bool LoadSaveManager::WriteSaveFile(PrivateSaveData record) {
    State& s = S();
    Verbose("Saving to disk");

    DiskSaveData disk;
    disk.privateData = std::move(record);
    disk.lastCloudData = s.lastCouldSaveData;
    disk.cloudHandOffs = s.cloudHandOffs;
    disk.lastCloudSaveTimeStamp = disk.privateData.lastCloudSaveTimeStamp;
    DiskData envelope;
    envelope.json = engine::Json::Write(disk);
    // The hash covers the inner JSON exactly as it is stored in the envelope, so it is taken from
    // the finished text.
    envelope.checksome = DiskData::Hash(envelope.json);
    const std::string text = engine::Json::Write(envelope);

    const std::string path = GetFullFileName();
    if (engine::Files::DirectoryExists(path)) {
        engine::Log::Warning("Save file is a folder: " + path);
        MoveAside(path);
    } else if (engine::Files::FileExists(path)) {
        // Never written over in place: the previous backup stays whole until the new one is there.
        if (IsGoodSaveFile(path))
            engine::Files::Backup(path, GetBackupFileName());
        else
            MoveAside(path);
    }
    if (!engine::Files::WriteAllText(path, text)) {
        engine::Log::Error("Save failed, the game stays unsaved until the next try: " + path);
        s.dirty = true;
        return false;
    }
    RememberGoodFile(path, text);
    engine::Log::Info("Game saved to " + path + " (" + std::to_string(text.size()) + " bytes)");

    // Asked before the lists change: for a user not yet listed it is the same free name the file
    // was just written under.
    const std::string name = GetFileName();
    int index = IndexOf(s.saveFileUsers, s.activeUserID);
    if (index < 0) {
        s.saveFileUsers.push_back(s.activeUserID);
        s.saveFileNames.push_back(name);
        index = static_cast<int>(s.saveFileUsers.size()) - 1;
    }
    // The name list can be shorter than the user list after an unreadable preference. With index 2
    // and 1 name it grows to 3; slot 1 stays empty, which GetFileName treats as having no name.
    if (static_cast<size_t>(index) >= s.saveFileNames.size()) s.saveFileNames.resize(static_cast<size_t>(index) + 1);
    s.saveFileNames[static_cast<size_t>(index)] = name;
    StoreUserLists();
    StorePreference(PlayerPrefsKeys::ACTIVE_USER_ID, s.activeUserID);
    engine::Preferences::Save();
    // Moved out only after the JSON has been made from it; from here on SavedDataTimeStamp gives
    // the time of this save.
    s.loadedSaveData = std::move(disk.privateData);
    if (s.logSaveFiles) engine::Log::Info(Framed("File saved to" + path, envelope.json));
    return true;
}

// Goes through Save and so includes the cloud, unlike SaveToDiskIfNeeded.
void LoadSaveManager::SaveIfNeeded() {
    if (S().dirty) Save();
}

void LoadSaveManager::SaveToDiskIfNeeded() {
    if (!S().dirty) return;
    Verbose("Dirty triggered save");
    SaveToDisk();
}

void LoadSaveManager::MarkDirty() { S().dirty = true; }

bool LoadSaveManager::IsDirty() { return S().dirty; }

void LoadSaveManager::NewGame() {
    Initialise(false);
    State& s = S();
    // Dropped here and not left to LoadDiskData below, which changes neither of them while loading
    // is blocked.
    s.lastCouldSaveData.reset();
    s.loadedSaveData.reset();
    // Every preference goes, except the user registry: without it the next start could hand this
    // user's file to another user.
    engine::Preferences::DeleteAll();
    if (!s.saveFileUsers.empty() || !s.saveFileNames.empty()) StoreUserLists();
    engine::Preferences::SetString(PlayerPrefsKeys::ACTIVE_USER_ID, s.activeUserID);
    // The cloud may still hold owed records of the game before: this one's records take other ids.
    OwedRecords::NewMaker();
    UnlockablesManager::ClearAllUnlockableData();
    SaveStatsManager::ClearAllStatsData();
    GlobalDataManager::ClearAllGlobalData();
    // A new game takes the same path as the text of a save file, so onPostLoad fires before
    // onNewGame, and the base and hand-offs are replaced too. As LoadFile is not involved,
    // LoadedFromFile is false afterwards.
    LoadDiskData(engine::Json::Write(GetClearSaveData()));
    onNewGame.Raise();
}

const std::string& LoadSaveManager::ActiveUserID() { return S().activeUserID; }

// An empty id means the default user. The dirty mark comes after Load, so the state found for the
// new user, a saved or a new game, is written at the next SaveIfNeeded.
void LoadSaveManager::SetActiveUserID(const std::string& value) {
    Initialise(false);
    State& s = S();
    if (value == s.activeUserID) return;
    s.activeUserID = value.empty() ? std::string(DefaultUserID) : value;
    Load(true);
    // Load writes this preference only when it starts a new game, so it is stored here for a user
    // whose file was found.
    engine::Preferences::SetString(PlayerPrefsKeys::ACTIVE_USER_ID, s.activeUserID);
    MarkDirty();
}

bool LoadSaveManager::IsDefaultUser() { return S().activeUserID == DefaultUserID; }

void LoadSaveManager::TransferSaveGame(const std::string& oldUser, const std::string& newUser) {
    // Writes the current state first, so that an active user who has never been saved gets a list
    // entry to transfer.
    SaveToDisk();
    State& s = S();
    const int from = IndexOf(s.saveFileUsers, oldUser);
    if (from < 0) {
        Verbose(oldUser + " does not have a save to transfer.");
        return;
    }
    const int existing = IndexOf(s.saveFileUsers, newUser);
    if (existing >= 0) {
        if (static_cast<size_t>(existing) >= s.saveFileNames.size()) {
            engine::Log::Error(newUser + " could not transfer file.");
            return;
        }
        // The old user's save wins: with users A, B and files 1, 2, a transfer from A to B first
        // gives B, B and then, with the second entry erased from both lists, B with file 1.
        s.saveFileUsers[static_cast<size_t>(from)] = newUser;
        s.saveFileUsers.erase(s.saveFileUsers.begin() + existing);
        s.saveFileNames.erase(s.saveFileNames.begin() + existing);
    } else {
        s.saveFileUsers[static_cast<size_t>(from)] = newUser;
    }
    if (s.activeUserID == oldUser) s.activeUserID = newUser;
    // The kept records take the new id as well, since MergePrivateDataFromCloud compares the
    // base's user with that of the cloud record.
    if (s.loadedSaveData && s.loadedSaveData->userId == oldUser) s.loadedSaveData->userId = newUser;
    if (s.lastCouldSaveData && s.lastCouldSaveData->userId == oldUser) s.lastCouldSaveData->userId = newUser;
}

void LoadSaveManager::EnableAllLoadAndSave() {
    S().disableSaving = false;
    S().disableLoading = false;
    Load(true);
}

void LoadSaveManager::DeleteSaveGames() {
    const std::string& folder = engine::Paths::PersistentDataPath();
    engine::Files::DeleteDirectory(folder);
    engine::Files::CreateDirectory(folder);
    engine::Preferences::DeleteAll();
}

// An unlisted user gets a name that no listed file has, and the same one on each call until the
// lists change.
std::string LoadSaveManager::GetFileName() {
    const State& s = S();
    const int index = IndexOf(s.saveFileUsers, s.activeUserID);
    if (index >= 0 && static_cast<size_t>(index) < s.saveFileNames.size() &&
        !s.saveFileNames[static_cast<size_t>(index)].empty())
        return s.saveFileNames[static_cast<size_t>(index)];
    return FreshFileName(s.saveFileNames);
}

std::string LoadSaveManager::GetFullFileName() { return GetSaveDirectory() + GetFileName(); }

std::string LoadSaveManager::GetSaveDirectory() { return engine::Paths::PersistentDataPath() + "/"; }

std::string LoadSaveManager::GetBackupFileName() { return GetFullFileName() + backupExtension; }

// Takes a snapshot of the stores as they are now, stamped with the current time and the active
// user. A caller that wants the listeners' pending changes in it raises onPreSave first.
PrivateSaveData LoadSaveManager::GetPrivateSaveData() {
    const State& s = S();
    PrivateSaveData record;
    record.timeStamp = JsonDateTime(UtcNow());
    record.lastCloudSaveTimeStamp = s.lastCouldSaveData ? s.lastCouldSaveData->lastCloudSaveTimeStamp : JsonDateTime();
    record.userId = s.activeUserID;
    record.buildNumber = AnalyticsManager::AppBuildDate();
    // The build that started this save; a save from before the field was kept starts with this build.
    record.firstBuildNumber = s.loadedSaveData && s.loadedSaveData->firstBuildNumber != 0
                                  ? s.loadedSaveData->firstBuildNumber
                                  : record.buildNumber;
    record.Save();
    return record;
}

// The record names the default user even when another one is active; GetPrivateSaveData puts in
// the active id at the next save.
DiskSaveData LoadSaveManager::GetClearSaveData() {
    DiskSaveData disk;
    PrivateSaveData& record = disk.privateData;
    record.buildNumber = AnalyticsManager::AppBuildDate();
    record.firstBuildNumber = record.buildNumber;
    record.timeStamp = JsonDateTime(UtcNow());
    record.lastCloudSaveTimeStamp = JsonDateTime();
    record.userId = DefaultUserID;
    record.Clear();
    return disk;
}

bool LoadSaveManager::LoadDiskData(std::string_view json) {
    State& s = S();
    s.hasLoaded = true;
    if (LoadingBlocked()) {
        engine::Log::Info("Loading games is disabled");
        return false;
    }
    DiskSaveData disk;
    disk.dataType.clear();  // a text without the field must not pass as a disk record
    std::string error;
    const bool read = engine::Json::Read(json, disk, error);
    if (read && disk.dataType == DiskSaveData::TypeName) {
        // The stores are filled before the base and the hand-offs change; a text that is refused
        // leaves all three as they were.
        PushIntoStores(std::move(disk.privateData));
        s.lastCouldSaveData = std::move(disk.lastCloudData);
        KeepHandOffs(std::move(disk.cloudHandOffs));
        return true;
    }
    if (read) error = "dataType is \"" + disk.dataType + "\"";
    engine::Log::Warning(Framed("DiskSaveData could not be loaded from json data. " + error, json));
    return false;
}

bool LoadSaveManager::LoadDiskData(const DiskSaveData& diskData) {
    LoadPrivateData(&diskData.privateData);
    S().lastCouldSaveData = diskData.lastCloudData;
    KeepHandOffs(diskData.cloudHandOffs);
    return true;
}

void LoadSaveManager::LoadPrivateData(const PrivateSaveData* privateData) {
    if (LoadingBlocked()) {
        engine::Log::Info("Loading games is disabled");
        return;
    }
    if (privateData != nullptr) PushIntoStores(*privateData);
}

// Takes a bare record without the disk wrapper and leaves the base as it is on success. Unlike
// LoadDiskData, it starts a new game when the text cannot be used.
bool LoadSaveManager::LoadPrivateData(std::string_view json) {
    if (LoadingBlocked()) {
        engine::Log::Info("Loading games is disabled");
        return false;
    }
    PrivateSaveData record;
    record.dataType.clear();
    if (engine::Json::Read(json, record) && record.dataType == PrivateSaveData::TypeName) {
        PushIntoStores(std::move(record));
        return true;
    }
    NewGame();
    return false;
}

void LoadSaveManager::DebugLoadAnonymousData(std::string_view text) {
    State& s = S();
    const bool wasDisabled = s.disableLoading;
    const bool wasLogging = s.logSaveFiles;
    s.disableLoading = false;
    s.logSaveFiles = false;
    // LoadDiskData is tried first because its failure leaves the stores alone, while a failure of
    // LoadPrivateData starts a new game.
    if (!LoadDiskData(text) && !LoadPrivateData(text))
        engine::Log::Error("Could not load anonymous data" + std::string(text));
    s.disableLoading = wasDisabled;
    s.logSaveFiles = wasLogging;
}

bool LoadSaveManager::HasLoaded() { return S().HasLoaded; }

bool LoadSaveManager::LoadedFromFile() { return S().loadedFromFile; }

// Null until a record is loaded or saved. The pointer aims into the shared state, so a later load,
// save or new game changes or removes what it shows; copy what must be kept.
const PrivateSaveData* LoadSaveManager::LoadedSaveData() {
    const auto& record = S().loadedSaveData;
    return record ? &*record : nullptr;
}

const PrivateSaveData* LoadSaveManager::LastCloudSaveData() {
    const auto& record = S().lastCouldSaveData;
    return record ? &*record : nullptr;
}

const std::vector<std::string>& LoadSaveManager::SaveFileUsers() { return S().saveFileUsers; }

const std::vector<std::string>& LoadSaveManager::SaveFileNames() { return S().saveFileNames; }

void LoadSaveManager::SetDisableSaving(bool disable) { S().disableSaving = disable; }

void LoadSaveManager::SetDisableLoading(bool disable) { S().disableLoading = disable; }

void LoadSaveManager::SetLogSaveFiles(bool log) { S().logSaveFiles = log; }

void LoadSaveManager::SetDebugSaveData(std::optional<std::string> text) { S().DebugSaveData = std::move(text); }

void LoadSaveManager::RegisterCloudSaveDataManager(CloudSaveDataManager* newCloudManager) {
    State& s = S();
    s.cloudSaveDataManager = newCloudManager;
    // Passing null unregisters the manager: the cast gives null and the id becomes 0.
    const auto* object = dynamic_cast<const engine::Object*>(newCloudManager);
    s.cloudSaveDataManagerObject = object ? object->GetInstanceId() : 0;
}

// Forgets the base and the hand-offs in memory; the file follows with the next save. A merge after
// this has no base, so the whole local state counts as changed.
void LoadSaveManager::DeleteAllCloudSaveData() {
    S().lastCouldSaveData.reset();
    S().cloudHandOffs.clear();
}

engine::DateTime LoadSaveManager::LastCloudSaveTimeStamp() {
    const auto& base = S().lastCouldSaveData;
    return base ? base->lastCloudSaveTimeStamp.ToDateTime() : engine::DateTime();
}

engine::DateTime LoadSaveManager::SavedDataTimeStamp() {
    const auto& loaded = S().loadedSaveData;
    return loaded ? loaded->timeStamp.ToDateTime() : engine::DateTime();
}

// A missing record counts with the default time. Right after a merge the loaded record and the
// base bear the same time, so the strict comparison gives false.
bool LoadSaveManager::HasUnsyncedCloudData() { return LastCloudSaveTimeStamp() < SavedDataTimeStamp(); }

// Has to succeed before the record goes out: it notes the hand-off in both the save file and the
// backup, so that IsOwnHandOff recognises the record if it comes back after a lost answer.
bool LoadSaveManager::UploadingToCloud(const PrivateSaveData& record) {
    Initialise(false);
    State& s = S();
    if (SavingBlocked()) return false;
    // Kept for the way back: KeepHandOffs may drop the oldest entry to make room, so removing the
    // new one alone would not restore the list.
    const std::vector<CloudHandOff> unanswered = s.cloudHandOffs;
    std::vector<CloudHandOff> handOffs = unanswered;
    // Hashed from the record as it is sent, not from the local copy below, whose cloud time is
    // changed.
    handOffs.push_back(HandOffOf(record));
    KeepHandOffs(std::move(handOffs));
    s.dirty = false;
    // On disk it builds on the base as every local record does; only the upload carries the cloud's time.
    PrivateSaveData local = record;
    local.lastCloudSaveTimeStamp = s.lastCouldSaveData ? s.lastCouldSaveData->lastCloudSaveTimeStamp : JsonDateTime();
    // The backup is made the same: restored after damage, it still knows the hand-off and holds all
    // that the cloud may take, so the merge does not count the record's changes a second time.
    const std::string backup = GetBackupFileName();
    if (engine::Files::DirectoryExists(backup)) MoveAside(backup);
    if (WriteSaveFile(std::move(local)) && engine::Files::Copy(GetFullFileName(), backup)) return true;
    // The record does not leave, so no copy of it can come back as this device's own.
    s.cloudHandOffs = unanswered;
    // When only the copy failed, the save file already names the withdrawn hand-off; dirty makes
    // the next save write it without.
    s.dirty = true;
    return false;
}

const std::vector<CloudHandOff>& LoadSaveManager::CloudHandOffs() { return S().cloudHandOffs; }

void LoadSaveManager::SavedToCloud(const PrivateSaveData& cloudData) {
    State& s = S();
    if (cloudData.userId != s.activeUserID) {
        engine::Log::Warning("Cloud save user and active user ID mismatch: " + cloudData.userId + " " + s.activeUserID);
        // The save was asked for all the same: it still reaches the disk, only not as the new base.
        SaveToDisk();
        return;
    }
    ForgetHandOffsUpTo(cloudData);
    PrivateSaveData base = cloudData;
    // The base counts as synced at its own time, and GetPrivateSaveData copies this stamp into
    // later records. It must be in place before SaveToDisk, which writes the base too.
    base.lastCloudSaveTimeStamp = base.timeStamp;
    s.lastCouldSaveData = std::move(base);
    SaveToDisk();
}

// Changes the caller's record as well, so that the one loaded next carries the same stamp as the
// base.
void LoadSaveManager::MergedFromCloud(PrivateSaveData& cloudData) {
    cloudData.lastCloudSaveTimeStamp = cloudData.timeStamp;
    S().lastCouldSaveData = cloudData;
}

std::optional<PrivateSaveData> LoadSaveManager::GetPrivateDataFromJson(std::string_view json) {
    if (json.empty()) {
        Verbose("GetPrivateDataFromJson: there is no data to merge.");
        return std::nullopt;
    }
    PrivateSaveData record;
    if (!engine::Json::Read(json, record)) {
        engine::Log::Warning(Framed("GetPrivateDataFromJson: could not be loaded from json data.", json));
        return std::nullopt;
    }
    return record;
}

bool LoadSaveManager::MergePrivateDataFromCloud(std::string_view cloudJson) {
    if (LoadingBlocked()) {
        engine::Log::Info("Loading games is disabled");
        return false;
    }
    Verbose(Framed("Merging PrivateSaveData from json", cloudJson));
    const std::optional<PrivateSaveData> cloud = GetPrivateDataFromJson(cloudJson);
    if (!cloud) {
        engine::Log::Warning(Framed("PrivateSaveData could not be loaded from json data.", cloudJson));
        return false;
    }
    return MergePrivateDataFromCloud(&*cloud);
}

// A three-way merge: the changes from the base to the current state are applied onto the cloud
// record, which then becomes both base and loaded state. True means that local changes went in or,
// for this device's own record, that the local state differs from it; false covers refusals and
// merges without local changes alike.
bool LoadSaveManager::MergePrivateDataFromCloud(const PrivateSaveData* cloudPrivateData) {
    if (LoadingBlocked()) {
        engine::Log::Info("Loading games is disabled");
        return false;
    }
    if (cloudPrivateData == nullptr) return false;
    PrivateSaveData cloud = *cloudPrivateData;
    onPreSave.Raise();
    const PrivateSaveData current = GetPrivateSaveData();
    if (cloud.userId != current.userId) {
        engine::Log::Error("LoadSaveManager: Cloud merge user Id Mismatch!");
        return false;
    }
    // Tested before MergedFromCloud alters the record, since the hash has to match the one taken
    // at upload.
    if (IsOwnHandOff(cloud)) {
        // A record this device sent whose success it never saw: all of it is in the local state
        // already, so it only becomes the base. Applying the changes since the old base onto it
        // would count them twice.
        Verbose("LoadSaveManager: Cloud data is this device's own save, already merged");
        ForgetHandOffsUpTo(cloud);
        MergedFromCloud(cloud);
        return PrivateSaveData::GetPatch(current, cloud).HasPatchData();
    }
    const State& s = S();
    // Changes counted from another user's base mean nothing here, so the cloud record is taken
    // whole, as base and as loaded state.
    if (s.lastCouldSaveData && s.lastCouldSaveData->userId != cloud.userId) {
        engine::Log::Error("LoadSaveManager: lastCouldSaveData user Id Mismatch! This is a bug! Not merging data");
        MergedFromCloud(cloud);
        LoadPrivateData(&cloud);
        return false;
    }
    // For a base synced at 20, a cloud record of time 20 or 15 brings nothing new; only a later
    // one is merged.
    if (s.lastCouldSaveData && cloud.timeStamp <= s.lastCouldSaveData->lastCloudSaveTimeStamp) {
        Verbose("LoadSaveManager: Cloud data did not merge, local data is already up to date");
        return false;
    }
    Verbose("LoadSaveManager: Merging cloud data with local data");

    // With no base the whole local state has to count as changed, so it is compared with an empty
    // record that bears the same two times.
    PrivateSaveData empty;
    empty.timeStamp = current.timeStamp;
    empty.lastCloudSaveTimeStamp = current.lastCloudSaveTimeStamp;
    // A reference, not a copy: it may point at the shared base, which MergedFromCloud replaces, so
    // it must not be read as the old base after that call.
    const PrivateSaveData& base = s.lastCouldSaveData ? *s.lastCouldSaveData : empty;
    PrivateSaveData patch = PrivateSaveData::GetPatch(current, base);
    // Keys and values of unequal number cannot be paired. The test comes before the base or the
    // stores are touched, so a cancelled merge leaves both as they were.
    if (cloud.globalData.keys.size() != cloud.globalData.values.size() ||
        patch.globalData.keys.size() != patch.globalData.values.size()) {
        engine::Log::Error("Our data is corrupt. Cancel the merge process.");
        return false;
    }

    bool merged = false;
    if (patch.HasPatchData()) {
        if (s.debugMergeSaveFiles) {
            engine::Log::Info(Framed("Merging: PrivateSaveData lastCouldSaveData json", engine::Json::Write(base)));
            engine::Log::Info(Framed("Merging: PrivateSaveData current json", engine::Json::Write(current)));
            engine::Log::Info(Framed("Merging: PrivateSaveData difference json", engine::Json::Write(patch)));
        }
        // Listeners get both records by reference and may change them, so the event has to come
        // before ApplyPatch; they see the cloud record still without the local changes.
        onCustomMerge.Raise(cloud, patch);
        PrivateSaveData::ApplyPatch(cloud, patch);
        merged = true;
        if (s.logSaveFiles) engine::Log::Info(Framed("Merging: PrivateSaveData merged json", engine::Json::Write(cloud)));
    } else {
        Verbose("LoadSaveManager: No local changes to merge");
    }
    // Stamped first and loaded second, so the loaded record carries the cloud time and onPostLoad
    // listeners already find the new base.
    MergedFromCloud(cloud);
    LoadPrivateData(&cloud);
    return merged;
}

void LoadSaveManager::DebugMergePrivateData(std::string_view json) {
    State& s = S();
    const bool wasDisabled = s.disableLoading;
    const bool wasLogging = s.logSaveFiles;
    s.disableLoading = false;
    s.logSaveFiles = false;
    MergePrivateDataFromCloud(json);
    s.disableLoading = wasDisabled;
    s.logSaveFiles = wasLogging;
}

void LoadSaveManager::SetDebugMergeSaveFiles(bool log) { S().debugMergeSaveFiles = log; }

// Puts the manager back to its state before first use. Nothing is written, so unsaved changes
// marked dirty are no longer tracked. The listeners go as well and have to subscribe again, and
// the next Initialise reads the preferences anew.
void LoadSaveManager::Reset() {
    S() = State{};
    onPostLoad.Clear();
    onPreSave.Clear();
    onNewGame.Clear();
    onCustomMerge.Clear();
}

}  // namespace zorvik
