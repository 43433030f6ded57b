#include "app/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace zorvik {

namespace {
constexpr const char* kLockName = ".zorvik.lock";
}

bool PrepareFolder(const std::string& path, bool lock, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(path, ec) && !fs::is_directory(path, ec)) {
        error = path + " is not a folder";
        return false;
    }
    if (!fs::is_directory(path, ec) && !fs::create_directories(path, ec)) {
        error = path + " cannot be created: " + (ec ? ec.message() : std::string("unknown error"));
        return false;
    }
    // The lock file is the write check as well: a folder that cannot take it cannot take a save.
    const std::string lockPath = (fs::path(path) / kLockName).string();
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = path + " cannot be written: " + std::strerror(errno);
        return false;
    }
    if (!lock) {
        ::close(fd);
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(fd);
        error = path + (reason == EWOULDBLOCK ? std::string(" is in use by another zorvik")
                                               : " cannot be locked: " + std::string(std::strerror(reason)));
        return false;
    }
    // Held open, and so locked, until the process ends.
    return true;
}

}  // namespace zorvik
