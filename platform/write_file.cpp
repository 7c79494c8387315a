// The writer of a saved file, which never leaves a damaged file behind.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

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

// A new file next to the target under a name no other file has, created with the rights of a
// new file (0666 less the umask, applied by the kernel); -1 with errno set when that fails.
int CreateTemporary(const std::string& folder, std::string& name) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[17];
        std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
        name = folder + "/.quorvel-save-" + suffix;
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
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
    return WriteFileReplacing(path,
                              [bytes](int fd, const std::string&) -> std::optional<std::string> {
                                  if (!WriteAll(fd, bytes)) {
                                      return ReasonOf(errno);
                                  }
                                  return std::nullopt;
                              });
}

std::optional<std::string> WriteFileReplacing(const std::string& path,
                                              const TemporaryFileWriter& write) {
    if (path.empty()) {
        return "ファイル名がありません。";
    }
    const std::string target = ResolveTarget(path);
    struct stat info {};
    if (stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        return ReasonOf(EISDIR);
    }
    const bool exists = stat(target.c_str(), &info) == 0;
    // The rename would replace a named pipe, a socket or a device node with a plain file.
    if (exists && !S_ISREG(info.st_mode)) {
        return "同じ名前の特殊ファイルがあります。";
    }
    // The rename needs only the folder's rights; a file the user may not write stays as it is,
    // as an editor keeps it (root may write anything, so access() lets root through).
    if (exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EPERM)) {
        return "読み取り専用のファイルです。";
    }
    const std::string folder = FolderOf(target);
    std::string tempName;
    const int fd = CreateTemporary(folder, tempName);
    if (fd < 0) {
        return ReasonOf(errno);
    }
    // The replaced file's rights stay. A folder whose files cannot change their rights (FAT) is
    // no reason to fail.
    if (exists) {
        (void)fchmod(fd, info.st_mode & 07777);
    }
    std::optional<std::string> reason = write(fd, tempName);
    // A writer that opened the file by its name wrote through the same inode, so this descriptor
    // flushes its bytes too.
    if (!reason && fsync(fd) != 0) {
        reason = ReasonOf(errno);
    }
    if (close(fd) != 0 && !reason) {
        reason = ReasonOf(errno);
    }
    if (!reason && rename(tempName.c_str(), target.c_str()) != 0) {
        reason = ReasonOf(errno);
    }
    if (reason) {
        unlink(tempName.c_str());
        return reason;
    }
    SyncFolder(folder);
    return std::nullopt;
}

std::optional<std::string> CreateFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (!folder.empty() && mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            return ReasonOf(errno);
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return ReasonOf(ENOTDIR);
    }
    return std::nullopt;
}

}  // namespace quorvel
