/*
 * Reads, writes, copies and removes whole files through POSIX calls and std::filesystem, reporting
 * errors by return value. A full write goes to a temporary file beside the target, is flushed,
 * passes the hook and is then renamed into place, with the folder flushed last. Copies take the
 * same road, while backups try a hard link first. Appending writes straight to the file after
 * running the hook. The pending fault, the flush switch and the hook are process-wide state that
 * the reset clears.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Statics.h"
#include "engine/io/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
FileFault& PendingFault() {
    static FileFault fault = FileFault::None;
    return fault;
}

bool& FlushToDisk() {
    static bool flush = true;
    return flush;
}

std::function<void(const std::string&)>& BeforeReplace() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

// The hook may write files itself, and those writes arrive here again; the running flag turns them
// away, which stops endless recursion.
void RunBeforeReplace(const std::string& path) {
    static bool running = false;
    if (running || !BeforeReplace()) return;
    running = true;
    BeforeReplace()(path);
    running = false;
}

const Statics::Registration reset{"Files", [] { Files::Reset(); }};

// Reading the fault clears it, so one injection hits one write.
FileFault TakeFault() {
    const FileFault fault = PendingFault();
    PendingFault() = FileFault::None;
    return fault;
}

void LogFailure(std::string_view what, const std::string& path, const std::string& reason) {
    Log::Error(std::string(what) + " '" + path + "' failed: " + reason);
}

// Creates the file afresh, never through a link: whatever sits at the path (a temporary file left by
// a crash, or a link planted there) is removed first, and the create fails if anything reappears.
int CreateExclusive(const std::string& path, std::string& reason) {
    // unlink removes a link itself, not what it points to, and ENOENT just means nothing was
    // there.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        reason = std::strerror(errno);
        return -1;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) reason = std::strerror(errno);
    return fd;
}

// Writes all of the text to a new file and flushes it to the disk before returning.
bool WriteAndSync(const std::string& path, std::string_view text, std::string& reason) {
    const int fd = CreateExclusive(path, reason);
    if (fd < 0) return false;
    size_t written = 0;
    // write may take fewer bytes than offered, so the loop goes on from where the last call
    // stopped.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            reason = std::strerror(errno);
            ::close(fd);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    // The flush has to come before the caller's rename; otherwise a power cut could leave the new
    // name on a file whose contents had not reached the disk.
    if (FlushToDisk() && ::fsync(fd) != 0) {
        reason = std::strerror(errno);
        ::close(fd);
        return false;
    }
    // On some file systems close is the first call to report a failed write, so its result counts
    // too.
    if (::close(fd) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be opened is not an error worth failing on.
void SyncFolder(const fs::path& folder) {
    if (!FlushToDisk()) return;
    // A bare file name has an empty parent, which stands for the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Files::ReadAllText(const std::string& path, std::string& text) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        if (fs::exists(path, ec)) LogFailure("Reading", path, "not a file");
        return false;
    }
    // Read whole into a text sized from the file, with no stream buffers between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        LogFailure("Reading", path, "cannot open");
        return false;
    }
    std::string read;
    struct stat info {};
    // The size is only a first guess, as the file may change or report zero; the loop below reads
    // until the end whatever it says.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) read.resize(static_cast<size_t>(info.st_size));
    size_t used = 0;
    bool failed = false;
    while (true) {
        // A full buffer must grow before the next read, since asking for zero bytes would look
        // like the end of the file. A 100-byte file fills 100, grows to 4096, and the next read
        // returns 0.
        if (used == read.size()) read.resize(std::max<size_t>(read.size() * 2, 4096));
        const ssize_t n = ::read(fd, read.data() + used, read.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        used += static_cast<size_t>(n);
    }
    ::close(fd);
    if (failed) {
        LogFailure("Reading", path, "read error");
        return false;
    }
    // Cuts off the unused tail. The caller's text is replaced only now, so a failed read leaves it
    // as it was.
    read.resize(used);
    text = std::move(read);
    return true;
}

bool Files::WriteAllText(const std::string& path, std::string_view text) {
    const FileFault fault = TakeFault();
    const fs::path target(path);
    std::error_code ec;
    // An error here is not checked, because a missing folder makes the temporary file's creation
    // fail just below, with a reason to log.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string temp = TempPathFor(path);
    std::string reason;
    if (fault == FileFault::WriteTemp) {
        LogFailure("Writing", temp, "injected fault");
        return false;
    }
    if (!WriteAndSync(temp, text, reason)) {
        LogFailure("Writing", temp, reason);
        // Only a regular file is removed: fs::remove would also delete an empty folder that sits
        // at the temporary path and made the create fail.
        if (fs::is_regular_file(fs::symlink_status(temp, ec))) fs::remove(temp, ec);
        return false;
    }
    RunBeforeReplace(path);
    // Leaves the finished temporary file behind, as a crash at this point would, while a real
    // rename error below removes it.
    if (fault == FileFault::Rename) {
        LogFailure("Replacing", path, "injected fault");
        return false;
    }
    fs::rename(temp, target, ec);
    if (ec) {
        LogFailure("Replacing", path, ec.message());
        fs::remove(temp, ec);
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

bool Files::AppendText(const std::string& path, std::string_view text, std::string* reason) {
    RunBeforeReplace(path);
    std::string why;
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) why = std::strerror(errno);
    // An empty why doubles as the sign that all is well, and a failed open skips the loop. Bytes
    // added before a later error stay in the file.
    for (size_t done = 0; fd >= 0 && why.empty() && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) why = std::strerror(errno);
        else if (n == 0) why = "nothing written";
        else done += static_cast<size_t>(n);
    }
    if (fd >= 0) ::close(fd);
    if (reason) *reason = why;
    return why.empty();
}

bool Files::Delete(const std::string& path) {
    std::error_code ec;
    // fs::remove would delete an empty folder, so folders are turned away first.
    if (fs::is_directory(path, ec)) {
        LogFailure("Deleting", path, "a folder, not a file");
        return false;
    }
    // Removing a missing file sets no error and so counts as success.
    fs::remove(path, ec);
    if (ec) {
        LogFailure("Deleting", path, ec.message());
        return false;
    }
    return true;
}

bool Files::Move(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        LogFailure("Moving", from, ec.message() + " (to '" + to + "')");
        return false;
    }
    return true;
}

// By the same temporary file and rename as a write, so the old copy at `to` stays whole until the
// new one is complete on disk.
bool Files::Copy(const std::string& from, const std::string& to) {
    std::string text;
    // ReadAllText is silent about a missing file, so the failed copy is logged here.
    if (!ReadAllText(from, text)) {
        LogFailure("Copying", from, "cannot read it (to '" + to + "')");
        return false;
    }
    return WriteAllText(to, text);
}

bool Files::Backup(const std::string& from, const std::string& to) {
    const std::string temp = TempPathFor(to);
    // link fails when its new name exists, so a leftover temporary file must go first.
    if (::unlink(temp.c_str()) == 0 || errno == ENOENT) {
        if (::link(from.c_str(), temp.c_str()) == 0) {
            std::error_code ec;
            fs::rename(temp, to, ec);
            if (!ec) {
                SyncFolder(fs::path(to).parent_path());
                return true;
            }
            fs::remove(temp, ec);
        }
    }
    // No hard links here (some card file systems): a copy through a temporary file.
    return Copy(from, to);
}

bool Files::CreateDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec || !fs::is_directory(path, ec)) {
        LogFailure("Creating folder", path, ec ? ec.message() : "not a folder");
        return false;
    }
    return true;
}

bool Files::DeleteDirectory(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return true;
    if (!fs::is_directory(path, ec)) {
        LogFailure("Deleting folder", path, "not a folder");
        return false;
    }
    fs::remove_all(path, ec);
    if (ec) {
        LogFailure("Deleting folder", path, ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> Files::ListFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error code, so that an entry that cannot be examined is skipped without
        // ending the loop.
        std::error_code typeError;
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void Files::InjectFault(FileFault fault) { PendingFault() = fault; }

void Files::SetFlushToDisk(bool flush) { FlushToDisk() = flush; }

void Files::SetBeforeReplace(std::function<void(const std::string& path)> hook) { BeforeReplace() = std::move(hook); }

void Files::Reset() {
    PendingFault() = FileFault::None;
    FlushToDisk() = true;
    BeforeReplace() = nullptr;
}

}  // namespace engine
