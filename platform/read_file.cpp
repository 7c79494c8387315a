// Reading a whole file, and the settings file on top of it.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/platform.h"

namespace quorvel {

// The type is checked before the file is opened, so a folder or a named pipe is refused without
// the stream ever opening it. stat follows a symbolic link, so a link to a regular file is
// accepted. An empty file gives an empty string, not nullopt.
std::optional<std::string> ReadRegularFile(const std::string& path) {
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

namespace {

// ENOTDIR counts as missing: in "a.quorvel/x" a plain file stands where a folder is needed, so
// there is no such file.
std::string ReadReasonOf(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return "ファイルがありません。";
        case EACCES:
        case EPERM:
            return "読み込む権限がありません。";
        case EISDIR:
            return "フォルダーです。";
        default:
            return std::string("読み込めませんでした（") + std::strerror(error) + "）。";
    }
}

}  // namespace

FileBytes ReadFileUpTo(const std::string& path, std::size_t limit) {
    if (path.empty()) {
        return {std::nullopt, "ファイル名がありません。"};
    }
    // Not blocking: a named pipe in place of the file must not hang the window.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return {std::nullopt, ReadReasonOf(errno)};
    }
    struct stat info {};
    FileBytes read;
    // fstat asks about the descriptor already open, so the file checked is the one read even if
    // the path is renamed meanwhile. Opening a folder read-only succeeds, so folders have to be
    // caught here.
    if (fstat(fd, &info) != 0) {
        read.reason = ReadReasonOf(errno);
    } else if (S_ISDIR(info.st_mode)) {
        read.reason = ReadReasonOf(EISDIR);
    } else if (!S_ISREG(info.st_mode)) {
        read.reason = "通常のファイルではありません。";
    } else {
        std::string bytes;
        char buffer[65536];
        while (bytes.size() < limit) {
            // Capping each request keeps the total within the limit: for 100000 the first read
            // asks for 65536 bytes and, if that is filled, the next for 34464. A short read just
            // goes round again.
            const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                read.reason = ReadReasonOf(errno);
                break;
            }
            if (got == 0) {
                break;
            }
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
        // An error midway discards what was already read, so the caller gets either bytes or a
        // reason. An empty file or a limit of 0 gives an empty string.
        if (read.reason.empty()) {
            read.bytes = std::move(bytes);
        }
    }
    close(fd);
    return read;
}

ProfileFile ProfileFileFromBytes(std::string_view bytes) {
    Cp932Decoder decoder;
    return ProfileFile::FromBytes(
        bytes, [&decoder](std::string_view cp932) { return decoder.Decode(cp932); });
}

// The caller cannot tell a missing file from an empty one here; ReadRegularFile can.
ProfileFile LoadProfileFile(const std::string& path) {
    const std::optional<std::string> bytes = ReadRegularFile(path);
    return bytes ? ProfileFileFromBytes(*bytes) : ProfileFile();
}

}  // namespace quorvel
