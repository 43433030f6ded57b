#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A failure a test makes the next file write suffer, to show what a crash at that step leaves.
enum class FileFault {
    None = 0,
    WriteTemp = 1,  // the temporary file cannot be written
    Rename = 2,     // the temporary file is written but never renamed over the target
};

// Whole-file operations on full paths. Nothing throws: failures return false and, except for a
// missing file where the call is a question, log an error.
class Files {
public:
    static bool Exists(const std::string& path);  // a file or a folder
    static bool FileExists(const std::string& path);
    static bool DirectoryExists(const std::string& path);

    // False without a log entry when the file is missing.
    static bool ReadAllText(const std::string& path, std::string& text);
    // Writes "<path>.tmp", flushes it to disk, then renames it over the file, so a crash leaves the
    // old file or the new one, never half of either. The temporary file is created afresh and never
    // written through a link. Creates missing parent folders.
    static bool WriteAllText(const std::string& path, std::string_view text);
    // Adds the text at the end of the file, which is created when missing, never through a link.
    // Logs nothing: false with `reason` (when given) saying why, and the caller says what it loses.
    static bool AppendText(const std::string& path, std::string_view text, std::string* reason = nullptr);

    static bool Delete(const std::string& path);  // true when no file is left at the path
    static bool Move(const std::string& from, const std::string& to);  // replaces a file at `to`
    static bool Copy(const std::string& from, const std::string& to);  // replaces a file at `to` as WriteAllText does
    // A second name for the file's present content at `to`, made without writing over the old `to`:
    // a hard link under a temporary name renamed over it, or else a Copy. Later writes of `from`
    // rename a new file into place, so the backup keeps the old content.
    static bool Backup(const std::string& from, const std::string& to);
    static bool CreateDirectory(const std::string& path);               // with its parents
    static bool DeleteDirectory(const std::string& path);               // with its contents
    // Names (not paths) of the regular files directly inside the folder, in ordinal order.
    static std::vector<std::string> ListFiles(const std::string& folder);

    static std::string TempPathFor(const std::string& path) { return path + ".tmp"; }

    // Runs in each WriteAllText once the new text is on disk under its temporary name and before it
    // replaces the file, and in each AppendText before the text is added, with the file's path: what
    // must never lag behind the files on disk (the device clock's kept time) is written there. One
    // hook, none after a reset; its own writes run no hook.
    static void SetBeforeReplace(std::function<void(const std::string& path)> hook);

    // The next WriteAllText fails at this step; a one-shot for tests.
    static void InjectFault(FileFault fault);
    // Fuzzing writes thousands of files a second: it may skip the flushes to disk (until the reset).
    static void SetFlushToDisk(bool flush);
    static void Reset();
};

}  // namespace engine
