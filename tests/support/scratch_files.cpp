/*
 * Gives tests real files and a tiny file system to work on, through Linux calls and the standard
 * streams. SmallTmpfs mounts over the folder its own TempDir made, so teardown must unmount before
 * that folder is removed. A failed mount is recorded for the caller to ask about, whereas a
 * scratch folder or file that cannot be made throws.
 */
#include "tests/support/scratch_files.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace quorvel::test {

namespace {

// MS_REMOUNT replaces the flags, so the remount passes these again to keep them.
constexpr unsigned long kMountFlags = MS_NOSUID | MS_NODEV;

}  // namespace

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-test-XXXXXX");
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp overwrites the X's in place, so it needs a writable copy ending in NUL.
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
        throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
    }
    m_path = buffer.data();
}

TempDir::~TempDir() {
    // The calls below report here because an exception leaving a destructor would end the process.
    std::error_code error;
    // Folders a test made unreadable are opened up first, so that they can be removed.
    for (auto it = std::filesystem::recursive_directory_iterator(
             m_path, std::filesystem::directory_options::skip_permission_denied, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
    }
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(m_path, error);
}

SmallTmpfs::SmallTmpfs(std::string_view size) {
    const std::string options = "size=" + std::string(size);
    if (mount("tmpfs", m_dir.Path().c_str(), "tmpfs", kMountFlags, options.c_str()) == 0) {
        m_mounted = true;
    } else {
        m_reason = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
    }
}

SmallTmpfs::~SmallTmpfs() {
    if (m_mounted) {
        // Detaches even while files are open; m_dir is destroyed after this body.
        umount2(m_dir.Path().c_str(), MNT_DETACH);
    }
}

void SmallTmpfs::Fill(std::string_view name) const {
    std::ofstream out(m_dir.File(name), std::ios::binary);
    const std::string block(512, 'x');
    // 32 blocks of 512 bytes make 16 KiB; the limit stops at 512,000 bytes on a larger mount.
    for (int i = 0; i < 1000 && out; ++i) {
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
        out.flush();
    }
}

bool SmallTmpfs::RemountReadOnly() {
    if (mount(nullptr, m_dir.Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY | kMountFlags,
              nullptr) == 0) {
        return true;
    }
    m_reason = std::string("cannot remount the tmpfs read-only: ") + std::strerror(errno);
    return false;
}

std::string ReadBytes(const std::string& path) {
    // A file that cannot be opened gives "", just like an empty one.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Without this flush, a full disk would show only in the stream's destructor, which drops the
    // error.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace quorvel::test
