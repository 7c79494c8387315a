// The writer of a saved file, which never leaves a damaged file behind.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/platform.h"

namespace quorvel {

namespace {

// The reason shown to the user, by the cause the system reported.
std::string ReasonOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return "ディスクの空き容量が足りません。";
        case ENOENT:
        case ENOTDIR:
            return "保存先のフォルダーがありません。";
        case EISDIR:
            return "同じ名前のフォルダーがあります。";
        case EACCES:
        case EPERM:
        case EROFS:
            return "書き込む権限がありません。";
        case ENAMETOOLONG:
            return "ファイル名が長すぎます。";
        default:
            return std::string("書き込めませんでした（") + std::strerror(error) + "）。";
    }
}

// A symbolic link is followed, so the file it names is replaced and the link stays.
std::string ResolveTarget(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        if (char* real = realpath(path.c_str(), nullptr)) {
            std::string resolved(real);
            std::free(real);
            return resolved;
        }
    }
    return path;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The mode the file gets: that of the file it replaces, else what a new file would get.
mode_t ModeFor(const std::string& target) {
    struct stat info {};
    if (stat(target.c_str(), &info) == 0) {
        return info.st_mode & 07777;
    }
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

}  // namespace

std::optional<std::string> WriteFileReplacing(const std::string& path, std::string_view bytes) {
    if (path.empty()) {
        return "ファイル名がありません。";
    }
    const std::string target = ResolveTarget(path);
    struct stat info {};
    if (stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        return ReasonOf(EISDIR);
    }
    // The rename would replace a named pipe, a socket or a device node with a plain file.
    if (stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return "同じ名前の特殊ファイルがあります。";
    }
    const std::string folder = FolderOf(target);
    std::string name = folder + "/.quorvel-save-XXXXXX";
    std::vector<char> tempName(name.begin(), name.end());
    tempName.push_back('\0');
    const int fd = mkstemp(tempName.data());
    if (fd < 0) {
        return ReasonOf(errno);
    }
    // mkstemp makes the file private; a saved report gets the usual rights. A folder whose files
    // cannot change their rights (FAT) is no reason to fail.
    (void)fchmod(fd, ModeFor(target));
    bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && rename(tempName.data(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        unlink(tempName.data());
        return ReasonOf(error);
    }
    SyncFolder(folder);
    return std::nullopt;
}

}  // namespace quorvel
